// 128-bit integers for checking the C++ header's exact answers: wide enough
// for any product of two ten-character numbers with their powers of ten.
#pragma once

#ifdef __SIZEOF_INT128__

#include <cstdint>
#include <tovak/tovak.hpp>

namespace tovak::testing {

__extension__ typedef __int128 Int128;

inline Int128 Gcd(Int128 a, Int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// 10 to the `places`.
inline Int128 Power(int places) {
  Int128 p = 1;
  for (int i = 0; i < places; ++i) p *= 10;
  return p;
}

// numerator / denominator in lowest terms with a positive denominator, or
// unknown when the denominator is 0 or either part does not fit 64 bits.
inline Fraction LowestTerms(Int128 numerator, Int128 denominator) {
  if (denominator == 0) return {};
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const Int128 divisor = Gcd(numerator, denominator);
  numerator /= divisor;
  denominator /= divisor;
  const Int128 largest = INT64_MAX;
  if (numerator > largest || -numerator > largest || denominator > largest) return {};
  return {static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

}  // namespace tovak::testing

#endif
