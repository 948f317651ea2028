#include "layout/printed_page.h"

namespace tovak::page {

void MirrorPage(PrintedPage& page) {
  page.right_to_left = true;
  for (PrintedText& text : page.texts) {
    if (text.cell_left_mm != text.cell_right_mm) {
      // As far from the mirrored column's right edge as it stood from the
      // column's right edge.
      text.x_mm += kPrintWidthMm - text.cell_left_mm - text.cell_right_mm;
      const double left = kPrintWidthMm - text.cell_right_mm;
      text.cell_right_mm = kPrintWidthMm - text.cell_left_mm;
      text.cell_left_mm = left;
      continue;
    }
    text.x_mm = kPrintWidthMm - text.x_mm;
    if (text.align == TextAlign::kLeft) {
      text.align = TextAlign::kRight;
    } else if (text.align == TextAlign::kRight) {
      text.align = TextAlign::kLeft;
    }
  }
  for (PrintedBox& box : page.boxes) box.x_mm = kPrintWidthMm - box.x_mm - box.width_mm;
  for (PrintedRule& rule : page.rules) rule.x_mm = kPrintWidthMm - rule.x_mm - rule.width_mm;
}

}  // namespace tovak::page
