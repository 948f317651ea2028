#include "pdf/pdf_format.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tovak/tovak.h"

namespace tovak::page {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr const char* kSansFamily = "DejaVu Sans";
constexpr const char* kMonoFamily = "DejaVu Sans Mono";

// The family fontconfig gives for `family`; another one when it is missing.
std::string ResolvedFamily(PangoFontMap* map, PangoContext* context, const char* family) {
  PangoFontDescription* wanted = pango_font_description_from_string(family);
  PangoFont* font = pango_font_map_load_font(map, context, wanted);
  pango_font_description_free(wanted);
  if (font == nullptr) return {};
  PangoFontDescription* found = pango_font_describe(font);
  std::string name = pango_font_description_get_family(found) != nullptr
                         ? pango_font_description_get_family(found)
                         : "";
  pango_font_description_free(found);
  g_object_unref(font);
  return name;
}

// Where a text of `width` starts.
double AlignedX(const PrintedText& text, double width) {
  if (text.align == TextAlign::kRight) return text.x_mm - width;
  if (text.align == TextAlign::kCenter) return text.x_mm - width / 2;
  return text.x_mm;
}

}  // namespace

PaperSize PaperSizeOf(Paper paper) {
  if (paper == Paper::kLetter) return {612.0, 792.0};
  return {210.0 * kPointsPerMm, 297.0 * kPointsPerMm};  // 595.3 x 841.9
}

// The glyphs of a text set by pango, as pango's cairo renderer would place
// them: per run of one font, the run's start and each glyph's offset from
// it, in the units the renderer adds them in, so that a glyph drawn from
// here lands on the very coordinates pango would give it; with the run's
// characters and which glyphs each cluster of them has, as pango hands them
// to cairo, which maps the glyphs back to characters and sorts them into
// font subsets by them.
struct GlyphRun {
  cairo_scaled_font_t* font;          // referenced
  double start;                       // the run's x from the text's origin
  double baseline;                    // from the layout's top
  std::vector<cairo_glyph_t> glyphs;  // x: offset from `start`; y: from the baseline
  std::string text;
  std::vector<cairo_text_cluster_t> clusters;
};

// A text set once by pango and drawn wherever it comes again: most texts of
// a run (headings, labels, small numbers) come on many pages, and setting a
// text (fonts for its characters, shaping, measuring) costs more than
// drawing it.
class SetTexts {
 public:
  struct Set {
    double width;     // of the logical extents
    double baseline;  // from the layout's top
    std::vector<GlyphRun> runs;
  };

  SetTexts() = default;
  SetTexts(const SetTexts&) = delete;
  SetTexts& operator=(const SetTexts&) = delete;
  ~SetTexts() { Clear(); }

  void Clear() {
    for (auto& [key, set] : sets_) {
      for (GlyphRun& run : set.runs) cairo_scaled_font_destroy(run.font);
    }
    sets_.clear();
  }

  // The text in `font` at `size_mm`; the font's size is set here. nullptr
  // when pango would draw something other than glyphs of its fonts (a box
  // for a character no font has): such a text is drawn by pango itself.
  const Set* Get(PangoLayout* layout, PangoFontDescription* font, TextStyle style, double size_mm,
                 std::string_view shown) {
    key_.clear();
    key_.push_back(static_cast<char>(style));
    key_.append(reinterpret_cast<const char*>(&size_mm), sizeof size_mm);
    key_.append(shown);
    if (const auto found = sets_.find(key_); found != sets_.end()) return &found->second;
    SetLayout(layout, font, size_mm, shown);
    Set set;
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    set.width = static_cast<double>(logical.width) / PANGO_SCALE;
    set.baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    if (!ReadRuns(layout, set.runs)) {
      for (GlyphRun& run : set.runs) cairo_scaled_font_destroy(run.font);
      return nullptr;
    }
    // A bound on the memory of a long run; the texts every page has come
    // back at once.
    if (sets_.size() >= kMostTexts) Clear();
    return &sets_.emplace(key_, std::move(set)).first->second;
  }

