// Every rule a finished level 10 sheet must satisfy, over many seeds.
#include <gtest/gtest.h>

#include <string>

#include "level10_checks.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

TEST(Level10, FinishedSheetsKeepEveryRule) {
  // The grid lays 1 to 9 three times over its first 27 cells and draws its
  // last three from 1 to 9: over many sheets each digit is seen both exactly
  // three times and more often.
  bool seen_three[10] = {};
  bool seen_more[10] = {};
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GeneratorState state;
    Generate(state, 10, seed);
    ExpectLevel10Sheet(state.sheet);
    if (::testing::Test::HasFailure()) return;
    int digits[10];
    CountLevel10Digits(state.sheet, digits);
    for (int d = 1; d <= 9; ++d) {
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
