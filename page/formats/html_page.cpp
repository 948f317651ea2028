/*
 * Writes one laid-out page as a section holding an area of absolutely placed elements. HtmlPage
 * opens the section, adds rules, boxes and texts in that order, and closes it; AppendText and
 * Placed turn layout millimetres into inline CSS. Positioned elements paint in document order, so
 * texts lie over the boxes and rules.
 */
#include "formats/html_page.h"

#include "formats/html_text.h"

namespace tovak::page {
namespace {

// DejaVu Sans rises 0.928 em above its baseline; with the line height set to
// its ascent and descent (html_style.cpp), a line box's top is that far
// above the baseline.
constexpr double kAscentEm = 0.928;

std::string_view ClassOf(TextStyle style) {
  switch (style) {
    case TextStyle::kNumber:
      return "num";
    case TextStyle::kBold:
      return "t b";
    case TextStyle::kCode:
      return "t code";
    case TextStyle::kPlain:
      break;
  }
  return "t";
}

void AppendText(std::string& out, const PrintedText& text, bool right_to_left) {
  std::string style;
  switch (text.align) {
    case TextAlign::kLeft:
      style = "left:" + CssMm(text.x_mm);
      break;
    case TextAlign::kRight:
      // CSS measures right from the area's right edge, so x is turned round: with a 186 mm area, x
      // = 180 gives right:6.00mm and the text ends at x.
      style = "right:" + CssMm(kPrintWidthMm - text.x_mm);
      break;
    case TextAlign::kCenter:
      // The shift is half the element's own width, which centres the text on x without measuring
      // it here.
      style = "left:" + CssMm(text.x_mm) + ";transform:translateX(-50%)";
      break;
  }
  // CSS places the top of the line box, the layout gives the baseline: a baseline at 20 mm with 5
  // mm type gives 20 - 0.928 * 5 = 15.36 mm. This holds only with the line-height set in the style
  // sheet.
  style += ";top:" + CssMm(text.baseline_mm - kAscentEm * text.size_mm) + ";" +
           CssFontSize(text.size_mm);
  // On a right-to-left page, numbers and commands still read from the left.
  const bool left_to_right =
      right_to_left && (text.style == TextStyle::kNumber || text.style == TextStyle::kCode);
  out += "<span class=\"" + std::string(ClassOf(text.style)) + "\"" +
         (left_to_right ? " dir=\"ltr\"" : "") + " style=\"" + style + "\">" +
         (text.style == TextStyle::kNumber ? HtmlNumber(text.text) : HtmlEscaped(text.text)) +
         "</span>\n";
}

std::string Placed(double x, double y, double width, double height) {
  return "left:" + CssMm(x) + ";top:" + CssMm(y) + ";width:" + CssMm(width) +
         ";height:" + CssMm(height);
}

}  // namespace

std::string HtmlPage(const PrintedPage& page) {
  std::string out;
  if (page.kind == PageKind::kSheet) {
    out = "<section class=\"page sheet\" data-level=\"" + std::to_string(page.level) +
          "\" data-seed=\"" + std::to_string(page.seed) + "\"";
  } else {
    out = "<section class=\"page keys\"";
  }
  out += std::string(page.right_to_left ? " dir=\"rtl\"" : "") + ">\n<div class=\"area\">\n";
  for (const PrintedRule& rule : page.rules) {
    // A rule's y is its middle, so half the thickness comes off: y = 50 and 0.4 mm thick gives a
    // top of 49.80mm.
    out += "<div class=\"rule\" style=\"" +
           Placed(rule.x_mm, rule.y_mm - rule.thickness_mm / 2, rule.width_mm, rule.thickness_mm) +
           "\"></div>\n";
  }
  for (const PrintedBox& box : page.boxes) {
    // The style sheet's border-box sizing keeps the border inside this width and height.
    out += "<div class=\"box\" style=\"" + Placed(box.x_mm, box.y_mm, box.width_mm, box.height_mm) +
           "\"></div>\n";
  }
  for (const PrintedText& text : page.texts) AppendText(out, text, page.right_to_left);
  out += "</div>\n</section>\n";
  return out;
}

}  // namespace tovak::page
