/*
 * Picks terms to subtract by trial: draw positions, refuse crowded ones, flip the signs in place
 * and keep them only if the running totals hold.
 */
#include "chains/chain_signs.h"

#include "chains/chain_checks.h"

namespace tovak {
namespace {

constexpr int kSignTries = 30;
constexpr int kMostSubtractions = 3;

bool TooClose(int a, int b) { return a - b >= -1 && a - b <= 1; }

void Negate(int32_t* terms, const int* at, int count) {
  for (int i = 0; i < count; ++i) terms[at[i]] = -terms[at[i]];
}

}  // namespace

bool PlaceSubtractions(RandomSource& random, int32_t* terms, int n, int count, int32_t limit) {
  for (int t = 0; t < kSignTries; ++t) {
    int at[kMostSubtractions];
    // All positions are drawn before any is tested, so each try uses the same number of draws;
    // count must fit the array's three places.
    for (int i = 0; i < count; ++i) at[i] = random.Below(n);
    bool apart = true;
    for (int i = 0; i < count && apart; ++i) {
      for (int j = i + 1; j < count && apart; ++j) apart = !TooClose(at[i], at[j]);
    }
    if (!apart) continue;
    Negate(terms, at, count);
    if (RunningTotalsWithin(terms, n, limit)) return true;
    // Negating the same distinct positions again restores the terms for the next try.
    Negate(terms, at, count);
  }
  return false;
}

}  // namespace tovak
