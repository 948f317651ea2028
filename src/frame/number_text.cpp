#include "frame/number_text.h"

#include <algorithm>
#include <cstring>

namespace tovak {
namespace {

constexpr int kMaxChars = TOVAK_NUMBER_TEXT_SIZE - 1;

// v (0 or more) in decimal, at least `digits` digits with leading zeros; the
// end of the text. Written by hand: a sheet formats some two hundred
// numbers, and printf's parsing of its format costs more than the digits.
char* WriteDigits(char* out, int64_t v, int digits) {
  char reversed[20];
  int n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (n < digits) reversed[n++] = '0';
  while (n > 0) *out++ = reversed[--n];
  return out;
}

// Grouped integer text of magnitude m with a sign prefix, cut to 9 chars.
// Returns the length written (at most 9). Fits before the cut: at most
// "-2,147,483,648" (14 chars).
int WriteGroupedMagnitude(char (&out)[16], int64_t m, bool negative) {
  char* p = out;
  if (negative) *p++ = '-';
  int64_t group_scale = 1;
  while (m / group_scale >= 1000) group_scale *= 1000;
  p = WriteDigits(p, m / group_scale, 1);
  for (group_scale /= 1000; group_scale > 0; group_scale /= 1000) {
    *p++ = ',';
    p = WriteDigits(p, (m / group_scale) % 1000, 3);
  }
  *p = '\0';
  int n = static_cast<int>(p - out);
  if (n > kMaxChars) {
    out[kMaxChars] = '\0';
    n = kMaxChars;
  }
  return n;
}

int64_t Magnitude(int32_t value) { return value < 0 ? -int64_t{value} : int64_t{value}; }

}  // namespace

void FormatGrouped(int32_t value, NumberText& destination) {
  char scratch[16];
  const int n = WriteGroupedMagnitude(scratch, Magnitude(value), value < 0);
  std::memset(destination, 0, sizeof destination);
  std::memcpy(destination, scratch, static_cast<size_t>(n));
}

void FormatFixedPoint(NumberText& destination, int32_t value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const int64_t magnitude = Magnitude(value);
  char text[32];  // 9 of the integer part, the point, at most 10 decimals
  char integer[16];
  const int whole = WriteGroupedMagnitude(integer, magnitude / scale, value < 0);
  std::memcpy(text, integer, static_cast<size_t>(whole));
  text[whole] = '.';
  const char* end = WriteDigits(text + whole + 1, magnitude % scale, decimals);
  // The library only asks for texts that fit; a longer one is cut rather
  // than allowed to run past the 10-byte field.
  const int n = std::min(static_cast<int>(end - text), kMaxChars);
  std::memset(destination, 0, sizeof destination);
  std::memcpy(destination, text, static_cast<size_t>(n));
}

void FormatNumber(NumberText& destination, int32_t value, int decimals) {
  if (decimals == 0) {
    FormatGrouped(value, destination);
  } else {
    FormatFixedPoint(destination, value, decimals);
  }
}

int LeadingDigit(int32_t n) {
  int64_t m = Magnitude(n);
  while (m >= 10) m /= 10;
  return static_cast<int>(m);
}

bool SharesDigit(int32_t a, int32_t b) {
  if (LeadingDigit(a) == LeadingDigit(b)) return true;
  if (a == b) return true;
  while (a != 0 && b != 0) {
    if (a % 10 == b % 10) return true;
    a /= 10;
    b /= 10;
  }
  return false;
}

}  // namespace tovak
