// The worksheets as one self-contained HTML document for printing on A4 or
// Letter: each sheet on its own page, and the answer keys on pages of their
// own after the sheets. Inline CSS only: no script, no external resource.
// The page and key layouts decide what goes where and how large; this unit
// assembles the document.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"
#include "sheet_writer.h"

namespace tovak::cli {

// The title of a document of `total` sheets that starts with `first`
// ("tovak worksheet, Level 10, seed 5 (3 sheets)").
std::string HtmlTitle(const Sheet& first, int total);
// The pieces around the pages.
std::string HtmlDocumentStart(std::string_view title);
std::string HtmlDocumentEnd();

// Writes the start of the document and each sheet's page as the sheets
// come, then the key pages and the end.
class HtmlWriter final : public SheetWriter {
 public:
  HtmlWriter(bool key, int total, WritePiece write)
      : key_(key), total_(total), write_(std::move(write)) {
    if (key_ && total_ > 0) keys_to_come_.reserve(static_cast<size_t>(total_));
  }
  bool WriteSheet(int index, const MadeSheet& made) override;
  bool Finish() override;

 private:
  bool key_;
  int total_;
  WritePiece write_;
  bool started_ = false;
  std::vector<Sheet> keys_to_come_;
};

// The whole document: the sheets, then (with `key`) their keys.
std::string FormatHtmlDocument(std::span<const Sheet> sheets, bool key);

}  // namespace tovak::cli
