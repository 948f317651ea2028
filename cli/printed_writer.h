// What the printed formats (HTML and PDF) share: each sheet laid out on its
// page as it comes (unless only keys are asked for), the keys kept for
// pages after the last sheet and packed onto as few pages as they fill.
// A format draws the pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "key_page_layout.h"
#include "options.h"
#include "printed_page.h"
#include "reprint_command.h"
#include "sheet_writer.h"

namespace tovak::cli {

struct PrintedRun {
  KeyMode key = KeyMode::kAfter;
  int total = 1;
  ReprintOptions reprint;
  std::vector<int> levels;  // of the set, in its order; empty: as the sheets come
  // The document's creation date, "2026-12-24T09:30:00Z"; absent: none, so
  // that the same run gives the same bytes.
  std::optional<std::string> creation_date;
};

class PrintedWriter : public SheetWriter {
 public:
  explicit PrintedWriter(PrintedRun run) : run_(std::move(run)) {
    if (run_.key != KeyMode::kNone && run_.total > 0) {
      keys_to_come_.reserve(static_cast<size_t>(run_.total));
    }
  }
  bool WriteSheet(int index, const MadeSheet& made) final;
  bool Finish() final;

 protected:
  const PrintedRun& run() const { return run_; }
  // The document's title, from --title, the set's levels and the run's first
  // sheet (nullptr: none): "Class 3B - tovak worksheet, Level 10, seed 5
  // (3 sheets)"; a mixed set "tovak worksheets, Levels 3, 5 and 7 from
  // seed 2000 (90 sheets)".
  std::string DocumentTitle(const Sheet* first) const;
  // Before the first page, with the run's first sheet (nullptr: none).
  virtual bool StartDocument(const Sheet* first) = 0;
  virtual bool DrawPage(const PrintedPage& page) = 0;
  virtual bool EndDocument() = 0;

 private:
  bool Start(const Sheet* first);

  PrintedRun run_;
  bool started_ = false;
  std::vector<KeyedSheet> keys_to_come_;
};

}  // namespace tovak::cli
