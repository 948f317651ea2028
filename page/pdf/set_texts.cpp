#include "pdf/set_texts.h"

#include <utility>

namespace tovak::page {

void SetTexts::Clear() {
  for (auto& [key, set] : sets_) {
    for (GlyphRun& run : set.runs) cairo_scaled_font_destroy(run.font);
  }
  sets_.clear();
}

const SetTexts::Set* SetTexts::Find(TextStyle style, double size_mm, bool right_to_left,
                                    std::string_view shown) {
  key_.clear();
  key_.push_back(static_cast<char>(style));
  key_.push_back(right_to_left ? 'r' : 'l');
  key_.append(reinterpret_cast<const char*>(&size_mm), sizeof size_mm);
  key_.append(shown);
  const auto found = sets_.find(key_);
  return found != sets_.end() ? &found->second : nullptr;
}

const SetTexts::Set& SetTexts::Add(PangoLayout* layout) {
  Set set;
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  set.width = static_cast<double>(logical.width) / PANGO_SCALE;
  set.left = static_cast<double>(logical.x) / PANGO_SCALE;
  set.baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
  set.drawable = ReadRuns(layout, set.runs);
  if (!set.drawable) {
    for (GlyphRun& run : set.runs) cairo_scaled_font_destroy(run.font);
    set.runs.clear();
  }
  return sets_.emplace(key_, std::move(set)).first->second;
}

// As pango_renderer_draw_layout walks the lines and runs and pango's cairo
// renderer places the glyphs and clusters of a run. False for what that
// renderer draws otherwise: glyphs of no font, empty glyphs (which it
// leaves out of the glyphs but not of the clusters), right-to-left runs,
// runs on a centred baseline (vertical text). A run's own shift of the
// baseline and its displacements before and after are taken as that
// renderer takes them (a run of another font, as in a Japanese heading,
// sits a little off the line's baseline).
bool SetTexts::ReadRuns(PangoLayout* layout, std::vector<GlyphRun>& runs) {
  const char* text = pango_layout_get_text(layout);
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  bool drawable = true;
  do {
    PangoRectangle line;
    pango_layout_iter_get_line_extents(iter, nullptr, &line);
    const int baseline = pango_layout_iter_get_baseline(iter);
    PangoLayoutLine* layout_line = pango_layout_iter_get_line_readonly(iter);
    int x_off = 0;
    for (GSList* l = layout_line->runs; l != nullptr; l = l->next) {
      auto* run = static_cast<PangoLayoutRun*>(l->data);
      PangoGlyphString* glyphs = run->glyphs;
      const PangoItem* item = run->item;
      if ((item->analysis.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE) != 0) drawable = false;
      const int width = pango_glyph_string_get_width(glyphs);
      x_off += run->start_x_offset;
      // Rises, underlines, shapes and colours are never asked for here.
      GlyphRun out{cairo_scaled_font_reference(
                       pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->analysis.font))),
                   static_cast<double>(line.x + x_off) / PANGO_SCALE,
                   static_cast<double>(baseline - run->y_offset) / PANGO_SCALE,
                   {},
                   std::string(text + item->offset, static_cast<std::size_t>(item->length)),
                   {}};
      if ((item->analysis.level & 1) != 0) drawable = false;
      int x_position = 0;
      for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& gi = glyphs->glyphs[i];
        if (gi.glyph == PANGO_GLYPH_EMPTY || (gi.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
          drawable = false;
        }
        out.glyphs.push_back({gi.glyph,
                              static_cast<double>(x_position + gi.geometry.x_offset) / PANGO_SCALE,
                              static_cast<double>(gi.geometry.y_offset) / PANGO_SCALE});
        x_position += gi.geometry.width;
      }
      PangoGlyphItemIter cluster;
      for (gboolean more = pango_glyph_item_iter_init_start(&cluster, run, text); more != FALSE;
           more = pango_glyph_item_iter_next_cluster(&cluster)) {
        out.clusters.push_back(
            {cluster.end_index - cluster.start_index, cluster.end_glyph - cluster.start_glyph});
      }
      x_off += width + run->end_x_offset;
      runs.push_back(std::move(out));
    }
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return drawable;
}

}  // namespace tovak::page
