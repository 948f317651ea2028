// Pages drawn by cairo's PDF surface into one document held in memory, the
// text set by pango in DejaVu Sans (found through fontconfig, embedded as a
// subset). The PDF writer draws its pages in several such documents, on as
// many threads, and joins them (pdf_join.h). A document uses the pango
// fonts of the thread that draws it and must be drawn on that thread alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "layout/printed_page.h"
#include "pdf/font_map_pool.h"  // and pango's PangoFontMap
#include "sheet_writer.h"

namespace tovak::page {

// The paper's size in points (1/72 inch).
struct PaperSize {
  double width_pt, height_pt;
};

// What every document of one PDF shares.
struct PdfSetup {
  PaperSize paper{};
  std::string sans_family;    // the language's family list
  std::string creation_date;  // empty: no date
  // The fonts: from `font_map`, else from one of `pool`, else from the
  // thread's own font map.
  PangoFontMap* font_map = nullptr;
  FontMapPool* pool = nullptr;
};

// `text` with U+FFFD for what pango and cairo cannot take (a byte that is
// not UTF-8, a control, a noncharacter).
std::string Displayable(std::string_view text);

// Why the pages cannot be drawn when fontconfig does not find the fonts
// they are set in (as pango on this thread finds them); empty when it does.
std::string MissingFontFamily();

class PdfPages {
 public:
  explicit PdfPages(const PdfSetup& setup);
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;
  ~PdfPages();

  // The next page; false once a page could not be drawn (the document
  // then takes no more).
  bool Draw(const PrintedPage& page);
  // The document, finished, or why it is not.
  DrawnPages Finish();
  // The fonts of `page` looked up and its texts set, nothing drawn.
  void LoadFonts(const PrintedPage& page);

 private:
  struct Drawing;  // the cairo surface and context, the pango fonts

  bool Failed(const std::string& what);
  // The page's transformation, in a cairo_save the caller restores.
  void StartPage();
  bool SetPageTexts(const PrintedPage& page);
  void EndDrawing();

  FontMapPool* pool_ = nullptr;
  PangoFontMap* borrowed_ = nullptr;  // from pool_
  std::unique_ptr<Drawing> drawing_;
  DrawnPages drawn_;
};

}  // namespace tovak::page
