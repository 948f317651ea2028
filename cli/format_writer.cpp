#include "format_writer.h"

#include "html_format.h"
#include "json_format.h"
#include "pdf_format.h"
#include "terminal_format.h"
#include "text_format.h"

namespace tovak::cli {

std::unique_ptr<SheetWriter> WriterForRun(const Options& options, WritePiece write) {
  const PrintedRun printed{options.key, options.total(), ReprintOptionsOf(options),
                           options.levels, options.creation_date};
  switch (options.format) {
    case Format::kText:
      return std::make_unique<TextLineWriter>(std::move(write));
    case Format::kJson:
      return std::make_unique<JsonLineWriter>(std::move(write));
    case Format::kHtml:
      return std::make_unique<HtmlWriter>(printed, std::move(write));
    case Format::kPdf:
      return std::make_unique<PdfWriter>(printed, std::move(write));
    case Format::kTerminal:
      break;
  }
  return std::make_unique<TerminalWriter>(options.key, std::move(write));
}

std::unique_ptr<SheetWriter> WriterForFormat(Format format, bool key, int total, WritePiece write) {
  Options options;
  options.format = format;
  options.key = key ? KeyMode::kAfter : KeyMode::kNone;
  options.count = total;
  options.levels = {1};
  return WriterForRun(options, std::move(write));
}

}  // namespace tovak::cli
