// The shuffled digits that all operands of one section are cut from: every
// digit 1 to 9 about equally often, so a section uses its digits evenly.
#pragma once

#include <array>
#include <cassert>
#include <cstring>

#include "frame/random_source.h"
#include "products/operand_types.h"
#include "products/section_plan.h"
#include "products/section_swaps.h"

namespace tovak {
namespace digit_pool_detail {

// 1, 2, ..., 9, 1, 2, ...: every pool starts from a prefix of these.
inline constexpr std::array<int32_t, kMaxPoolDigits> kCyclicDigits = [] {
  std::array<int32_t, kMaxPoolDigits> digits{};
  for (int i = 0; i < kMaxPoolDigits; ++i) digits[static_cast<std::size_t>(i)] = i % 9 + 1;
  return digits;
}();

// Every draw of the exchanges is reduced by the pool's size: the sizes of
// the plans are spelled out as constants, so that the compiler works out
// each case's DrawBound and its reductions take a multiply and a shift in
// unsigned arithmetic; other sizes build theirs at run time.
TOVAK_SHUFFLE_INLINE void Exchange(RandomSource& random, int32_t* digits, int32_t size,
                                   int32_t swaps) {
  // 52: level 1 products; 46: level 2 products, level 1 quotients; 45: level
  // 2 quotients; 42: level 3 products; 36: levels 3 to 5; 27: level 6.
  WithConstantSize<52, 46, 45, 42, 36, 27>(
      size, [&](auto n) { ExchangeDifferentPositions(random, digits, DrawBound(n), swaps); });
}

}  // namespace digit_pool_detail

// Lays `counts.cyclic` digits 1, 2, ..., 9, 1, 2, ... and then
// `counts.random` drawn digits 1 to 9, exchanges digits until `counts.swaps`
// exchanges of two different positions are made, and leaves the first
// `counts.used` digits in `pool`. Draws: one per random digit in position
// order, then two positions per exchange.
//
// Inlined into each section's loop of attempts, so that the random source's
// state stays in registers from the width pairs' shuffle through the pool's
// exchanges instead of passing through memory at every call.
TOVAK_SHUFFLE_INLINE void BuildDigitPool(RandomSource& random, const PoolCounts& counts,
                                         DigitPool& pool) {
  const int32_t size = counts.cyclic + counts.random;
  assert(size <= kMaxPoolDigits && counts.used <= size);
  // Laid and mixed in the pool's own storage; only its length changes after.
  pool.resize(static_cast<std::size_t>(size));
  int32_t* digits = pool.begin();
  std::memcpy(digits, digit_pool_detail::kCyclicDigits.data(),
              sizeof(int32_t) * static_cast<std::size_t>(counts.cyclic));
  for (int32_t i = counts.cyclic; i < size; ++i) digits[i] = random.Below(9) + 1;

  digit_pool_detail::Exchange(random, digits, size, counts.swaps);

  pool.resize(static_cast<std::size_t>(counts.used));
}

}  // namespace tovak
