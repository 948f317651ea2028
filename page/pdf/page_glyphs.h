// The glyphs of a PDF page handed to cairo in as few calls as leave the
// document unchanged.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "pdf/set_texts.h"

namespace tovak::page {

// The glyphs of a page drawn in page order, those of consecutive texts in
// one font with one call: a call costs cairo's PDF surface far more than a
// glyph. Cairo keeps its text state from call to call, so the glyphs of one
// call come out as those of the calls they join would have (runs on one
// baseline joined as before, each text placed as before).
class PageGlyphs {
 public:
  PageGlyphs() = default;
  PageGlyphs(const PageGlyphs&) = delete;
  PageGlyphs& operator=(const PageGlyphs&) = delete;
  ~PageGlyphs() {
    if (font_ != nullptr) cairo_scaled_font_destroy(font_);
  }

  // The glyphs of `set` with the layout's top left corner at (x, top); what
  // waits in another font is drawn first.
  void Add(cairo_t* cr, const SetTexts::Set& set, double x, double top);

  // What waits; at the latest when the page is done.
  void Draw(cairo_t* cr);

 private:
  // Kept from call to call, so the buffers are not allocated anew.
  cairo_scaled_font_t* font_ = nullptr;
  std::vector<cairo_glyph_t> glyphs_;
  std::string text_;
  std::vector<cairo_text_cluster_t> clusters_;
};

}  // namespace tovak::page
