// The random source behind every draw of a worksheet: PCG32 (XSH RR, 64-bit
// state, 32-bit output). One object per call, so a seed gives the same sheet
// everywhere and concurrent calls never disturb each other or any state of the
// host.
#pragma once

#include <bit>
#include <cstdint>

namespace tovak {

// A bound that many draws are reduced by, with the remainder found by a
// multiply and a shift instead of a division: the shuffles' bounds are known
// only at run time, and a division costs several times a draw. Exact for
// every draw: for x below 2^31 and l = ceil(log2 bound), the multiplier
// ceil(2^(31 + l) / bound) gives floor(x / bound) = (x * multiplier) >> (31 + l)
// (Granlund and Montgomery, "Division by invariant integers using
// multiplication", 1994, theorem 4.2), and the product stays below 2^63.
class DrawBound {
 public:
  explicit DrawBound(int32_t bound)
      : bound_(static_cast<uint32_t>(bound)),
        shift_(31 + static_cast<int>(std::bit_width(static_cast<uint32_t>(bound) - 1u))),
        // A bound of 0 is never drawn by (Below(0) would divide by zero);
        // constructing one for a loop that makes no draw must not.
        multiplier_(bound_ == 0 ? 0 : ((uint64_t{1} << shift_) + bound_ - 1) / bound_) {}

  int32_t bound() const { return static_cast<int32_t>(bound_); }

  // x % bound for 0 <= x < 2^31.
  int32_t Remainder(int32_t x) const {
    const auto v = static_cast<uint64_t>(x);
    const auto quotient = static_cast<uint32_t>((v * multiplier_) >> shift_);
    return static_cast<int32_t>(static_cast<uint32_t>(x) - quotient * bound_);
  }

 private:
  uint32_t bound_;
  int shift_;
  uint64_t multiplier_;
};

class RandomSource {
 public:
  // Stream 54, seeded as PCG32's own reference code seeds a stream, so that
  // its reference outputs hold here too (the tests check seed 42).
  void Seed(uint32_t seed) {
    state_ = 0;
    inc_ = (uint64_t{54} << 1) | 1u;
    Next32();
    state_ += seed;
    Next32();
    origin_ = state_;
  }

  uint32_t Next32() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    return Output(old);
  }

  // One draw: the top 31 bits of the next value, 0 to 2^31 - 1.
  int32_t Draw() { return static_cast<int32_t>(Next32() >> 1); }

  // A draw reduced to 0 to bound - 1 by Draw() % bound: the one way the
  // generators draw, so that every draw of a sheet can be found by its name.
  int32_t Below(int32_t bound) { return Draw() % bound; }
  int32_t Below(const DrawBound& bound) { return bound.Remainder(Draw()); }

  // Below(bound) when `take` holds, else no draw and an unspecified value
  // below the bound: a draw that the rules make on a condition, made without
  // a branch on it (the value is the one the state before a step yields).
  int32_t BelowIf(bool take, int32_t bound) {
    // Masks rather than a conditional, which compilers turn back into a branch.
    const uint64_t old = state_;
    const uint64_t step = 0 - static_cast<uint64_t>(take);
    state_ = old + ((old * kMultiplier + inc_ - old) & step);
    return static_cast<int32_t>(Output(old) >> 1) % bound;
  }

  // Values yielded since seeding: the number of steps from the seeded state
  // to this one, found from the two states rather than counted, so that no
  // draw pays for a count that only tests and benchmarks read. Bit k of the
  // distance is settled by a step of 2^k, which leaves the k bits below it
  // alone (the LCG's low k bits run with period 2^k), as PCG computes the
  // distance between two of its generators.
  uint64_t draws() const {
    uint64_t at = origin_;
    uint64_t multiplier = kMultiplier;
    uint64_t increment = inc_;
    uint64_t distance = 0;
    for (int bit = 0; bit < 64 && at != state_; ++bit) {
      const uint64_t mask = uint64_t{1} << bit;
      if ((at & mask) != (state_ & mask)) {
        at = at * multiplier + increment;
        distance |= mask;
      }
      increment *= multiplier + 1;
      multiplier *= multiplier;
    }
    return distance;
  }

 private:
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;

  // XSH RR: the output that the state before a step yields.
  static uint32_t Output(uint64_t old) {
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  uint64_t state_ = 0;
  uint64_t inc_ = 0;
  uint64_t origin_ = 0;  // the state right after seeding
};

}  // namespace tovak
