/*
 * Tests a run's titles and reprint commands against the page before printing, class by class, and
 * reports the first that does not fit. The locale is worked out once and serves both tests.
 */
#include "printed_texts_check.h"

#include "layout/sheet_heading.h"
#include "locale/page_locale.h"
#include "output/message_quoting.h"
#include "output/reprint_command.h"

namespace tovak::cli {

std::string CheckPrintedTexts(const Options& options) {
  // Checked at the widest a sheet can make them: level 10, a ten-digit seed.
  ReprintOptions reprint = ReprintOptionsOf(options);
  const page::PageLocale locale = page::LocaleOf(options.lang, options.digits);
  for (const page::ClassSheets& group : options.Classes()) {
    if (!page::TitleFits(group.title, group.count, locale)) {
      return "the title " + QuotedForMessage(group.title) +
             " is too long to print: it must fit two lines of a sheet's heading";
    }
    // The command carries its class's own title, so each class needs its own test; an empty title
    // leaves the option out.
    reprint.title = group.title.empty() ? std::nullopt : std::optional<std::string>(group.title);
    // A run of keys alone draws no sheet pages, so no command is printed.
    if (options.key != KeyMode::kOnly &&
        !page::ReprintFits(ReprintCommand(reprint, 10, 4294967295u), locale)) {
      return "the command that reprints a sheet is too long to print at its foot: "
             "use a shorter title or file name";
    }
  }
  return {};
}

}  // namespace tovak::cli
