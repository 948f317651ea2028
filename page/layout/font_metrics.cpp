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

double BoldTextWidthEm(std::string_view text) {
  // Advances of DejaVu Sans Bold for U+0020 to U+007E, in thousandths of an
  // em, as pango measures them.
  static constexpr int kAsciiAdvances[95] = {
      348,  456, 521, 838, 696, 1002, 872, 306,  457, 457, 523, 838, 380, 415,  380, 365,
      696,  696, 696, 696, 696, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 580,
      1000, 774, 762, 734, 830, 683,  683, 821,  837, 372, 372, 775, 637, 995,  837, 850,
      733,  850, 770, 720, 682, 812,  774, 1103, 771, 724, 725, 457, 365, 457,  838, 500,
      500,  675, 716, 593, 716, 678,  435, 716,  712, 343, 343, 665, 343, 1042, 712, 687,
      716,  716, 493, 595, 478, 712,  652, 924,  645, 652, 582, 712, 365, 712,  838,
  };
  constexpr double kOtherCharacterEm = 1.2;
  double em = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      em += kAsciiAdvances[byte - 0x20] / 1000.0;
    } else if ((byte & 0xc0) != 0x80) {  // not a UTF-8 continuation byte
      em += kOtherCharacterEm;
    }
  }
  return em;
}

double FittingFont(double em, double room_mm, double max_mm) {
  if (em <= 0) return max_mm;
  return std::min(max_mm, room_mm / (em * kWidthMargin));
}

double TextWidthMm(std::string_view text, double em_per_char, double size_mm) {
  return em_per_char * size_mm * static_cast<double>(text.size());
}

double FittedSize(std::string_view text, double em_per_char, double size_mm, double room_mm) {
  const double em = em_per_char * static_cast<double>(text.size());
  return em <= 0 ? size_mm : std::min(size_mm, room_mm / em);
}

}  // namespace tovak::page
