#include "chains/chain_pools.h"

#include <utility>

namespace tovak {
namespace {

constexpr int kSplitTailFrom = 20;

int DrawPosition(RandomSource& random, PositionRange range) {
  return range.first + random.Draw() % range.span;
}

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
    a[random.Draw() % n] = 0;
    b[random.Draw() % n] = 0;
  }
}

void Shuffle(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& pool) {
  for (int made = 0; made < profile.counted_swaps;) {
    const int i = DrawPosition(random, profile.swap_at);
    const int j = DrawPosition(random, profile.swap_at);
    if (i == j) continue;
    std::swap(pool[i], pool[j]);
    ++made;
  }
}

}  // namespace

void BuildChainPools(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& a,
                     ChainDigitPool& b) {
  FillStart(random, profile, a, b);
  for (int e = 0; e < profile.exchanges; ++e) {
    int x, y;
    do {
      x = DrawPosition(random, profile.exchange_at);
      y = DrawPosition(random, profile.exchange_at);
    } while (x == y);
    std::swap(a[x], b[y]);
  }
  Shuffle(random, profile, a);
  Shuffle(random, profile, b);
}

}  // namespace tovak
