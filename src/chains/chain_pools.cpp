/*
 * Builds two digit pools in three stages: matching or nearly matching start values, exchanges
 * between the pools, then a separate shuffle of each. All stages draw from one random source, so
 * reordering them, or the two shuffles, changes what a given seed produces.
 */
#include "chains/chain_pools.h"

#include <utility>

#include "frame/counted_swaps.h"

namespace tovak {
namespace {

constexpr int kSplitTailFrom = 20;

void FillStart(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& a,
               ChainDigitPool& b) {
  const int n = profile.pool_length;
  a.resize(n);
  b.resize(n);
  for (int l = 0; l < n; ++l) {
    switch (profile.pool_start) {
      case PoolStart::kDigitCycle:
        a[l] = b[l] = l % 10;
        break;
      case PoolStart::kDigitCycleSplitTail:
        if (l < kSplitTailFrom) {
          a[l] = b[l] = l % 10;
        } else {
          // Positions 20 to 24 give A the digits 0 to 4 and B 5 to 9; a pool longer than 25 would
          // put values above 9 in B.
          a[l] = l - kSplitTailFrom;
          b[l] = l - kSplitTailFrom + 5;
        }
        break;
      case PoolStart::kNonZeroCycleOneZero:
        a[l] = b[l] = l % 9 + 1;
        break;
    }
  }
  if (profile.pool_start == PoolStart::kNonZeroCycleOneZero) {
    // Overwrites one digit per pool: with 18 positions, 1 to 9 appear twice each and one of them
    // is lost to the zero.
    a[random.Below(n)] = 0;
    b[random.Below(n)] = 0;
  }
}

void Shuffle(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& pool) {
  SwapDifferentPositions(random, pool.begin() + profile.swap_at.first, profile.swap_at.span,
                         profile.counted_swaps);
}

}  // namespace

void BuildChainPools(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& a,
                     ChainDigitPool& b) {
  FillStart(random, profile, a, b);
  // Each exchange takes a digit of A and one of B from two different
  // positions of the range.
  const int first = profile.exchange_at.first;
  // In a plain digit cycle equal positions hold equal digits, so swapping across different ones
  // within a range of ten is what makes the pools differ.
  SwapDifferentPositions(random, profile.exchange_at.span, profile.exchanges,
                         [&](int32_t x, int32_t y) { std::swap(a[first + x], b[first + y]); });
  Shuffle(random, profile, a);
  Shuffle(random, profile, b);
}

}  // namespace tovak
