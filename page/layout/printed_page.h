// A printed page as a list of what is drawn where: texts at their baselines,
// answer boxes and rules, in millimetres from the top left corner of the
// printable area. The page layouts fill it; the HTML and PDF writers only
// draw it, so both printed formats show the same page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovak::page {

// The printable area of every page: A4 (210 x 297 mm) and Letter
// (215.9 x 279.4 mm) both hold it with margins of at least 12 mm.
inline constexpr double kPrintWidthMm = 186.0;
inline constexpr double kPrintHeightMm = 250.0;

enum class TextAlign { kLeft, kRight, kCenter };  // where `x_mm` is
// kNumber: a question's or answer's number (a leading "-" is a minus sign).
enum class TextStyle { kNumber, kPlain, kBold, kCode };

struct PrintedText {
  std::string text;
  double x_mm = 0, baseline_mm = 0, size_mm = 0;
  TextAlign align = TextAlign::kLeft;
  TextStyle style = TextStyle::kPlain;
  // The column a number stands in, left and right edge (both 0: none). A
  // right-to-left page mirrors the column but keeps the number's place in
  // it, so that digits of one place stay one above the other.
  double cell_left_mm = 0, cell_right_mm = 0;
};

struct PrintedBox {  // an answer box
  double x_mm = 0, y_mm = 0, width_mm = 0, height_mm = 0;
};

struct PrintedRule {  // a horizontal line
  double x_mm = 0, y_mm = 0, width_mm = 0, thickness_mm = 0;
};

enum class PageKind { kSheet, kKeys };

struct PrintedPage {
  PageKind kind = PageKind::kSheet;
  bool right_to_left = false;  // Persian and Arabic pages read from the right
  int level = 0;               // of a sheet page
  uint32_t seed = 0;           // of a sheet page
  std::vector<PrintedText> texts;
  std::vector<PrintedBox> boxes;
  std::vector<PrintedRule> rules;
};

inline void AddText(PrintedPage& page, std::string text, double x_mm, double baseline_mm,
                    double size_mm, TextAlign align, TextStyle style) {
  page.texts.push_back({std::move(text), x_mm, baseline_mm, size_mm, align, style});
}

// A number placed in its column: see PrintedText::cell_left_mm.
inline void AddNumberInCell(PrintedPage& page, std::string text, double x_mm, double baseline_mm,
                            double size_mm, TextAlign align, TextStyle style, double cell_left_mm,
                            double cell_right_mm) {
  page.texts.push_back(
      {std::move(text), x_mm, baseline_mm, size_mm, align, style, cell_left_mm, cell_right_mm});
}

// The page seen in a mirror, for a language read from the right: what
// stood at the left stands at the right, aligned to the other side, while
// numbers keep their place within their mirrored columns.
void MirrorPage(PrintedPage& page);

// A number text as printed: its "-" becomes U+2212 MINUS SIGN, as wide as
// a plus and easier for a child to see than a hyphen (after the mark that
// keeps it on the left in a right-to-left line, where a language has one).
inline std::string NumberAsPrinted(std::string_view text) {
  const size_t minus = text.find('-');
  if (minus == std::string_view::npos || minus > 3) return std::string(text);
  return std::string(text.substr(0, minus)) + "\xe2\x88\x92" + std::string(text.substr(minus + 1));
}

}  // namespace tovak::page
