#include "page_options_for_run.h"

#include "locale/page_locale.h"
#include "output/reprint_command.h"

namespace tovak::cli {

page::PageOptions PageOptionsForRun(const Options& options) {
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
  return printed;
}

}  // namespace tovak::cli
