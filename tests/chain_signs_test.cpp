// The placing of subtracted terms, against the rule written plainly: the
// same draws, the same answer and the same signs, over terms of every sign.
#include "chains/chain_signs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace tovak {
namespace {

bool TotalsWithin(const int32_t* terms, int n, int32_t limit) {
  int64_t total = 0;
  for (int k = 0; k < n; ++k) {
    total += terms[k];
    if (total < 0 || total >= limit) return false;
  }
  return true;
}

bool PlainPlace(RandomSource& random, int32_t* terms, int n, int count, int32_t limit) {
  for (int t = 0; t < 30; ++t) {
    int at[3];
    for (int i = 0; i < count; ++i) at[i] = random.Below(n);
    bool apart = true;
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) apart = apart && std::abs(at[i] - at[j]) > 1;
    }
    if (!apart) continue;
    for (int i = 0; i < count; ++i) terms[at[i]] = -terms[at[i]];
    if (TotalsWithin(terms, n, limit)) return true;
    for (int i = 0; i < count; ++i) terms[at[i]] = -terms[at[i]];
  }
  return false;
}

TEST(PlaceSubtractions, AgreesWithThePlainRule) {
  std::mt19937 gen(2024);
  std::uniform_int_distribution<int> length(1, 10);
  std::uniform_int_distribution<int> counts(0, 3);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int32_t> term(1, 9999);
  std::uniform_int_distribution<int32_t> limits(1, 40000);
  int placed = 0;
  int refused = 0;
  for (int round = 0; round < 100000; ++round) {
    const int n = length(gen);
    const int count = counts(gen);
    // Mostly terms above 0, as chains have them; now and then a zero or a
    // negative term, and now and then a limit of 0 or below.
    int32_t terms[10];
    for (int k = 0; k < n; ++k) {
      const int pick = kind(gen);
      terms[k] = pick == 0 ? 0 : pick == 1 ? -term(gen) : term(gen);
      if (round % 2 == 0) terms[k] = std::abs(terms[k]) + 1;
    }
    const int32_t limit = round % 50 == 7 ? -limits(gen) % 3 : limits(gen);
    int32_t expected[10];
    std::copy(terms, terms + n, expected);
    RandomSource a;
    a.Seed(static_cast<uint32_t>(round));
    RandomSource b = a;
    const bool want = PlainPlace(a, expected, n, count, limit);
    const bool got = PlaceSubtractions(b, terms, n, count, limit);
    ASSERT_EQ(got, want) << "round " << round;
    ASSERT_EQ(b.draws(), a.draws()) << "round " << round;
    ASSERT_TRUE(std::equal(terms, terms + n, expected)) << "round " << round;
    (want ? placed : refused) += 1;
  }
  EXPECT_GT(placed, 10000);
  EXPECT_GT(refused, 10000);
}

}  // namespace
}  // namespace tovak
