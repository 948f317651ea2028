#include "format_writer.h"

#include "formats/html_format.h"
#include "formats/json_format.h"
#include "formats/terminal_format.h"
#include "formats/text_format.h"
#include "output/reprint_command.h"
#include "pdf/pdf_format.h"

namespace tovak::cli {

std::unique_ptr<SheetWriter> WriterForRun(const Options& options, WritePiece write) {
  page::PageOptions printed{options.key,
                            options.total(),
                            options.paper,
                            options.title,
                            [reprint = ReprintOptionsOf(options)](int level, uint32_t seed) {
                              return ReprintCommand(reprint, level, seed);
                            },
                            "tovak can also write the PDF itself: --format pdf, or -o sheets.pdf."};
  switch (options.format) {
    case Format::kText:
      return std::make_unique<page::TextLineWriter>(std::move(write));
    case Format::kJson:
      return std::make_unique<page::JsonLineWriter>(std::move(write));
    case Format::kHtml:
      return std::make_unique<page::HtmlWriter>(std::move(printed), std::move(write));
    case Format::kPdf:
      return std::make_unique<page::PdfWriter>(std::move(printed), std::move(write));
    case Format::kTerminal:
      break;
  }
  printed.reprint = TerminalReprintCommand;
  return std::make_unique<page::TerminalWriter>(std::move(printed), std::move(write));
}

}  // namespace tovak::cli
