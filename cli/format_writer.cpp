#include "format_writer.h"

#include "formats/html_format.h"
#include "formats/json_format.h"
#include "formats/terminal_format.h"
#include "formats/text_format.h"
#include "output/reprint_command.h"
#include "pdf/pdf_format.h"

namespace tovak::cli {

std::unique_ptr<SheetWriter> WriterForRun(const Options& options, WritePiece write) {
  page::PageOptions printed;
  printed.key = options.key;
  printed.total = options.total();
  printed.paper = options.paper;
  printed.title = options.title;
  // The sentence of the HTML's print note that only the tool can say.
  const page::PageLocale locale = page::LocaleOf(options.lang, options.digits);
  printed.screen_note =
      // TRANSLATORS: On screen only, after the note on printing, for the command-line tool. Keep
      // the options as they are; in a right-to-left language, each between two U+200E marks, so
      // that it reads from the left.
      locale.Tr("tovak can also write the PDF itself: --format pdf, or -o sheets.pdf.");
  printed.reprint = [reprint = ReprintOptionsOf(options)](int level, uint32_t seed,
                                                          const std::string& title) {
    ReprintOptions of_sheet = reprint;
    of_sheet.title = title.empty() ? std::nullopt : std::optional<std::string>(title);
    return ReprintCommand(of_sheet, level, seed);
  };
  printed.classes = options.Classes();
  printed.date = options.date.value_or("");
  printed.creation_date = options.creation_date;
  printed.lang = options.lang;
  printed.digits = options.digits;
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
  printed.reprint = [reprint = ReprintOptionsOf(options)](int level, uint32_t seed,
                                                          const std::string&) {
    return TerminalReprintCommand(level, seed, reprint);
  };
  return std::make_unique<page::TerminalWriter>(std::move(printed), std::move(write));
}

}  // namespace tovak::cli
