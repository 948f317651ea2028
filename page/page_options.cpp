/*
 * Maps a sheet's index in the run to its class by walking the classes' counts, and gathers the
 * distinct titles and levels by linear search, which keeps first-appearance order.
 */
#include "page_options.h"

#include <algorithm>

namespace tovak::page {

SheetPlace PlaceOfSheet(const PageOptions& options, int index) {
  int first = 0;
  for (const ClassSheets& group : options.classes) {
    // With counts 20 and 25, index 22 fails 22 < 20, then passes 22 < 45 and gives index 2.
    if (index < first + group.count) return {group.title, index - first, group.count};
    first += group.count;
  }
  return {options.title.value_or(""), index, options.total};
}

std::vector<std::string> ClassTitles(const PageOptions& options) {
  std::vector<std::string> titles;
  for (const ClassSheets& group : options.classes) {
    if (!group.title.empty() &&
        std::find(titles.begin(), titles.end(), group.title) == titles.end()) {
      titles.push_back(group.title);
    }
  }
  return titles;
}

std::vector<int> ClassLevels(const PageOptions& options) {
  std::vector<int> levels;
  for (const ClassSheets& group : options.classes) {
    if (std::find(levels.begin(), levels.end(), group.level) == levels.end()) {
      levels.push_back(group.level);
    }
  }
  return levels;
}

}  // namespace tovak::page
