/*
 * Looks a label up in two steps: a linear scan for the language's catalog, then a binary search by
 * English text.
 */
#include "locale/catalogs.h"

#include <algorithm>

namespace tovak::page {

std::string_view Translation(std::string_view code, std::string_view english) {
  const auto catalogs = Catalogs();
  const auto catalog = std::find_if(catalogs.begin(), catalogs.end(),
                                    [&](const Catalog& c) { return c.code == code; });
  if (catalog == catalogs.end()) return {};
  const auto& entries = catalog->entries;
  const auto entry = std::lower_bound(
      entries.begin(), entries.end(), english,
      [](const CatalogEntry& e, std::string_view text) { return e.english < text; });
  // lower_bound gives the first entry not less than the text, which may be a different label.
  if (entry == entries.end() || entry->english != english) return {};
  return entry->translated;
}

}  // namespace tovak::page
