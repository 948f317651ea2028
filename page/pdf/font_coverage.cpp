/*
 * Finds the earliest character pango marks as unknown in a laid-out text, and supplies the words
 * to report it: its code point and a font package chosen by code range.
 */
#include "font_coverage.h"

#include <cstdio>
#include <limits>

namespace tovak::page {

std::optional<char32_t> FirstMissingCharacter(PangoLayout* layout, std::string_view text) {
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  if (pango_layout_get_unknown_glyphs_count(layout) == 0) return std::nullopt;
  // Runs come in visual order: the first character is the one with the
  // lowest index in the text.
  int first = std::numeric_limits<int>::max();
  char32_t missing = 0;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
    // A null run ends a line; `continue` still evaluates the loop condition, so the iterator moves
    // on.
    if (run == nullptr) continue;
    const PangoGlyphString* glyphs = run->glyphs;
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
      const PangoGlyph glyph = glyphs->glyphs[i].glyph;
      // log_clusters counts bytes from the item's start; adding the item's offset gives an index
      // into the whole text.
      const int index = run->item->offset + glyphs->log_clusters[i];
      if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 && index < first) {
        first = index;
        // An unknown glyph is the code point with the flag set, so clearing it leaves the
        // character.
        missing = static_cast<char32_t>(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
      }
    }
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
  if (first == std::numeric_limits<int>::max()) return std::nullopt;
  return missing;
}

std::string CharacterName(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  // Zeroed because g_unichar_to_utf8 writes up to 6 bytes and no terminator.
  gchar utf8[8] = {};
  g_unichar_to_utf8(static_cast<gunichar>(c), utf8);
  return std::string(code) + " (" + utf8 + ")";
}

std::string_view FontPackageFor(char32_t c) {
  const auto in = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
  // Han, kana, Hangul, CJK punctuation and full-width forms.
  if (in(0x2E80, 0x9FFF) || in(0xAC00, 0xD7AF) || in(0xF900, 0xFAFF) || in(0xFE30, 0xFE4F) ||
      in(0xFF00, 0xFFEF) || in(0x20000, 0x3FFFF)) {
    return "fonts-noto-cjk";
  }
  if (in(0x1F000, 0x1FAFF) || in(0x2600, 0x27BF)) return "fonts-noto-color-emoji";
  // U+0416 lies in the second range; U+0627 lies in none and gets the last package.
  if (c < 0x0250 || in(0x0370, 0x052F) || in(0x2000, 0x206F)) return "fonts-dejavu-core";
  // Arabic, Devanagari and most other scripts.
  return "fonts-noto-core";
}

}  // namespace tovak::page
