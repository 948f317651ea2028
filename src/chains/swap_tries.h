// Shuffles of one array by tries of two positions (counted_swaps.h), made
// without a branch on any try's draws: a try that names one position twice
// exchanges it with itself, which changes nothing, so every try is made and
// only the count tells them apart. Where the values come in blocks, the
// values of a run of tries are read ahead at once, so that no draw of the
// run checks for the block's end or updates the source's place.
#pragma once

#include <cstdint>
#include <utility>

#include "chains/position_draws.h"
#include "frame/counted_swaps.h"
#include "frame/random_source.h"

namespace tovak {

// One try, its positions reduced from the values u and v: counts 1 when
// both named one position.
TOVAK_SHUFFLE_INLINE int32_t SwapTry(const SmallBound& positions, int32_t* items, uint32_t u,
                                     uint32_t v) {
  const auto a = static_cast<uint32_t>(positions.OfValue(u));
  const auto b = static_cast<uint32_t>(positions.OfValue(v));
  std::swap(items[a], items[b]);
  return a == b ? 1 : 0;
}

// `tries` tries, as SwapEveryTry makes them; returns how many named one
// position twice.
TOVAK_SHUFFLE_INLINE int32_t MakeTries(RandomSource& random, const SmallBound& positions,
                                       int32_t* items, int32_t tries) {
  int32_t twice = 0;
#if TOVAK_RANDOM_BLOCKS
  {
    constexpr int32_t kRun = RandomSource::kMaxAhead / 2;
    for (int32_t left = tries; left > 0; left -= kRun) {
      const int32_t run = left < kRun ? left : kRun;
      const uint32_t* values = random.Ahead(2 * run);
      for (int32_t t = 0; t < run; ++t) {
        twice += SwapTry(positions, items, values[2 * t], values[2 * t + 1]);
      }
      random.Take(2 * static_cast<std::size_t>(run));
    }
  }
#else
  {
    for (int32_t t = 0; t < tries; ++t) {
      const ValuePair values = random.NextTwo();
      twice += SwapTry(positions, items, values.first, values.second);
    }
  }
#endif
  return twice;
}

// SwapDifferentPositions(random, items, positions.bound(), swaps): at least
// `swaps` tries are made, a count the loop's end can be foreseen by; the few
// tries that follow make up for those that named one position twice.
TOVAK_SHUFFLE_INLINE void ShuffleDifferentPositions(RandomSource& random,
                                                    const SmallBound& positions, int32_t* items,
                                                    int32_t swaps) {
  int32_t missing = MakeTries(random, positions, items, swaps);
  while (missing > 0) {
    const int32_t a = PositionBelow(random, positions);
    const int32_t b = PositionBelow(random, positions);
    std::swap(items[a], items[b]);
    missing -= a != b ? 1 : 0;
  }
}

}  // namespace tovak
