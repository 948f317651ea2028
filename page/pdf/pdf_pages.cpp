#include "pdf/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "pdf/font_coverage.h"
#include "pdf/page_glyphs.h"
#include "pdf/set_texts.h"
#include "title_text.h"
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

// Where a text of `width` whose line begins at `left` in its layout starts
// (a right-to-left line may begin left of the layout's origin); the
// differences made in this order, the order the position has always been
// reckoned in.
double AlignedX(const PrintedText& text, double width, double left) {
  double x = text.x_mm - left;
  if (text.align == TextAlign::kRight) x -= width;
  if (text.align == TextAlign::kCenter) x -= width / 2;
  return x;
}

// Sets `text` in `layout` as the page prints it: in its style's font, and
// on a right-to-left page read from the right unless it is a number or a
// command, which read from the left wherever they stand.
void SetText(PangoLayout* layout, PangoFontDescription* const fonts[], const PrintedText& text,
             bool right_to_left) {
  PangoFontDescription* font = fonts[static_cast<int>(text.style)];
  pango_font_description_set_absolute_size(font, text.size_mm * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  const bool left_to_right = text.style == TextStyle::kNumber || text.style == TextStyle::kCode;
  if (right_to_left) {
    pango_context_set_base_dir(pango_layout_get_context(layout),
                               left_to_right ? PANGO_DIRECTION_LTR : PANGO_DIRECTION_RTL);
    pango_layout_set_auto_dir(layout, left_to_right ? FALSE : TRUE);
    pango_layout_context_changed(layout);
  }
  const std::string shown =
      Displayable(text.style == TextStyle::kNumber ? NumberAsPrinted(text.text) : text.text);
  pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));
}

// What a set text is found by, written to `shown`: the characters SetText
// sets, before any is made displayable (texts that differ only there are
// merely set twice).
const std::string& Shown(const PrintedText& text, std::string& shown) {
  if (text.style == TextStyle::kNumber) {
    shown = NumberAsPrinted(text.text);
  } else {
    shown = text.text;
  }
  return shown;
}

// Cairo hands the document out in pieces as it writes it.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// pango and cairo take only UTF-8, and cairo fails the whole document on
// anything else (noncharacters included): what cannot be drawn (a byte that
// is not UTF-8, a control, from a record of any origin) is shown as U+FFFD.
// Hosts refuse such titles before this (title_text.h).
std::string Displayable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = DrawableCharacterLength(text.substr(at));
    if (length == 0) {
      shown += "\xef\xbf\xbd";
      ++at;
    } else {
      shown += text.substr(at, length);
      at += length;
    }
  }
  return shown;
}

std::string MissingFontFamily() {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  std::string missing;
  for (const char* family : {kSansFamily, kMonoFamily}) {
    if (ResolvedFamily(map, context, family) != family) {
      missing = std::string("the PDF needs the font ") + family +
                ", which fontconfig does not find (Debian package fonts-dejavu-core)";
      break;
    }
  }
  g_object_unref(context);
  return missing;
}

struct PdfPages::Drawing {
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

PdfPages::PdfPages(const PdfSetup& setup) {
  auto drawing = std::make_unique<Drawing>();
  drawing->paper = setup.paper;
  drawing->surface = cairo_pdf_surface_create_for_stream(
      Append, &drawn_.bytes, drawing->paper.width_pt, drawing->paper.height_pt);
  if (cairo_surface_status(drawing->surface) != CAIRO_STATUS_SUCCESS) {
    Failed(std::string("cannot make the PDF: ") +
           cairo_status_to_string(cairo_surface_status(drawing->surface)));
    return;
  }
  // The title is the whole document's, given where the documents are joined.
  cairo_pdf_surface_set_metadata(drawing->surface, CAIRO_PDF_METADATA_CREATOR,
                                 "tovak " TOVAK_VERSION_STRING);
  // Cairo dates every document by the clock unless told a date; an empty
  // one is no date at all.
  cairo_pdf_surface_set_metadata(drawing->surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                 setup.creation_date.c_str());
  drawing->cr = cairo_create(drawing->surface);
  PangoFontMap* map = setup.font_map;
  if (map == nullptr && setup.pool != nullptr) {
    pool_ = setup.pool;
    borrowed_ = map = pool_->Borrow();
  }
  if (map == nullptr) map = pango_cairo_font_map_get_default();
  PangoContext* new_context = pango_font_map_create_context(map);
  pango_cairo_update_context(drawing->cr, new_context);
  drawing->layout = pango_layout_new(new_context);
  g_object_unref(new_context);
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

  // The language's family list: DejaVu Sans, with the fonts of its script
  // where it needs them.
  const auto font = [](const char* family, PangoWeight weight) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family);
    pango_font_description_set_weight(description, weight);
    return description;
  };
  const char* sans = setup.sans_family.c_str();
  drawing->fonts[static_cast<int>(TextStyle::kNumber)] = font(sans, PANGO_WEIGHT_NORMAL);
  drawing->fonts[static_cast<int>(TextStyle::kPlain)] = font(sans, PANGO_WEIGHT_NORMAL);
  drawing->fonts[static_cast<int>(TextStyle::kBold)] = font(sans, PANGO_WEIGHT_BOLD);
  drawing->fonts[static_cast<int>(TextStyle::kCode)] = font(kMonoFamily, PANGO_WEIGHT_NORMAL);
  drawing_ = std::move(drawing);
}

