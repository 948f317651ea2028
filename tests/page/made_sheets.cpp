/*
 * Writes sheets in order through a given writer, numbered from 0, and calls Finish only once each
 * sheet has been accepted. The options built here take their total from the same sheets.
 */
#include "made_sheets.h"

namespace tovak::page::testing {

bool WriteMadeSheets(std::span<const Sheet> sheets, SheetWriter& writer) {
  for (size_t i = 0; i < sheets.size(); ++i) {
    if (!writer.WriteSheet(static_cast<int>(i), MadeSheet(sheets[i]))) return false;
  }
  return writer.Finish();
}

PageOptions TestPageOptions(std::span<const Sheet> sheets, KeyMode key) {
  PageOptions options;
  options.key = key;
  options.total = static_cast<int>(sheets.size());
  options.reprint = [](int level, uint32_t seed, const std::string&) {
    return "again: level " + std::to_string(level) + ", seed " + std::to_string(seed);
  };
  return options;
}

}  // namespace tovak::page::testing
