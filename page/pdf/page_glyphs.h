// The glyphs of a PDF page handed to cairo in as few calls as it has fonts.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

#include "pdf/set_texts.h"

namespace tovak::page {

// The glyphs of a page drawn font by font, with one call per font: a call
// costs cairo's PDF surface far more than a glyph, and on many threads at
// once each call also waits on locks cairo shares between them. Where the
// glyphs go on the page is theirs alone; what changes is the order they are
// written in the document, page order within each font.
//
// A text in more than one font (a heading whose digits are in another font
// than its words) is written whole, its runs in their order, after what
// came before it: readers that copy or search the text take its characters
// in the order they are written, and would otherwise find the words of one
// font apart from those of the other.
class PageGlyphs {
 public:
  PageGlyphs() = default;
  PageGlyphs(const PageGlyphs&) = delete;
  PageGlyphs& operator=(const PageGlyphs&) = delete;
  ~PageGlyphs();

  // The glyphs of `set` with the layout's top left corner at (x, top).
  void Add(cairo_t* cr, const SetTexts::Set& set, double x, double top);

  // What waits; before anything else is drawn over it, and when the page is
  // done.
  void Draw(cairo_t* cr);

 private:
  // Kept from page to page, so that neither the buffers nor the fonts'
  // references are made anew.
  struct InFont {
    cairo_scaled_font_t* font;  // referenced
    std::vector<cairo_glyph_t> glyphs;
    std::string text;
    std::vector<cairo_text_cluster_t> clusters;
  };
  static constexpr std::size_t kMostKeptFonts = 64;

  InFont& For(cairo_scaled_font_t* font);
  void AddRun(InFont& in_font, const GlyphRun& run, double x, double top);

  std::vector<InFont> fonts_;  // those with glyphs waiting first, in the order they came
  std::size_t in_use_ = 0;     // fonts_[0, in_use_) have glyphs waiting
};

}  // namespace tovak::page
