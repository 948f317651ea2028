#include "chains/chain_pools.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "chains/position_draws.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

constexpr int kSplitTailFrom = 20;

// The spans the chain levels draw positions below, each given to `use` as
// a bound whose constants are known where it draws.
template <typename Use>
TOVAK_SHUFFLE_INLINE void WithBound(int32_t span, Use use) {
  WithConstantSize<5, 9, 10, 18, 20, 25, 30>(
      span, [&](auto size) { use(SmallBound(static_cast<int32_t>(size))); });
}

// The pools before any draw, one table per way of starting: every attempt
// starts from one, so they are built once and copied whole, with no choice
// to make per position.
struct StartDigits {
  int32_t a[kMaxChainDigits];
  int32_t b[kMaxChainDigits];
};

constexpr StartDigits MakeStart(PoolStart start) {
  StartDigits s{};
  for (int l = 0; l < kMaxChainDigits; ++l) {
    switch (start) {
      case PoolStart::kDigitCycle:
        s.a[l] = s.b[l] = l % 10;
        break;
      case PoolStart::kDigitCycleSplitTail:
        s.a[l] = l < kSplitTailFrom ? l % 10 : l - kSplitTailFrom;
        s.b[l] = l < kSplitTailFrom ? l % 10 : l - kSplitTailFrom + 5;
        break;
      case PoolStart::kNonZeroCycleOneZero:
        s.a[l] = s.b[l] = l % 9 + 1;
        break;
    }
  }
  return s;
}

constexpr StartDigits kStarts[] = {MakeStart(PoolStart::kDigitCycle),
                                   MakeStart(PoolStart::kDigitCycleSplitTail),
                                   MakeStart(PoolStart::kNonZeroCycleOneZero)};

void FillStart(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& a,
               ChainDigitPool& b) {
  const int n = profile.pool_length;
  const StartDigits& start = kStarts[static_cast<int>(profile.pool_start)];
  a.resize(kMaxChainDigits);
  b.resize(kMaxChainDigits);
  std::copy(std::begin(start.a), std::end(start.a), a.begin());
  std::copy(std::begin(start.b), std::end(start.b), b.begin());
  a.resize(n);
  b.resize(n);
  if (profile.pool_start == PoolStart::kNonZeroCycleOneZero) {
    WithBound(n, [&](auto positions) {
      a[PositionBelow(random, positions)] = 0;
      b[PositionBelow(random, positions)] = 0;
    });
  }
}

// One try of a shuffle, its positions reduced from the values u and v:
// counts 1 when both named one position. Such a try exchanges it with
// itself, which changes nothing, so every try is made without a branch on
// its draws and only the count tells them apart.
TOVAK_SHUFFLE_INLINE int32_t SwapTry(const SmallBound& positions, int32_t* items, uint32_t u,
                                     uint32_t v) {
  const auto a = static_cast<uint32_t>(positions.OfValue(u));
  const auto b = static_cast<uint32_t>(positions.OfValue(v));
  std::swap(items[a], items[b]);
  return a == b ? 1 : 0;
}

// `tries` tries; returns how many named one position twice. From blocks, the
// values of a run of tries are read ahead at once, so that no draw of the
// run checks for the block's end or updates the source's place.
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
      const uint32_t u = random.Next32();
      twice += SwapTry(positions, items, u, random.Next32());
    }
  }
#endif
  return twice;
}

// The counted swaps of one pool: tries of two positions until `swaps` of
// them named two different positions.
TOVAK_SHUFFLE_INLINE void Shuffle(RandomSource& random, const SmallBound& positions, int32_t* items,
                                  int32_t swaps) {
  // At least `swaps` tries are made, a count the loop's end can be foreseen
  // by; the few tries that follow make up for those that named one position
  // twice.
  int32_t missing = MakeTries(random, positions, items, swaps);
  while (missing > 0) {
    const int32_t a = PositionBelow(random, positions);
    const int32_t b = PositionBelow(random, positions);
    std::swap(items[a], items[b]);
    missing -= a != b ? 1 : 0;
  }
}

}  // namespace

void BuildChainPools(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& a,
                     ChainDigitPool& b) {
  FillStart(random, profile, a, b);
  // Each exchange takes a digit of A and one of B from two different
  // positions of the range.
  int32_t* const a_range = a.begin() + profile.exchange_at.first;
  int32_t* const b_range = b.begin() + profile.exchange_at.first;
  WithBound(profile.exchange_at.span, [&](auto positions) {
    for (int32_t made = 0; made < profile.exchanges;) {
      const int32_t x = PositionBelow(random, positions);
      const int32_t y = PositionBelow(random, positions);
      if (x == y) continue;
      std::swap(a_range[x], b_range[y]);
      ++made;
    }
  });
  const int32_t swaps = profile.counted_swaps;
  int32_t* const a_swapped = a.begin() + profile.swap_at.first;
  int32_t* const b_swapped = b.begin() + profile.swap_at.first;
  WithBound(profile.swap_at.span, [&](auto positions) {
    Shuffle(random, positions, a_swapped, swaps);
    Shuffle(random, positions, b_swapped, swaps);
  });
}

}  // namespace tovak
