#include "layout/font_metrics.h"

#include <algorithm>

namespace tovak::page {

double NumberWidthEm(std::string_view text) {
  double em = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      em += kDigitEm;
    } else if (c == '.' || c == ',') {
      em += kPointEm;
    } else if (c == '-') {
      em += kMinusEm;
    } else {
      em += kOtherEm;
    }
  }
  return em;
}

double FittingFont(double em, double room_mm, double max_mm) {
  if (em <= 0) return max_mm;
  return std::min(max_mm, room_mm / (em * kWidthMargin));
}

}  // namespace tovak::page
