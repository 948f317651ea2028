// Every golden sheet reproduced byte for byte, with the same number of draws.
#include <gtest/gtest.h>

#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

class GoldenSheet : public ::testing::TestWithParam<int> {};

TEST_P(GoldenSheet, MatchesTextAndDraws) {
  const int level = GetParam();
  for (int seed : GoldenSeeds(level)) {
    GeneratorState state;
    Generate(state, level, seed);
    EXPECT_EQ(Encode(state), GoldenText(level, seed)) << "level " << level << " seed " << seed;
    EXPECT_EQ(state.random.draws(), GoldenDraws(level, seed))
        << "level " << level << " seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenSheet, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tovak::testing
