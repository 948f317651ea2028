// The chain term generator: fixed pools with known outcomes, and the output
// rules over many random pools.
#include "chains/pattern_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tovak::testing {
namespace {

ChainDigitPool PoolOf(const std::vector<int32_t>& digits) {
  ChainDigitPool pool;
  for (int32_t d : digits) pool.push_back(d);
  return pool;
}

RandomSource Seeded(uint32_t seed) {
  RandomSource random;
  random.Seed(seed);
  return random;
}

TEST(BuildPatternChain, TooFewDistinctDigitsFailsBeforeDrawingLeadingDigits) {
  RandomSource random = Seeded(1);
  ChainDigitPool pool = PoolOf({7, 7, 7, 7});
  ChainTerms out;
  EXPECT_FALSE(BuildPatternChain(random, pool, out, "1111"));
  // One draw for each later occurrence of 7, none after.
  EXPECT_EQ(random.draws(), 3u);
}

TEST(BuildPatternChain, FixedPoolsGiveTheSameOutcomeUnderEverySeed) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    RandomSource random = Seeded(seed);
    ChainDigitPool pool = PoolOf({5, 3, 3});
    ChainTerms out;
    ASSERT_TRUE(BuildPatternChain(random, pool, out, "21")) << seed;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], 53) << seed;
    EXPECT_EQ(out[1], 3) << seed;

    // Whichever term starts with 4 finds no other second digit: six attempts fail.
    ChainDigitPool fours = PoolOf({4, 4, 4, 5});
    EXPECT_FALSE(BuildPatternChain(random, fours, out, "22")) << seed;
  }
}

TEST(BuildPatternChain, WidthOutsideOneToFourFails) {
  for (const char* widths : {"105", "150", "1a2", "2-1", "5"}) {
    RandomSource random = Seeded(5);
    ChainDigitPool pool = PoolOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ChainTerms out;
    EXPECT_FALSE(BuildPatternChain(random, pool, out, widths)) << widths;
  }
}

TEST(BuildPatternChain, OneTermChainThatCannotBeComposedEnds) {
  // The only term needs a second digit other than 1 and there is none: every
  // attempt fails, and with one term there are no starts to exchange.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    RandomSource random = Seeded(seed);
    ChainDigitPool pool = PoolOf({1, 1, 1});
    ChainTerms out;
    EXPECT_FALSE(BuildPatternChain(random, pool, out, "3"));
  }
}

int DigitCount(int32_t term) {
  int count = 1;
  while (term >= 10) {
    term /= 10;
    ++count;
  }
  return count;
}

TEST(BuildPatternChain, EveryComposedChainKeepsTheOutputRules) {
  RandomSource random = Seeded(2024);
  int composed = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const int n = 1 + random.Below(9);
    std::string widths;
    int total = 0;
    for (int k = 0; k < n; ++k) {
      const int w = 1 + random.Below(std::min(4, (30 - total) - (n - k - 1)));
      widths.push_back(static_cast<char>('0' + w));
      total += w;
    }
    ChainDigitPool pool;
    for (int p = 0; p < total; ++p) pool.push_back(random.Below(10));
    std::vector<int32_t> before(pool.begin(), pool.end());

    ChainTerms out;
    if (!BuildPatternChain(random, pool, out, widths.c_str())) continue;
    ++composed;
    ASSERT_EQ(out.size(), static_cast<size_t>(n)) << widths;

    std::string spelled;
    bool lead_seen[10] = {};
    for (int k = 0; k < n; ++k) {
      const std::string text = std::to_string(out[k]);
      ASSERT_EQ(DigitCount(out[k]), widths[k] - '0') << widths << " term " << k;
      const int lead = text[0] - '0';
      ASSERT_NE(lead, 0);
      ASSERT_FALSE(lead_seen[lead]) << widths << " leading digit " << lead;
      lead_seen[lead] = true;
      for (size_t i = 1; i < text.size(); ++i) ASSERT_NE(text[i], text[i - 1]) << out[k];
      spelled += text;
    }
    std::string rearranged;
    for (int32_t d : pool) rearranged.push_back(static_cast<char>('0' + d));
    EXPECT_EQ(spelled, rearranged);
    std::vector<int32_t> after(pool.begin(), pool.end());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
  }
  // The pools must exercise the success path often enough to mean something.
  EXPECT_GT(composed, 2000);
}

}  // namespace
}  // namespace tovak::testing