  static void SetLayout(PangoLayout* layout, PangoFontDescription* font, double size_mm,
                        std::string_view shown) {
    pango_font_description_set_absolute_size(font, size_mm * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));
  }

 private:
  static constexpr std::size_t kMostTexts = 16384;

  // As pango_renderer_draw_layout walks the lines and runs and pango's cairo
  // renderer places the glyphs and clusters of a run. False for what that
  // renderer draws otherwise: glyphs of no font, empty glyphs (which it
  // leaves out of the glyphs but not of the clusters), right-to-left runs.
  static bool ReadRuns(PangoLayout* layout, std::vector<GlyphRun>& runs) {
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
        // Rises, underlines, shapes and colours are never asked for here.
        GlyphRun out{cairo_scaled_font_reference(
                         pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->analysis.font))),
                     static_cast<double>(line.x + x_off) / PANGO_SCALE,
                     static_cast<double>(baseline) / PANGO_SCALE,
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
          out.glyphs.push_back(
              {gi.glyph, static_cast<double>(x_position + gi.geometry.x_offset) / PANGO_SCALE,
               static_cast<double>(gi.geometry.y_offset) / PANGO_SCALE});
          x_position += gi.geometry.width;
        }
        PangoGlyphItemIter cluster;
        for (gboolean more = pango_glyph_item_iter_init_start(&cluster, run, text); more != FALSE;
             more = pango_glyph_item_iter_next_cluster(&cluster)) {
          out.clusters.push_back(
              {cluster.end_index - cluster.start_index, cluster.end_glyph - cluster.start_glyph});
        }
        x_off += pango_glyph_string_get_width(glyphs);
        runs.push_back(std::move(out));
      }
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return drawable;
  }

  std::string key_;  // kept: no allocation per look-up
  std::unordered_map<std::string, Set> sets_;
};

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

  // The glyphs of `set` with the layout's top left corner at (x, top).
  void Add(cairo_t* cr, const SetTexts::Set& set, double x, double top) {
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

  // What waits; at the latest when the page is done.
  void Draw(cairo_t* cr) {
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

 private:
  // Kept from call to call, so the buffers are not allocated anew.
  cairo_scaled_font_t* font_ = nullptr;
  std::vector<cairo_glyph_t> glyphs_;
  std::string text_;
  std::vector<cairo_text_cluster_t> clusters_;
};

struct PdfWriter::Drawing {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;
  PangoFontDescription* fonts[4] = {};  // by TextStyle
  PaperSize paper{};
  SetTexts texts;
  PageGlyphs page_glyphs;
  std::string shown;  // kept: no allocation per text
  bool context_updated = false;

  ~Drawing() {
    texts.Clear();
    for (PangoFontDescription* font : fonts) {
      if (font != nullptr) pango_font_description_free(font);
    }
    if (layout != nullptr) g_object_unref(layout);
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
  }
};

PdfWriter::PdfWriter(PageOptions options, WritePiece write)
    : PrintedWriter(std::move(options)), write_(std::move(write)) {}

// A document given up before its end is not finished: nothing more goes out.
PdfWriter::~PdfWriter() {
  write_failed_ = true;
  drawing_.reset();
}

bool PdfWriter::Failed(const std::string& what) {
  if (error_.empty() && !write_failed_) error_ = what;
  return false;
}

bool PdfWriter::StartDocument(const Sheet* first) {
  auto drawing = std::make_unique<Drawing>();
  drawing->paper = PaperSizeOf(options().paper.value_or(Paper::kA4));
  const auto write = [](void* closure, const unsigned char* data,
                        unsigned int length) -> cairo_status_t {
    auto* writer = static_cast<PdfWriter*>(closure);
    if (writer->write_failed_ ||
        !writer->write_(std::string_view(reinterpret_cast<const char*>(data), length))) {
      writer->write_failed_ = true;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
  };
  drawing->surface = cairo_pdf_surface_create_for_stream(write, this, drawing->paper.width_pt,
                                                         drawing->paper.height_pt);
  if (cairo_surface_status(drawing->surface) != CAIRO_STATUS_SUCCESS) {
    return Failed(std::string("cannot make the PDF: ") +
                  cairo_status_to_string(cairo_surface_status(drawing->surface)));
  }
  const std::string title = DocumentTitle(first);
  cairo_pdf_surface_set_metadata(drawing->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(drawing->surface, CAIRO_PDF_METADATA_CREATOR,
                                 "tovak " TOVAK_VERSION_STRING);
  // Cairo dates every document by the clock unless told a date; an empty
  // one is no date at all.
  cairo_pdf_surface_set_metadata(drawing->surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                 options().creation_date.value_or("").c_str());
  drawing->cr = cairo_create(drawing->surface);
  drawing->layout = pango_cairo_create_layout(drawing->cr);
  PangoContext* context = pango_layout_get_context(drawing->layout);
  // Glyphs at their true widths, not rounded to a device grid: the page
  // layout reckons with the font's own advances.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // Positions in user space are millimetres here: rounded to whole units,
  // as pango does by default, letters would jump by up to half a millimetre.
  pango_context_set_round_glyph_positions(context, FALSE);

  for (const char* family : {kSansFamily, kMonoFamily}) {
    if (ResolvedFamily(pango_cairo_font_map_get_default(), context, family) != family) {
      return Failed(std::string("the PDF needs the font ") + family +
                    ", which fontconfig does not find (Debian package fonts-dejavu-core)");
    }
  }
  const auto font = [](const char* family, PangoWeight weight) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family);
    pango_font_description_set_weight(description, weight);
    return description;
  };
  drawing->fonts[static_cast<int>(TextStyle::kNumber)] = font(kSansFamily, PANGO_WEIGHT_NORMAL);
  drawing->fonts[static_cast<int>(TextStyle::kPlain)] = font(kSansFamily, PANGO_WEIGHT_NORMAL);
  drawing->fonts[static_cast<int>(TextStyle::kBold)] = font(kSansFamily, PANGO_WEIGHT_BOLD);
  drawing->fonts[static_cast<int>(TextStyle::kCode)] = font(kMonoFamily, PANGO_WEIGHT_NORMAL);
  drawing_ = std::move(drawing);
  return true;
}

bool PdfWriter::DrawPage(const PrintedPage& page) {
  if (!drawing_) return false;
  Drawing& d = *drawing_;
  cairo_t* cr = d.cr;
  cairo_save(cr);
  // Millimetres from the printable area's top left corner, the area in the
  // middle of the paper.
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  cairo_translate(cr, (d.paper.width_pt / kPointsPerMm - kPrintWidthMm) / 2,
                  (d.paper.height_pt / kPointsPerMm - kPrintHeightMm) / 2);
  // Every page has the same transformation, so the context takes it once:
  // taking it again marks the context changed, and every set text would be
  // set anew.
  if (!d.context_updated) {
    pango_cairo_update_layout(cr, d.layout);
    d.context_updated = true;
  }
  cairo_set_source_rgb(cr, 0, 0, 0);

  for (const PrintedRule& rule : page.rules) {
    cairo_rectangle(cr, rule.x_mm, rule.y_mm - rule.thickness_mm / 2, rule.width_mm,
                    rule.thickness_mm);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 0.3);
  for (const PrintedBox& box : page.boxes) {
    cairo_rectangle(cr, box.x_mm, box.y_mm, box.width_mm, box.height_mm);
    cairo_stroke(cr);
  }
  for (const PrintedText& text : page.texts) {
    if (text.style == TextStyle::kNumber) {
      d.shown = NumberAsPrinted(text.text);
    } else {
      d.shown = text.text;
    }
    PangoFontDescription* font = d.fonts[static_cast<int>(text.style)];
    const SetTexts::Set* set = d.texts.Get(d.layout, font, text.style, text.size_mm, d.shown);
    if (set == nullptr) {
      // Drawn by pango, as a box for the missing character, after what waits.
      d.page_glyphs.Draw(cr);
      SetTexts::SetLayout(d.layout, font, text.size_mm, d.shown);
      PangoRectangle logical;
      pango_layout_get_extents(d.layout, nullptr, &logical);
      const double width = static_cast<double>(logical.width) / PANGO_SCALE;
      const double baseline =
          static_cast<double>(pango_layout_get_baseline(d.layout)) / PANGO_SCALE;
      cairo_move_to(cr, AlignedX(text, width), text.baseline_mm - baseline);
      pango_cairo_show_layout(cr, d.layout);
      continue;
    }
    // The origin as pango takes it: cairo's current point, which cairo keeps
    // in fixed point (1/256 of a point), not the position asked for.
    cairo_move_to(cr, AlignedX(text, set->width), text.baseline_mm - set->baseline);
    double x = 0;
    double top = 0;
    cairo_get_current_point(cr, &x, &top);
    d.page_glyphs.Add(cr, *set, x, top);
  }
  cairo_new_path(cr);
  d.page_glyphs.Draw(cr);
  cairo_restore(cr);
  cairo_show_page(cr);
  if (write_failed_) return false;
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    return Failed(std::string("cannot draw the PDF: ") + cairo_status_to_string(cairo_status(cr)));
  }
  return true;
}

bool PdfWriter::EndDocument() {
  if (!drawing_) return false;
  cairo_surface_finish(drawing_->surface);
  const cairo_status_t status = cairo_surface_status(drawing_->surface);
  drawing_.reset();
  if (write_failed_) return false;
  if (status != CAIRO_STATUS_SUCCESS) {
    return Failed(std::string("cannot finish the PDF: ") + cairo_status_to_string(status));
  }
  return true;
}

}  // namespace tovak::page
