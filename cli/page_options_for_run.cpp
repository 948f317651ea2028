#include "page_options_for_run.h"

#include "output/reprint_command.h"

namespace tovak::cli {

page::PageOptions PageOptionsForRun(const Options& options) {
  page::PageOptions printed;
  printed.key = options.key;
  printed.total = options.total();
  printed.paper = options.paper;
  printed.title = options.title;
  printed.screen_note = kToolScreenNote;
  printed.reprint = [reprint = ReprintOptionsOf(options)](int level, uint32_t seed,
                                                          const std::string& title) {
    ReprintOptions of_sheet = reprint;
    of_sheet.title = title.empty() ? std::nullopt : std::optional<std::string>(title);
    return ReprintCommand(of_sheet, level, seed);
  };
  printed.classes = options.Classes();
  printed.date = options.date.value_or("");
  printed.creation_date = options.creation_date;
  return printed;
}

}  // namespace tovak::cli
