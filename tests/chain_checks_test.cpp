// The digit test between neighbouring terms of a chain, against SharesDigit
// pair by pair over terms of every size and sign.
#include "chains/chain_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "frame/number_text.h"

namespace tovak {
namespace {

bool PairByPair(const int32_t* terms, int n) {
  for (int k = 0; k + 1 < n; ++k) {
    if (SharesDigit(terms[k], terms[k + 1])) return false;
  }
  return true;
}

TEST(NeighbouringTermsShareNoDigit, AgreesWithSharesDigitPairByPair) {
  // Mostly chain-sized terms, with zeros, the edges of the four-digit range,
  // negatives and large values mixed in.
  const int32_t edges[] = {0,     1,     9,  10,  99,    100,       999,       1000,      9999,
                           10000, 10001, -1, -10, -9999, INT32_MAX, INT32_MIN, 1000000000};
  std::mt19937 gen(12345);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int32_t> small(0, 9999);
  std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int> edge(0, static_cast<int>(std::size(edges)) - 1);
  std::uniform_int_distribution<int> length(0, 10);
  int disjoint = 0;
  for (int round = 0; round < 200000; ++round) {
    int32_t terms[10];
    const int n = length(gen);
    for (int k = 0; k < n; ++k) {
      const int pick = kind(gen);
      terms[k] = pick < 7    ? small(gen)
                 : pick == 7 ? -small(gen)
                 : pick == 8 ? edges[edge(gen)]
                             : any(gen);
    }
    const bool expected = PairByPair(terms, n);
    disjoint += expected ? 1 : 0;
    ASSERT_EQ(NeighbouringTermsShareNoDigit(terms, n), expected) << "round " << round;
  }
  // Both answers must have been met often.
  EXPECT_GT(disjoint, 10000);
  EXPECT_LT(disjoint, 190000);
}

TEST(NeighbouringTermsShareNoDigit, EdgeCases) {
  struct Case {
    int32_t terms[3];
    int n;
    bool disjoint;
  };
  const Case cases[] = {
      {{0, 10, 0}, 2, true},     // 0 has no places, and its leading digit 0 is no other's
      {{0, 0, 0}, 2, false},     // equal
      {{10, 20, 0}, 2, false},   // the same units digit
      {{123, 9, 0}, 2, true},    // the short term's one place differs
      {{4321, 1, 0}, 2, false},  // the same units digit
      {{12, 34, 56}, 3, true},      {{12, 34, 15}, 3, true},  // leading digits equal two apart
      {{-12, 12, 0}, 2, false},  // a negative term: the same leading digit
      {{12345, 67890, 0}, 2, true}, {{12345, 62890, 0}, 2, false},
      {{5, 0, 0}, 1, true},         {{5, 0, 0}, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NeighbouringTermsShareNoDigit(c.terms, c.n), c.disjoint)
        << c.terms[0] << " " << c.terms[1] << " " << c.terms[2] << " n " << c.n;
  }
}

}  // namespace
}  // namespace tovak
