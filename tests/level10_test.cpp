// Every rule a finished level 10 sheet must satisfy, over many seeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

TEST(Level10, FinishedSheetsKeepEveryRule) {
  // The grid lays 1 to 9 three times over its first 27 cells and draws its
  // last three from 1 to 9: a digit appears at least three times, and over
  // many sheets each digit is seen both exactly three times and more often.
  bool seen_three[10] = {};
  bool seen_more[10] = {};
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GeneratorState state;
    Generate(state, 10, seed);
    const Worksheet& w = state.sheet;
    ASSERT_EQ(w.level, 10);
    ASSERT_EQ(w.chain_count, 10);
    ASSERT_EQ(w.product_count, 0);
    ASSERT_EQ(w.quotient_count, 0);
    int64_t terms[10][3];
    int digits[10] = {};
    for (int q = 0; q < 10; ++q) {
      const ChainQuestion& c = w.chains[q];
      ASSERT_EQ(c.term_count, 3);
      int64_t total = 0;
      int negatives = 0;
      for (int t = 0; t < 3; ++t) {
        const ParsedNumber n = ParseNumber(c.terms[t]);
        ASSERT_TRUE(n.ok && n.decimals == 0) << c.terms[t];
        ASSERT_TRUE(n.value != 0 && n.value >= -9 && n.value <= 9);
        terms[q][t] = n.value;
        ++digits[std::llabs(n.value)];
        total += n.value;
        EXPECT_GE(total, 0);
        EXPECT_LT(total, 20);
        negatives += n.value < 0;
      }
      EXPECT_GT(terms[q][0], 0);
      const bool subtraction = q == 3 || q == 4 || q == 8 || q == 9;
      EXPECT_EQ(negatives, subtraction ? 1 : 0) << "question " << q;
      EXPECT_EQ(ParseNumber(c.answer).value, total);
      // Three different magnitudes inside a question.
      EXPECT_NE(std::llabs(terms[q][0]), std::llabs(terms[q][1]));
      EXPECT_NE(std::llabs(terms[q][0]), std::llabs(terms[q][2]));
      EXPECT_NE(std::llabs(terms[q][1]), std::llabs(terms[q][2]));
      if (q > 0) {
        for (int t = 0; t < 3; ++t) {
          EXPECT_NE(std::llabs(terms[q][t]), std::llabs(terms[q - 1][t])) << "question " << q;
        }
      }
    }
    for (int d = 1; d <= 9; ++d) {
      EXPECT_GE(digits[d], 3) << "digit " << d;
      seen_three[d] = seen_three[d] || digits[d] == 3;
      seen_more[d] = seen_more[d] || digits[d] > 3;
    }
  }
  for (int d = 1; d <= 9; ++d) {
    EXPECT_TRUE(seen_three[d]) << "digit " << d << " is never laid exactly three times";
    EXPECT_TRUE(seen_more[d]) << "digit " << d << " is never a random cell's";
  }
}

TEST(Level10, EncodedTextHasTenGroupsOfFourFields) {
  GeneratorState state;
  Generate(state, 10, 12);
  const std::string text = Encode(state);
  ASSERT_EQ(text.rfind("10#", 0), 0u);
  ASSERT_EQ(text.back(), '#');
  const auto groups = Split(text, '#');
  ASSERT_EQ(groups.size(), 11u);
  for (size_t g = 1; g < groups.size(); ++g) EXPECT_EQ(Split(groups[g], '@').size(), 4u);
}

}  // namespace
}  // namespace tovak::testing
