// Draws of a position below a small bound, the one draw the chain sections
// make most: the pools' shuffles, the width walk and the sign places.
// RandomSource::Below(bound) with its remainder found otherwise: the same
// one draw and the same value, in fewer instructions than a quotient and a
// multiply back.
#pragma once

#include <cassert>
#include <cstdint>

#include "frame/random_source.h"

namespace tovak {

// x % bound for a draw x (0 to 2^31 - 1) and a bound of 1 to 2^16, read
// straight from the fraction of x / bound: its kFractionBits bits are the
// low bits of x * c, c = ceil(2^kFractionBits / bound), and the remainder
// is that fraction times the bound (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019). Exact: with x = q * bound + r
// and c * bound = 2^kFractionBits + e (0 <= e < bound), the low bits hold
// (e * x + r * 2^kFractionBits) / bound, and e * x stays below
// 2^kFractionBits while bound <= 2^(kFractionBits - 31); the product with
// the bound stays below 2^63.
class SmallBound {
 public:
  static constexpr int kFractionBits = 47;
  static constexpr int32_t kLargest = int32_t{1} << (kFractionBits - 31);

  constexpr explicit SmallBound(int32_t bound)
      : bound_(static_cast<uint64_t>(bound)),
        // A bound of 0 is never drawn by; constructing one for a loop that
        // makes no draw must not divide by it.
        multiplier_(bound <= 0 ? 0 : (kFraction + bound_ - 1) / bound_) {
    assert(bound <= kLargest);
  }

  constexpr int32_t bound() const { return static_cast<int32_t>(bound_); }

  constexpr int32_t Remainder(int32_t x) const {
    const uint64_t fraction = (static_cast<uint64_t>(x) * multiplier_) & (kFraction - 1);
    return static_cast<int32_t>((fraction * bound_) >> kFractionBits);
  }

 private:
  static constexpr uint64_t kFraction = uint64_t{1} << kFractionBits;

  uint64_t bound_;
  uint64_t multiplier_;
};

// random.Below(bound.bound()): one draw, reduced by `bound`.
inline int32_t PositionBelow(RandomSource& random, const SmallBound& bound) {
  return bound.Remainder(random.Draw());
}

}  // namespace tovak
