#include "pdf/page_glyphs.h"

namespace tovak::page {

void PageGlyphs::Add(cairo_t* cr, const SetTexts::Set& set, double x, double top) {
  for (const GlyphRun& run : set.runs) {
    if (run.font != font_) {
      Draw(cr);
      if (font_ != nullptr) cairo_scaled_font_destroy(font_);
      // Referenced: the set texts may let theirs go before the call is made.
      font_ = cairo_scaled_font_reference(run.font);
    }
    // The sums in the order pango's renderer makes them.
    const double base_x = x + run.start;
    const double base_y = top + run.baseline;
    for (const cairo_glyph_t& g : run.glyphs) {
      glyphs_.push_back({g.index, base_x + g.x, g.y == 0 ? base_y : base_y + g.y});
    }
    text_ += run.text;
    clusters_.insert(clusters_.end(), run.clusters.begin(), run.clusters.end());
  }
}

void PageGlyphs::Draw(cairo_t* cr) {
  if (glyphs_.empty()) return;
  cairo_set_scaled_font(cr, font_);
  cairo_show_text_glyphs(cr, text_.data(), static_cast<int>(text_.size()), glyphs_.data(),
                         static_cast<int>(glyphs_.size()), clusters_.data(),
                         static_cast<int>(clusters_.size()),
                         static_cast<cairo_text_cluster_flags_t>(0));
  glyphs_.clear();
  text_.clear();
  clusters_.clear();
}

}  // namespace tovak::page
