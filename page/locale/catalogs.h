// The translations built into the page library: one catalog per language,
// generated from po/*.po at build time (catalog_table.py), entries sorted by
// their English text.
#pragma once

#include <span>
#include <string_view>

namespace tovak::page {

struct CatalogEntry {
  std::string_view english, translated;
};

struct Catalog {
  std::string_view code;  // the .po file's name: "de", "pt_BR"
  std::span<const CatalogEntry> entries;
};

std::span<const Catalog> Catalogs();

// The translation of `english` in the catalog of `code`; empty when either
// is missing.
std::string_view Translation(std::string_view code, std::string_view english);

}  // namespace tovak::page
