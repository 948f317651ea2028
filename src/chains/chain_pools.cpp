#include "chains/chain_pools.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "chains/position_draws.h"
#include "chains/swap_tries.h"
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
    ShuffleDifferentPositions(random, positions, a_swapped, swaps);
    ShuffleDifferentPositions(random, positions, b_swapped, swaps);
  });
}

}  // namespace tovak
