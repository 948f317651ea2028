#include "chains/chain_signs.h"

namespace tovak {
namespace {

constexpr int kSignTries = 30;

bool TooClose(int a, int b) { return a - b >= -1 && a - b <= 1; }

bool RunningTotalsWithin(const ChainValues& chain, int32_t limit) {
  int32_t total = 0;
  for (int v = 0; v < chain.n; ++v) {
    total += chain.term[v];
    if (total < 0 || total >= limit) return false;
  }
  return true;
}

}  // namespace

int32_t ChainValues::Sum() const {
  int32_t sum = 0;
  for (int v = 0; v < n; ++v) sum += term[v];
  return sum;
}

bool FitsAdditionLimit(const ChainValues& chain, int32_t limit) { return chain.Sum() < limit; }

bool SettleThreeSubtractions(RandomSource& random, ChainValues& chain, int32_t limit) {
  for (int t = 0; t < kSignTries; ++t) {
    const int a = random.Draw() % chain.n;
    const int b = random.Draw() % chain.n;
    const int c = random.Draw() % chain.n;
    if (TooClose(a, b) || TooClose(a, c) || TooClose(b, c)) continue;
    chain.term[a] = -chain.term[a];
    chain.term[b] = -chain.term[b];
    chain.term[c] = -chain.term[c];
    if (RunningTotalsWithin(chain, limit)) return true;
    chain.term[a] = -chain.term[a];
    chain.term[b] = -chain.term[b];
    chain.term[c] = -chain.term[c];
  }
  return false;
}

}  // namespace tovak
