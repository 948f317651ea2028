// Texts drawn from their set glyphs make the same PDF, byte for byte, as
// texts drawn by pango one at a time in the order a page writes them (font
// by font; a text of several fonts whole, where it comes): the glyphs,
// their places, their characters and the font subsets they land in. Both
// documents are made here side by side from one list of texts, some
// repeated (drawn from the set texts a second time), in several fonts,
// sizes and scripts.
#include "pdf/set_texts.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/page_glyphs.h"

namespace tovak::page {
namespace {

struct Text {
  TextStyle style;
  double size_mm;
  double x_mm, top_mm;
  std::string text;
};

// `texts` in the order a page writes them: those of one font together, in
// the order the fonts come, up to a text of several fonts or one pango draws
// itself, which comes where it stands.
template <typename Find>
std::vector<const Text*> InWrittenOrder(const std::vector<Text>& texts, Find find) {
  std::vector<const Text*> written;
  std::vector<const Text*> waiting;
  std::vector<cairo_scaled_font_t*> waiting_fonts;
  const auto write_waiting = [&] {
    std::vector<cairo_scaled_font_t*> fonts;  // in the order they come
    for (cairo_scaled_font_t* font : waiting_fonts) {
      if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) fonts.push_back(font);
    }
    for (cairo_scaled_font_t* font : fonts) {
      for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (waiting_fonts[i] == font) written.push_back(waiting[i]);
      }
    }
    waiting.clear();
    waiting_fonts.clear();
  };
  for (const Text& t : texts) {
    const SetTexts::Set* set = find(t);
    const bool one_font =
        set->drawable && std::all_of(set->runs.begin(), set->runs.end(), [&](const GlyphRun& run) {
          return run.font == set->runs[0].font;
        });
    if (one_font) {
      waiting.push_back(&t);
      waiting_fonts.push_back(set->runs[0].font);
      continue;
    }
    write_waiting();
    written.push_back(&t);
  }
  write_waiting();
  return written;
}

