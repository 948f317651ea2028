// Every rule a finished level 10 sheet must satisfy, over many seeds.
#include <gtest/gtest.h>

#include <string>

#include "level10_checks.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

TEST(Level10, FinishedSheetsKeepEveryRule) {
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GeneratorState state;
    Generate(state, 10, seed);
    ExpectLevel10Sheet(state.sheet);
    if (::testing::Test::HasFailure()) return;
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
