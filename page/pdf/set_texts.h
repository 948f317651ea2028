// The texts of a PDF set by pango once and kept as the glyphs pango's cairo
// renderer would draw, so that a text that comes again is drawn without
// being set again.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "layout/printed_page.h"

namespace tovak::page {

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
    double left;      // of the logical extents: a right-to-left line may begin left of 0
    double baseline;  // from the layout's top
    // False for a text pango's renderer draws otherwise than as glyphs of
    // its fonts (a box for a character no font has, an empty glyph, a
    // right-to-left run): such a text is drawn by pango itself.
    bool drawable;
    std::vector<GlyphRun> runs;
  };

  SetTexts() = default;
  SetTexts(const SetTexts&) = delete;
  SetTexts& operator=(const SetTexts&) = delete;
  ~SetTexts() { Clear(); }

  void Clear();

  // Before a page's first Find: a bound on the memory of a long run (the
  // texts every page has come back at once), never reached in the middle of
  // a page, so that what a page found stays there until it is drawn.
  void StartPage() {
    if (sets_.size() >= kMostTexts) Clear();
  }

  // The set text of `shown` in `style` at `size_mm` on a page read from the
  // right or not; nullptr when it is not set yet.
  const Set* Find(TextStyle style, double size_mm, bool right_to_left, std::string_view shown);

  // The text `layout` holds now, set for the last Find that found nothing.
  const Set& Add(PangoLayout* layout);

 private:
  // About 2.7 MB when full (some 660 bytes a text): the keys a run holds to
  // its end must stay the larger part of what it keeps.
  static constexpr std::size_t kMostTexts = 4096;

  static bool ReadRuns(PangoLayout* layout, std::vector<GlyphRun>& runs);

  std::string key_;  // of the last Find; kept: no allocation per look-up
  std::unordered_map<std::string, Set> sets_;
};

}  // namespace tovak::page
