#include "format_writer.h"

#include "html_format.h"
#include "json_format.h"
#include "terminal_format.h"
#include "text_format.h"

namespace tovak::cli {

std::unique_ptr<SheetWriter> WriterForFormat(Format format, bool key, int total, WritePiece write) {
  switch (format) {
    case Format::kText:
      return std::make_unique<TextLineWriter>(std::move(write));
    case Format::kJson:
      return std::make_unique<JsonLineWriter>(std::move(write));
    case Format::kHtml:
      return std::make_unique<HtmlWriter>(key, total, std::move(write));
    case Format::kTerminal:
      break;
  }
  return std::make_unique<TerminalWriter>(key, std::move(write));
}

}  // namespace tovak::cli
