/*
 * Chooses the writer that turns a run's sheets into the asked format and gives it `write`, through
 * which its output goes. The text and JSON writers need nothing else; the HTML, PDF and terminal
 * writers also take the page options worked out from the run.
 */
#include "format_writer.h"

#include "formats/html_format.h"
#include "formats/json_format.h"
#include "formats/terminal_format.h"
#include "formats/text_format.h"
#include "output/reprint_command.h"
#include "page_options_for_run.h"
#include "pdf/pdf_format.h"

namespace tovak::cli {

std::unique_ptr<SheetWriter> WriterForRun(const Options& options, WritePiece write) {
  page::PageOptions printed = PageOptionsForRun(options);
  switch (options.format) {
    case Format::kText:
      return std::make_unique<page::TextLineWriter>(std::move(write));
    case Format::kJson:
      return std::make_unique<page::JsonLineWriter>(std::move(write));
    case Format::kHtml:
      return std::make_unique<page::HtmlWriter>(std::move(printed), std::move(write));
    case Format::kPdf:
      return std::make_unique<page::PdfWriter>(std::move(printed), std::move(write));
    // Leaves the switch for the code below, which also ends the function with a return for a value
    // outside the enum.
    case Format::kTerminal:
      break;
  }
  // Set for the terminal writer alone. The lambda keeps its own reprint options, since it is
  // called after this function has returned.
  printed.reprint = [reprint = ReprintOptionsOf(options)](int level, uint32_t seed,
                                                          const std::string&) {
    return TerminalReprintCommand(level, seed, reprint);
  };
  return std::make_unique<page::TerminalWriter>(std::move(printed), std::move(write));
}

}  // namespace tovak::cli
