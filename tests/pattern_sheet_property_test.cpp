// Every rule a finished level 5 to 9 chain section must satisfy, over many
// seeds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "pattern_sheet_checks.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

struct PatternSeeds {
  int level;
  int first_seed;
  int seeds;
};

// Levels 8 and 9 take far more draws per sheet; their seeds start after
// those of the reference sheets, which the golden test already pins down.
constexpr PatternSeeds kSeeds[] = {
    {5, 1, 150}, {6, 1, 100}, {7, 1, 300}, {8, 21, 15}, {9, 21, 15},
};

void PrintTo(const PatternSeeds& seeds, std::ostream* os) { *os << "level " << seeds.level; }

class PatternSheet : public ::testing::TestWithParam<PatternSeeds> {};

TEST_P(PatternSheet, EverySheetKeepsTheChainRules) {
  const PatternSeeds& c = GetParam();
  for (int seed = c.first_seed; seed < c.first_seed + c.seeds; ++seed) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(seed));
    GeneratorState state;
    Generate(state, c.level, seed);
    ExpectPatternSection(state.sheet, PatternRulesOf(c.level));
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PatternSheet, ::testing::ValuesIn(kSeeds), [](const auto& info) {
  return "Level" + std::to_string(info.param.level);
});

}  // namespace
}  // namespace tovak::testing
