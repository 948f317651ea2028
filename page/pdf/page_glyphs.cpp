#include "pdf/page_glyphs.h"

#include <algorithm>
#include <utility>

namespace tovak::page {

PageGlyphs::~PageGlyphs() {
  for (InFont& in_font : fonts_) cairo_scaled_font_destroy(in_font.font);
}

PageGlyphs::InFont& PageGlyphs::For(cairo_scaled_font_t* font) {
  for (std::size_t i = 0; i < in_use_; ++i) {
    if (fonts_[i].font == font) return fonts_[i];
  }
  // A font met before is kept; it becomes the next in use.
  for (std::size_t i = in_use_; i < fonts_.size(); ++i) {
    if (fonts_[i].font == font) {
      std::swap(fonts_[i], fonts_[in_use_]);
      return fonts_[in_use_++];
    }
  }
  // Referenced: the set texts may let theirs go before the call is made.
  fonts_.push_back({cairo_scaled_font_reference(font), {}, {}, {}});
  std::swap(fonts_.back(), fonts_[in_use_]);
  return fonts_[in_use_++];
}

void PageGlyphs::AddRun(InFont& in_font, const GlyphRun& run, double x, double top) {
  // The sums in the order pango's renderer makes them.
  const double base_x = x + run.start;
  const double base_y = top + run.baseline;
  for (const cairo_glyph_t& g : run.glyphs) {
    in_font.glyphs.push_back({g.index, base_x + g.x, g.y == 0 ? base_y : base_y + g.y});
  }
  in_font.text += run.text;
  in_font.clusters.insert(in_font.clusters.end(), run.clusters.begin(), run.clusters.end());
}

void PageGlyphs::Add(cairo_t* cr, const SetTexts::Set& set, double x, double top) {
  const bool one_font = std::all_of(set.runs.begin(), set.runs.end(), [&](const GlyphRun& run) {
    return run.font == set.runs.front().font;
  });
  if (one_font) {
    for (const GlyphRun& run : set.runs) AddRun(For(run.font), run, x, top);
    return;
  }
  Draw(cr);
  for (const GlyphRun& run : set.runs) {
    // The runs in order: what waits in one font is drawn before a run in
    // another.
    if (in_use_ > 0 && fonts_.front().font != run.font) Draw(cr);
    AddRun(For(run.font), run, x, top);
  }
  Draw(cr);
}

void PageGlyphs::Draw(cairo_t* cr) {
  for (std::size_t i = 0; i < in_use_; ++i) {
    InFont& in_font = fonts_[i];
    cairo_set_scaled_font(cr, in_font.font);
    cairo_show_text_glyphs(cr, in_font.text.data(), static_cast<int>(in_font.text.size()),
                           in_font.glyphs.data(), static_cast<int>(in_font.glyphs.size()),
                           in_font.clusters.data(), static_cast<int>(in_font.clusters.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
    in_font.glyphs.clear();
    in_font.text.clear();
    in_font.clusters.clear();
  }
  in_use_ = 0;
  // A long run whose texts were set anew (set_texts.h) may meet its fonts
  // anew too: those kept are let go before they pile up.
  if (fonts_.size() > kMostKeptFonts) {
    for (InFont& in_font : fonts_) cairo_scaled_font_destroy(in_font.font);
    fonts_.clear();
  }
}

}  // namespace tovak::page
