// Rules every finished multiplication and division section must satisfy,
// checked over many seeds with exact integer arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frame/generate_level.h"
#include "product_quotient_checks.h"
#include "products/product_section.h"
#include "products/quotient_section.h"
#include "products/section_plan.h"
#include "sheet_helpers.h"

namespace tovak {
namespace {

// Level 6 sections take thousands of attempts; the others a few.
int SeedsFor(int level) { return level == 6 ? 60 : 200; }

class ProductQuotientSections : public ::testing::TestWithParam<int> {};

TEST_P(ProductQuotientSections, HoldEveryRuleOverManySeeds) {
  const int level = GetParam();
  testing::SectionTally tally;
  for (int32_t seed = 1; seed <= SeedsFor(level); ++seed) {
    GeneratorState state;
    InitGenerator(state, seed, testing::StillClock());
    // A header that says otherwise must be overwritten.
    state.sheet.product_count = 3;
    state.sheet.quotient_count = 0;
    const DecimalPositions positions = BuildProductSection(state, level);
    BuildQuotientSection(state, level, positions);
    SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
    testing::ExpectProductQuotientSections(state.sheet, level, tally);
    testing::ExpectPaddedSectionTexts(state.sheet);
    if (level <= 4) {
      EXPECT_EQ(positions.round_down, tally.last_down);
      EXPECT_EQ(positions.round_up, tally.last_up);
    }
    if (::testing::Test::HasFailure()) break;
  }
  if (level <= 4) {
    // The relocation passes leave the decimal questions anywhere.
    EXPECT_EQ(tally.down_positions.size(), 10u);
    EXPECT_EQ(tally.up_positions.size(), 10u);
  }
  if (level >= 2 && level <= 4) {
    // Divisor 2 does occur, so its absence at decimal positions means something.
    EXPECT_GT(tally.whole_divisor_two, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ProductQuotientSections, ::testing::Range(1, 7),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The generators run both sections at levels 1 to 6 and neither at 7 to 10.
TEST(LevelGenerators, RunBothSectionsAtLevelsOneToSix) {
  for (int level = 1; level <= 10; ++level) {
    GeneratorState state;
    testing::Generate(state, level, 1);
    const int expected = level <= 6 ? 10 : 0;
    EXPECT_EQ(state.sheet.product_count, expected) << "level " << level;
    EXPECT_EQ(state.sheet.quotient_count, expected) << "level " << level;
    if (level > 6) {
      const auto* area = reinterpret_cast<const unsigned char*>(state.sheet.products);
      EXPECT_TRUE(std::all_of(area, area + 600, [](unsigned char b) { return b == 0; }))
          << "level " << level;
    } else {
      testing::SectionTally tally;
      SCOPED_TRACE("level " + std::to_string(level));
      testing::ExpectProductQuotientSections(state.sheet, level, tally);
    }
  }
}

}  // namespace
}  // namespace tovak
