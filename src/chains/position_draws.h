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

// The remainder below a bound of 1 to 2^14 of the draw a value of the
// source makes (its top 31 bits), read straight from the fraction of the
// value over twice the bound (Lemire, Kaser and Kurz, "Faster remainder by
// direct computation", 2019), so that neither the draw's shift nor a
// quotient is needed:
//   - for a 32-bit v and m = 2 * bound, the low kFractionBits bits of
//     v * c, c = ceil(2^kFractionBits / m), are the fraction of v / m:
//     with v = q * m + r and c * m = 2^kFractionBits + e (0 <= e < m) they
//     hold (e * v + r * 2^kFractionBits) / m, as e * v stays below
//     2^kFractionBits while m <= 2^(kFractionBits - 32); that fraction
//     times m, shifted down kFractionBits places, is v % m;
//   - the draw is v >> 1, and (v >> 1) % bound = (v % m) >> 1, which is
//     the fraction times the bound shifted down kFractionBits places.
// The product with the bound stays below 2^61.
class SmallBound {
 public:
  static constexpr int kFractionBits = 47;
  static constexpr int32_t kLargest = int32_t{1} << (kFractionBits - 33);

  constexpr explicit SmallBound(int32_t bound)
      : bound_(static_cast<uint64_t>(bound)),
        // A bound of 0 is never drawn by; constructing one for a loop that
        // makes no draw must not divide by it.
        multiplier_(bound <= 0 ? 0 : (kFraction + 2 * bound_ - 1) / (2 * bound_)) {
    assert(bound <= kLargest);
  }

  constexpr int32_t bound() const { return static_cast<int32_t>(bound_); }

  // (value >> 1) % bound: the remainder of the draw `value` makes.
  constexpr int32_t OfValue(uint32_t value) const {
    const uint64_t fraction = (uint64_t{value} * multiplier_) & (kFraction - 1);
    return static_cast<int32_t>((fraction * bound_) >> kFractionBits);
  }

  // x % bound for a draw x, 0 to 2^31 - 1: the remainder of the value 2x.
  constexpr int32_t Remainder(int32_t x) const { return OfValue(static_cast<uint32_t>(x) << 1); }

 private:
  static constexpr uint64_t kFraction = uint64_t{1} << kFractionBits;

  uint64_t bound_;
  uint64_t multiplier_;
};

// random.Below(bound.bound()): one draw, reduced by `bound`.
inline int32_t PositionBelow(RandomSource& random, const SmallBound& bound) {
  return bound.OfValue(random.Next32());
}

}  // namespace tovak
