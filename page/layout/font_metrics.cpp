/*
 * Estimates text widths by adding up one advance per character, and turns a width into a type
 * size. NumberWidthEm goes byte by byte; the other width functions step through UTF-8 with
 * CodePointAt and share IsWide, so a change to either moves the printed pages and the terminal
 * columns alike.
 */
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
      // Counted per byte: a two-byte character adds 1.5 em.
      em += kOtherEm;
    }
  }
  return em;
}

namespace {

// The code point that starts at `text[at]` and how many bytes it takes; a
// byte that starts no UTF-8 sequence counts as one character.
char32_t CodePointAt(std::string_view text, size_t at, size_t& length) {
  const auto byte = static_cast<unsigned char>(text[at]);
  length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
  // ASCII, a stray continuation byte and a sequence cut off by the end of the text all leave here
  // as one byte. The mask below therefore only meets lengths 2 to 4, and `length` is at least 1,
  // which keeps the callers' loops moving.
  if (byte < 0xc0 || at + length > text.size()) {
    length = 1;
    return byte;
  }
  // The mask keeps the lead byte's payload bits: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4. For
  // the bytes c2 b7 that leaves 2, and the loop makes (2 << 6) | 0x37 = 0xb7.
  char32_t code = byte & (0x7f >> length);
  for (size_t i = 1; i < length; ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
  }
  return code;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
         (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
         (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x1f300 && c <= 0x1faff) ||
         (c >= 0x20000 && c <= 0x3fffd);
}

}  // namespace

double TextWidthEm(std::string_view utf8, bool bold) {
  double em = 0;
  // CodePointAt sets `length` in the body, before the loop's step uses it.
  for (size_t at = 0, length = 1; at < utf8.size(); at += length) {
    const char32_t c = CodePointAt(utf8, at, length);
    if (c == ' ') {
      em += kPointEm;
    } else if (c == '_') {
      em += 0.5;
    } else if (c >= '0' && c <= '9') {
      em += bold ? 0.696 : kDigitEm;
    } else if (IsWide(c)) {
      em += 1.0;
    } else if ((c >= 'a' && c <= 'z') || c == '.' || c == ',' || c == ':' || c == '\'') {
      em += bold ? 0.68 : 0.6;
    } else {
      em += bold ? 0.82 : 0.74;  // capitals, signs and letters of other scripts
    }
  }
  return em;
}

double BoldTextWidthEm(std::string_view utf8) {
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
  double em = 0;
  for (size_t at = 0, length = 1; at < utf8.size(); at += length) {
    const char32_t c = CodePointAt(utf8, at, length);
    if (c >= 0x20 && c < 0x7f) {
      // The table starts at the space: 'A' is 0x41, entry 33, 774 thousandths or 0.774 em.
      em += kAsciiAdvances[c - 0x20] / 1000.0;
    } else {
      // Hands over only this character's bytes, so the ASCII around it is not counted twice.
      em += TextWidthEm(utf8.substr(at, length), true);
    }
  }
  return em;
}

double LabelWidthEm(std::string_view text, double latin_em, double wide_em) {
  double em = 0;
  for (size_t at = 0, length = 1; at < text.size(); at += length) {
    const char32_t c = CodePointAt(text, at, length);
    const auto in = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    if (IsWide(c)) {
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
  // Empty text has no width to divide by, so it takes the largest size.
  if (em <= 0) return max_mm;
  // Five digits are 3.18 em; in 10 mm they get 10 / (3.18 * 1.03), about 3.05 mm, unless max_mm is
  // smaller.
  return std::min(max_mm, room_mm / (em * kWidthMargin));
}

}  // namespace tovak::page
