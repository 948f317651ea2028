// What the printed formats (HTML and PDF) share: each sheet laid out on its
// page as it comes (unless only keys are asked for), the keys kept for
// pages after the last sheet and packed onto as few pages as they fill.
// A format draws the pages.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "layout/key_page_layout.h"
#include "layout/printed_page.h"
#include "locale/page_locale.h"
#include "page_options.h"
#include "sheet_writer.h"

namespace tovak::page {

class PrintedWriter : public SheetWriter {
 public:
  explicit PrintedWriter(PageOptions options)
      : options_(std::move(options)), locale_(LocaleOf(options_.lang, options_.digits)) {
    if (options_.key != KeyMode::kNone && options_.total > 0) {
      keys_to_come_.reserve(static_cast<size_t>(options_.total));  // about 350 bytes each
    }
  }
  // Lays out the sheet's page.
  void Prepare(int index, MadeSheet& made) const final;
  bool WriteSheet(int index, const MadeSheet& made) final;
  bool Finish() final;

 protected:
  const PageOptions& options() const { return options_; }
  // The language the pages are printed in, from the options.
  const PageLocale& locale() const { return locale_; }
  // The document's title, from the titles, the levels and the first seed of
  // the run (nullptr: no sheet): "Class 3B - tovak worksheet, Level 10,
  // seed 5 (3 sheets)"; a set of classes "3B, 5A and 7C - tovak worksheets,
  // Levels 3, 5 and 7 from seed 2000 (90 sheets)".
  std::string DocumentTitle(const Sheet* first) const;
  // Before the first page, with the run's first sheet (nullptr: none).
  virtual bool StartDocument(const Sheet* first) = 0;
  virtual bool DrawPage(const PrintedPage& page) = 0;
  virtual bool EndDocument() = 0;
  // The pages of a batch the format drew ahead (its PrepareBatch), those of
  // the sheet written now and of the batch's sheets after it: a format that
  // draws batches takes them. False: the output or the drawing failed.
  virtual bool WriteDrawnPages(const DrawnPages& drawn) {
    (void)drawn;
    return false;
  }
  // After the last sheet page, before the first key page.
  virtual bool SheetPagesDone() { return true; }
  // The key pages of `keys`, all the keys of the run; by default each laid
  // out and drawn (DrawPage) in turn.
  virtual bool WriteKeyPages(std::span<const SheetKey> keys);
  // The keys of the sheets written so far.
  std::span<const SheetKey> keys() const { return keys_to_come_; }

 private:
  bool Start(const Sheet* first);
  bool PrintsSheetPages() const { return options_.key != KeyMode::kOnly; }
  PrintedPage LayOutPage(int index, const Sheet& sheet) const;

  PageOptions options_;
  PageLocale locale_;
  bool started_ = false;
  int drawn_until_ = 0;  // sheets before it are in pages drawn ahead
  std::vector<SheetKey> keys_to_come_;
};

}  // namespace tovak::page
