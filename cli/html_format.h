// The worksheets as one self-contained HTML document for printing on A4 or
// Letter: each sheet on its own page, and the answer keys on pages of their
// own after the sheets. Inline CSS only: no script, no external resource.
// The pages are those of the PDF (printed_writer.h), drawn in HTML.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "printed_writer.h"
#include "sheet.h"

namespace tovak::cli {

// On screen only: how to print the document without the browser's
// headers and footers.
inline constexpr std::string_view kPrintNote =
    "To print: choose A4 or Letter at 100% scale. Each page carries its own margins, so "
    "switch off the browser's headers and footers (or set its margins to none). "
    "tovak can also write the PDF itself: --format pdf, or -o sheets.pdf.";

class HtmlWriter final : public PrintedWriter {
 public:
  HtmlWriter(PrintedRun run, WritePiece write)
      : PrintedWriter(std::move(run)), write_(std::move(write)) {}
  // The run of today's callers: keys after the sheets, or none.
  HtmlWriter(bool key, int total, WritePiece write)
      : HtmlWriter(PrintedRun{key ? KeyMode::kAfter : KeyMode::kNone, total,
                              ReprintOptions{Format::kHtml, {}, {}, {}}, {}, {}},
                   std::move(write)) {}

 private:
  bool StartDocument(const Sheet* first) override;
  bool DrawPage(const PrintedPage& page) override;
  bool EndDocument() override;

  WritePiece write_;
};

// The whole document: the sheets, then (with `key`) their keys.
std::string FormatHtmlDocument(std::span<const Sheet> sheets, bool key);

}  // namespace tovak::cli
