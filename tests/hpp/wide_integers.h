// 128-bit integers for checking the C++ header's exact answers: wide enough
// for any product of two ten-character numbers with their powers of ten.
#pragma once

#ifdef __SIZEOF_INT128__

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

}  // namespace tovak::testing

#endif
