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

namespace {

// The code point starting at `text[i]` (UTF-8), and where the next starts.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (i + length > text.size()) length = 1;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
  i += length;
  return c;
}

}  // namespace

double LabelWidthEm(std::string_view text, double latin_em, double wide_em) {
  double em = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    const auto in = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    if (in(0x2E80, 0x9FFF) || in(0xF900, 0xFAFF) || in(0xFF00, 0xFF60) || in(0xAC00, 0xD7AF)) {
      em += wide_em;
    } else if (in(0x0300, 0x036F) || in(0x064B, 0x065F) || in(0x0900, 0x0903) ||
               in(0x093A, 0x094F) || in(0x0951, 0x0957) || in(0x0962, 0x0963) ||
               in(0x200B, 0x200F)) {
      // Combining marks, vowel signs and zero-width marks.
    } else {
      em += latin_em;
    }
  }
  return em;
}

double FittingFont(double em, double room_mm, double max_mm) {
  if (em <= 0) return max_mm;
  return std::min(max_mm, room_mm / (em * kWidthMargin));
}

}  // namespace tovak::page
