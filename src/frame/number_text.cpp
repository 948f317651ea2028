#include "frame/number_text.h"

#include <cstdio>
#include <cstring>

namespace tovak {
namespace {

constexpr int kMaxChars = TOVAK_NUMBER_TEXT_SIZE - 1;

// Grouped integer text of magnitude m with a sign prefix, cut to 9 chars.
// Returns the length written (at most 9).
int WriteGroupedMagnitude(char (&out)[16], int64_t m, bool negative) {
  const char* p = negative ? "-" : "";
  int n;
  if (m < 1000) {
    n = std::snprintf(out, sizeof out, "%s%d", p, static_cast<int>(m));
  } else if (m < 1000000) {
    n = std::snprintf(out, sizeof out, "%s%d,%03d", p, static_cast<int>(m / 1000),
                      static_cast<int>(m % 1000));
  } else if (m < 1000000000) {
    n = std::snprintf(out, sizeof out, "%s%d,%03d,%03d", p, static_cast<int>(m / 1000000),
                      static_cast<int>((m / 1000) % 1000), static_cast<int>(m % 1000));
  } else {
    // Fits: at most "-2,147,483,647" (14 chars) before the cut.
    n = std::snprintf(out, sizeof out, "%s%d,%03d,%03d,%03d", p,
                      static_cast<int>(m / 1000000000), static_cast<int>((m / 1000000) % 1000),
                      static_cast<int>((m % 1000000) / 1000), static_cast<int>(m % 1000));
  }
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
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const int64_t magnitude = Magnitude(value);
  char text[48];
  char integer[16];
  WriteGroupedMagnitude(integer, magnitude / scale, value < 0);
  int n = std::snprintf(text, sizeof text, "%s.%0*lld", integer, decimals,
                        static_cast<long long>(magnitude % scale));
  // The library only asks for texts that fit; a longer one is cut rather
  // than allowed to run past the 10-byte field.
  if (n > kMaxChars) n = kMaxChars;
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