PdfPages::~PdfPages() { EndDrawing(); }

void PdfPages::EndDrawing() {
  drawing_.reset();
  if (borrowed_ != nullptr) pool_->GiveBack(borrowed_);
  borrowed_ = nullptr;
}

bool PdfPages::Failed(const std::string& what) {
  if (drawn_.error.empty()) drawn_.error = what;
  EndDrawing();
  return false;
}

void PdfPages::StartPage() {
  Drawing& d = *drawing_;
  cairo_t* cr = d.cr;
  cairo_save(cr);
  // Millimetres from the printable area's top left corner, the area in the
  // middle of the paper.
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  cairo_translate(cr, (d.paper.width_pt / kPointsPerMm - kPrintWidthMm) / 2,
                  (d.paper.height_pt / kPointsPerMm - kPrintHeightMm) / 2);
  // Texts are set for this transformation. Every page has the same, so the
  // context takes it once: taking it again marks the context changed, and
  // every set text would be set anew.
  if (!d.context_updated) {
    pango_cairo_update_layout(cr, d.layout);
    d.context_updated = true;
  }
}

void PdfPages::LoadFonts(const PrintedPage& page) {
  if (!drawing_) return;
  StartPage();
  SetPageTexts(page);
  if (drawing_) cairo_restore(drawing_->cr);
}

bool PdfPages::SetPageTexts(const PrintedPage& page) {
  Drawing& d = *drawing_;
  // Every character of the page in a font that has it, before any of it is
  // drawn: a box where a digit or a word should be is no sheet for a class.
  // A text set before passed when it was first set; one that passes is kept
  // as set, not set again to be drawn.
  d.texts.StartPage();
  for (const PrintedText& text : page.texts) {
    if (d.texts.Find(text.style, text.size_mm, page.right_to_left, Shown(text, d.shown)) !=
        nullptr) {
      continue;
    }
    SetText(d.layout, d.fonts, text, page.right_to_left);
    const char* shown = pango_layout_get_text(d.layout);
    if (const std::optional<char32_t> missing = FirstMissingCharacter(d.layout, shown)) {
      return Failed("no installed font has " + CharacterName(*missing) +
                    ", which the PDF would show (Debian package " +
                    std::string(FontPackageFor(*missing)) + ")");
    }
    d.texts.Add(d.layout);
  }
  return true;
}

bool PdfPages::Draw(const PrintedPage& page) {
  if (!drawing_) return false;
  StartPage();
  if (!SetPageTexts(page)) return false;
  Drawing& d = *drawing_;
  cairo_t* cr = d.cr;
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
    const SetTexts::Set* set =
        d.texts.Find(text.style, text.size_mm, page.right_to_left, Shown(text, d.shown));
    if (set == nullptr) {
      SetText(d.layout, d.fonts, text, page.right_to_left);
      set = &d.texts.Add(d.layout);
    }
    const double x = AlignedX(text, set->width, set->left);
    if (!set->drawable) {
      // Drawn by pango, after what waits.
      d.page_glyphs.Draw(cr);
      SetText(d.layout, d.fonts, text, page.right_to_left);
      cairo_move_to(cr, x, text.baseline_mm - set->baseline);
      pango_cairo_show_layout(cr, d.layout);
      continue;
    }
    // The origin as pango takes it: cairo's current point, which cairo keeps
    // in fixed point (1/256 of a point), not the position asked for.
    cairo_move_to(cr, x, text.baseline_mm - set->baseline);
    double origin_x = 0;
    double origin_top = 0;
    cairo_get_current_point(cr, &origin_x, &origin_top);
    d.page_glyphs.Add(cr, *set, origin_x, origin_top);
  }
  cairo_new_path(cr);
  d.page_glyphs.Draw(cr);
  cairo_restore(cr);
  cairo_show_page(cr);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    return Failed(std::string("cannot draw the PDF: ") + cairo_status_to_string(cairo_status(cr)));
  }
  ++drawn_.pages;
  return true;
}

DrawnPages PdfPages::Finish() {
  if (drawing_) {
    cairo_surface_finish(drawing_->surface);
    const cairo_status_t status = cairo_surface_status(drawing_->surface);
    EndDrawing();
    if (status != CAIRO_STATUS_SUCCESS) {
      Failed(std::string("cannot finish the PDF: ") + cairo_status_to_string(status));
    }
  }
  if (!drawn_.error.empty()) drawn_.bytes.clear();
  return std::move(drawn_);
}

}  // namespace tovak::page
