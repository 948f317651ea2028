#include "chains/chain_signs.h"

namespace tovak {
namespace {

constexpr int kSignTries = 30;
constexpr int kMostSubtractions = 3;

bool TooClose(int a, int b) { return a - b >= -1 && a - b <= 1; }

void Negate(int32_t* terms, const int* at, int count) {
  for (int i = 0; i < count; ++i) terms[at[i]] = -terms[at[i]];
}

}  // namespace

int32_t ChainValues::Sum() const {
  int32_t sum = 0;
  for (int v = 0; v < n; ++v) sum += term[v];
  return sum;
}

bool TotalsWithin(const int32_t* terms, int n, int32_t limit) {
  int32_t total = 0;
  for (int k = 0; k < n; ++k) {
    total += terms[k];
    if (total < 0 || total >= limit) return false;
  }
  return true;
}

bool PlaceSubtractions(RandomSource& random, int32_t* terms, int n, int count, int32_t limit) {
  for (int t = 0; t < kSignTries; ++t) {
    int at[kMostSubtractions];
    for (int i = 0; i < count; ++i) at[i] = random.Below(n);
    bool apart = true;
    for (int i = 0; i < count && apart; ++i) {
      for (int j = i + 1; j < count && apart; ++j) apart = !TooClose(at[i], at[j]);
    }
    if (!apart) continue;
    Negate(terms, at, count);
    if (TotalsWithin(terms, n, limit)) return true;
    Negate(terms, at, count);
  }
  return false;
}

}  // namespace tovak
