// The random source behind every draw of a worksheet: PCG32 (XSH RR, 64-bit
// state, 32-bit output). One object per call, so a seed gives the same sheet
// everywhere and concurrent calls never disturb each other or any state of the
// host.
#pragma once

#include <cstdint>

namespace tovak {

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
    draws_ = 0;
  }

  uint32_t Next32() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    ++draws_;
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // One draw: the top 31 bits of the next value, 0 to 2^31 - 1.
  int32_t Draw() { return static_cast<int32_t>(Next32() >> 1); }

  // A draw reduced to 0 to bound - 1 by Draw() % bound: the one way the
  // generators draw, so that every draw of a sheet can be found by its name.
  int32_t Below(int32_t bound) { return Draw() % bound; }

  // Values yielded since seeding.
  uint64_t draws() const { return draws_; }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
  uint64_t draws_ = 0;
};

}  // namespace tovak