// A document of `pages` pages, each with every text, drawn by pango or
// from the set texts; returns the PDF's bytes.
std::string MakeDocument(const std::vector<Text>& texts, int pages, bool from_set_texts) {
  std::string bytes;
  const auto write = [](void* closure, const unsigned char* data,
                        unsigned int length) -> cairo_status_t {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(write, &bytes, 595.0, 842.0);
  // No date: two documents made a second apart would differ by it.
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_context_set_round_glyph_positions(pango_layout_get_context(layout), FALSE);
  PangoFontDescription* fonts[4];
  const char* families[4] = {"DejaVu Sans", "DejaVu Sans", "DejaVu Sans", "DejaVu Sans Mono"};
  for (int f = 0; f < 4; ++f) {
    fonts[f] = pango_font_description_from_string(families[f]);
    if (f == static_cast<int>(TextStyle::kBold)) {
      pango_font_description_set_weight(fonts[f], PANGO_WEIGHT_BOLD);
    }
  }
  const auto set_text = [&](const Text& t) {
    PangoFontDescription* font = fonts[static_cast<int>(t.style)];
    pango_font_description_set_absolute_size(font, t.size_mm * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, t.text.data(), static_cast<int>(t.text.size()));
  };
  {
    SetTexts set_texts;
    PageGlyphs page_glyphs;
    const auto find = [&](const Text& t) {
      const SetTexts::Set* set = set_texts.Find(t.style, t.size_mm, false, t.text);
      if (set == nullptr) {
        set_text(t);
        set = &set_texts.Add(layout);
      }
      return set;
    };
    for (int page = 0; page < pages; ++page) {
      cairo_save(cr);
      cairo_scale(cr, 72.0 / 25.4, 72.0 / 25.4);  // millimetres, as the writer draws
      cairo_translate(cr, 12.0, 23.5);
      if (page == 0) pango_cairo_update_layout(cr, layout);
      set_texts.StartPage();
      if (!from_set_texts) {
        for (const Text* t : InWrittenOrder(texts, find)) {
          set_text(*t);
          cairo_move_to(cr, t->x_mm, t->top_mm);
          pango_cairo_show_layout(cr, layout);
        }
        cairo_restore(cr);
        cairo_show_page(cr);
        continue;
      }
      for (const Text& t : texts) {
        const SetTexts::Set* set = find(t);
        if (!set->drawable) {
          page_glyphs.Draw(cr);
          set_text(t);
          cairo_move_to(cr, t.x_mm, t.top_mm);
          pango_cairo_show_layout(cr, layout);
          continue;
        }
        cairo_move_to(cr, t.x_mm, t.top_mm);
        double x = 0;
        double top = 0;
        cairo_get_current_point(cr, &x, &top);
        page_glyphs.Add(cr, *set, x, top);
      }
      cairo_new_path(cr);
      page_glyphs.Draw(cr);
      cairo_restore(cr);
      cairo_show_page(cr);
    }
  }
  for (PangoFontDescription* font : fonts) pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
  return bytes;
}

// Numbers in columns, as the chains stand, and a heading: consecutive texts
// of one font, several on one baseline, some positions off any grid.
std::vector<Text> SheetLikeTexts() {
  std::vector<Text> texts;
  const char* numbers[] = {"394",
                           "\xe2\x88\x92\x36,948",  // minus sign, 6,948
                           "0.71",
                           "51.51",
                           "4,531",
                           "9",
                           "1,128"};
  for (int column = 0; column < 7; ++column) {
    for (int row = 0; row < 5; ++row) {
      texts.push_back({TextStyle::kNumber, 4.2, 3.0 + 26.3 * column + 0.137 * row,
                       40.0 + 7.01 * row, numbers[(column + row) % 7]});
    }
  }
  texts.push_back({TextStyle::kBold, 7.0, 0.0, 5.0, "Level 1"});
  texts.push_back({TextStyle::kPlain, 4.0, 150.0, 5.0, "Sheet 1 of 3 \xc2\xb7 Seed 1"});
  return texts;
}

void ExpectSamePdf(const std::vector<Text>& texts) {
  const std::string by_pango = MakeDocument(texts, 3, false);
  const std::string from_set_texts = MakeDocument(texts, 3, true);
  ASSERT_GT(by_pango.size(), 1000u);
  EXPECT_TRUE(by_pango == from_set_texts)
      << "the PDFs differ (" << by_pango.size() << " and " << from_set_texts.size() << " bytes)";
}

TEST(SetTexts, GlyphsDrawnFromSetTextsMakeThePdfPangoMakes) {
  std::vector<Text> texts = SheetLikeTexts();
  // Fonts and sizes interleaved, a repeated heading, kerned words, a
  // command in the mono font, and a word of another script set in a font of
  // its own (Devanagari, whose clusters join and reorder characters), or in
  // boxes where fontconfig has none.
  texts.push_back({TextStyle::kPlain, 4.4, 0.0, 15.0, "Name ________ Date ____ Score"});
  texts.push_back({TextStyle::kCode, 3.2, 40.0, 240.0, "tovak 1 --seed 1 -o week.pdf"});
  texts.push_back({TextStyle::kBold, 7.0, 0.0, 5.0, "Level 1"});
  texts.push_back({TextStyle::kPlain, 4.6, 0.0, 100.0, "Addition and subtraction"});
  texts.push_back({TextStyle::kPlain, 4.6, 0.0, 110.0,
                   "\xe0\xa4\x9c\xe0\xa5\x8b\xe0\xa4\xa1\xe0\xa4\xbc AVA Total"});
  texts.push_back({TextStyle::kNumber, 5.1, 60.0, 120.0, "12,765"});
  texts.push_back({TextStyle::kPlain, 5.1, 80.0, 120.0, "\xc3\xb7"});
  texts.push_back({TextStyle::kNumber, 5.1, 90.0, 120.0, "69"});
  ExpectSamePdf(texts);
}

// A Japanese heading: its runs of the Japanese font sit a little off the
// line's baseline, a shift pango's renderer adds per run.
TEST(SetTexts, RunsOffTheBaselineMakeThePdfPangoMakes) {
#if defined(TOVAK_SANITIZED)
  // Japanese is set in a CFF font, and cairo's CFF subsetter leaks.
  GTEST_SKIP() << "not under the sanitizers";
#endif
  std::vector<Text> texts = SheetLikeTexts();
  texts.push_back({TextStyle::kPlain, 4.6, 0.0, 110.0,
                   "\xe8\xb6\xb3\xe3\x81\x97\xe7\xae\x97 (1) AVA \xe5\x90\x88\xe8\xa8\x88"});
  texts.push_back({TextStyle::kBold, 6.0, 0.0, 130.0, "\xe3\x83\xac\xe3\x83\x99\xe3\x83\xab 1"});
  ExpectSamePdf(texts);
}

}  // namespace
}  // namespace tovak::page
