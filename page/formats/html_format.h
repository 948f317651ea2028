// The worksheets as one self-contained HTML document for printing on A4 or
// Letter: each sheet on its own page, and the answer keys on pages of their
// own after the sheets. Inline CSS only: no script, no external resource.
// The pages are those of the PDF (printed_writer.h), drawn in HTML.
#pragma once

#include <string>
#include <string_view>

#include "formats/printed_writer.h"
#include "sheet.h"

namespace tovak::page {

// On screen only: how to print the document without the browser's
// headers and footers, followed by the options' screen_note.
inline constexpr std::string_view kPrintNote = Label(
    // xgettext:no-c-format
    // TRANSLATORS: On screen only, above the pages of an HTML document.
    "To print: choose A4 or Letter at 100% scale. Each page carries its own margins, so "
    "switch off the browser's headers and footers (or set its margins to none).");

class HtmlWriter final : public PrintedWriter {
 public:
  HtmlWriter(PageOptions options, WritePiece write)
      : PrintedWriter(std::move(options)), write_(std::move(write)) {}

 private:
  bool StartDocument(const Sheet* first) override;
  bool DrawPage(const PrintedPage& page) override;
  bool EndDocument() override;

  WritePiece write_;
};

}  // namespace tovak::page
