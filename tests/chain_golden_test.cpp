// The chain section of levels 1 to 4 reproduces the chain groups of the
// golden sheets byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

constexpr int kChainGroups = 10;

// The level field and the ten chain groups, each with its closing "#".
std::string ChainPart(const std::string& text) {
  std::size_t end = 0;
  for (int g = 0; g <= kChainGroups; ++g) {
    end = text.find('#', end);
    if (end == std::string::npos) return text;
    ++end;
  }
  return text.substr(0, end);
}

class GoldenChains : public ::testing::TestWithParam<int> {};

TEST_P(GoldenChains, ChainGroupsMatch) {
  const int level = GetParam();
  const std::vector<int> seeds = GoldenSeeds(level);
  ASSERT_FALSE(seeds.empty());
  for (int seed : seeds) {
    const std::string golden = GoldenText(level, seed);
    ASSERT_FALSE(golden.empty()) << "level " << level << " seed " << seed;
    GeneratorState state;
    Generate(state, level, seed, StillClock());
    EXPECT_EQ(ChainPart(Encode(state)), ChainPart(golden)) << "level " << level << " seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(ChainLevels, GoldenChains, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tovak::testing
