#include "chains/chain_signs.h"

#include <cassert>

#include "chains/chain_checks.h"
#include "chains/position_draws.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

constexpr int kSignTries = 30;
constexpr int kMostSubtractions = 3;
constexpr int kMostTerms = 32;  // places are bits of one word

bool TooClose(int a, int b) { return a - b >= -1 && a - b <= 1; }

void Negate(int32_t* terms, const int* at, int count) {
  for (int i = 0; i < count; ++i) terms[at[i]] = -terms[at[i]];
}

bool AllPositive(const int32_t* terms, int n) {
  bool positive = true;
  for (int k = 0; k < n; ++k) positive &= terms[k] > 0;
  return positive;
}

// The tries for any terms: each try's signs are written, the running totals
// read, and the signs put back when the try fails.
template <int kCount>
bool PlaceOverAnyTerms(RandomSource& random, int32_t* terms, int n, int32_t limit) {
  const DrawBound places(n);
  for (int t = 0; t < kSignTries; ++t) {
    int at[kCount];
    for (int& place : at) place = random.Below(places);
    bool apart = true;
    for (int i = 0; i < kCount && apart; ++i) {
      for (int j = i + 1; j < kCount && apart; ++j) apart = !TooClose(at[i], at[j]);
    }
    if (!apart) continue;
    Negate(terms, at, kCount);
    if (RunningTotalsWithin(terms, n, limit)) return true;
    Negate(terms, at, kCount);
  }
  return false;
}

// The tries for terms all above 0, as the chains' terms are before their
// signs: between two subtracted terms the running total only grows, so it
// stays in [0, limit) exactly when it does at each subtracted term and just
// before it, and at the last term. Those few totals come from the sums
// before each place, found once per call, and each try is judged without a
// branch on its draws: most tries fail, at no place a branch could foresee.
template <int kCount>
TOVAK_SHUFFLE_INLINE bool PlaceOverPositiveTerms(RandomSource& random, int32_t* terms, int n,
                                                 int32_t limit, const SmallBound& places) {
  int64_t before[kMostTerms + 1];  // before[k]: the sum of terms 0 to k - 1
  before[0] = 0;
  for (int k = 0; k < n; ++k) before[k + 1] = before[k] + terms[k];
  for (int t = 0; t < kSignTries; ++t) {
    int at[kCount];
    for (int& place : at) place = PositionBelow(random, places);
    int sorted[kCount];
    for (int i = 0; i < kCount; ++i) sorted[i] = at[i];
    for (int i = 1; i < kCount; ++i) {
      for (int j = i; j > 0; --j) {
        const int low = sorted[j - 1] < sorted[j] ? sorted[j - 1] : sorted[j];
        const int high = sorted[j - 1] < sorted[j] ? sorted[j] : sorted[j - 1];
        sorted[j - 1] = low;
        sorted[j] = high;
      }
    }
    bool ok = true;
    int64_t subtracted = 0;  // the terms subtracted so far
    for (int i = 0; i < kCount; ++i) {
      const int p = sorted[i];
      if (i > 0) ok &= p - sorted[i - 1] >= 2;  // apart, and never twice the same
      const int64_t just_before = before[p] - 2 * subtracted;
      ok &= just_before < limit;
      ok &= just_before - terms[p] >= 0;
      subtracted += terms[p];
    }
    ok &= before[n] - 2 * subtracted < limit;
    if (ok) {
      Negate(terms, at, kCount);
      return true;
    }
  }
  return false;
}

template <int kCount>
bool PlaceCounted(RandomSource& random, int32_t* terms, int n, int32_t limit) {
  static_assert(kCount >= 1 && kCount <= kMostSubtractions);
  if (!AllPositive(terms, n)) return PlaceOverAnyTerms<kCount>(random, terms, n, limit);
  // Up to 90 draws per call, each reduced by the count of terms, a constant
  // for the chain levels' own counts.
  bool placed = false;
  WithConstantSize<8, 10>(n, [&](auto count) {
    placed = PlaceOverPositiveTerms<kCount>(random, terms, n, limit,
                                            SmallBound(static_cast<int32_t>(count)));
  });
  return placed;
}

}  // namespace

bool PlaceSubtractions(RandomSource& random, int32_t* terms, int n, int count, int32_t limit) {
  assert(n <= kMostTerms && count >= 0 && count <= kMostSubtractions);
  switch (count) {
    case 1:
      return PlaceCounted<1>(random, terms, n, limit);
    case 2:
      return PlaceCounted<2>(random, terms, n, limit);
    case 3:
      return PlaceCounted<3>(random, terms, n, limit);
    default:
      // Nothing to place: no draw, and every try would ask the same.
      return RunningTotalsWithin(terms, n, limit);
  }
}

}  // namespace tovak
