/*
 * Pins the settings that InitGenerator lays into a GeneratorState, then shows which of them
 * matter. The first tests compare the stored fields with tables, one block in full and the others
 * through their accessors. The last one generates the same level and seed twice, once with altered
 * settings, and expects equal encoded texts.
 */
#include "frame/level_settings.h"

#include <gtest/gtest.h>

#include "frame/generate_level.h"
#include "sheet_helpers.h"

namespace tovak {
namespace {

TEST(LevelSettings, Level10BlockAfterInit) {
  GeneratorState state{};
  InitGenerator(state, 1);
  const int32_t first[16] = {10, 10, 20, 3, 30, 3, 10, 0, 6, 4, 1, 0, 0, 0, 3, 0};
  const LevelSettings& s = state.SettingsOf(10);
  for (int f = 0; f < LevelSettings::kFieldCount; ++f) {
    // The table holds the first 16 fields; those after it must be 0.
    EXPECT_EQ(s.field[f], f < 16 ? first[f] : 0) << "field " << f;
  }
}

TEST(LevelSettings, ReadFieldsOfEveryLevel) {
  GeneratorState state{};
  InitGenerator(state, 1);
  const int32_t limit[] = {100000000, 100000000, 100000000, 10000, 10000, 1000, 1000, 100, 100, 20};
  const int32_t terms[] = {10, 10, 8, 8, 7, 7, 6, 5, 4, 3};
  for (int level = 1; level <= 10; ++level) {
    const LevelSettings& s = state.SettingsOf(level);
    EXPECT_EQ(s.field[0], level);
    EXPECT_EQ(s.chain_count(), 10);
    EXPECT_EQ(s.total_limit(), limit[level - 1]);
    EXPECT_EQ(s.term_count(), terms[level - 1]);
    EXPECT_EQ(s.product_count(), level <= 6 ? 10 : 0);
    EXPECT_EQ(s.quotient_count(), level <= 6 ? 10 : 0);
    // The digits of one chain, and ten times that.
    EXPECT_EQ(s.field[4], 10 * s.field[3]);
  }
  // Fields without a default stay zero (levels 7 to 10 have no products).
  for (int level = 7; level <= 10; ++level) {
    for (int f = 16; f < LevelSettings::kFieldCount; ++f) {
      // The quotient count is left out because the loop above has already checked it through its
      // accessor.
      if (f != LevelSettings::kQuotientCount) {
        EXPECT_EQ(state.SettingsOf(level).field[f], 0);
      }
    }
  }
}

TEST(LevelSettings, FieldsNotReadChangeNoWorksheet) {
  for (int level : {3, 6, 8, 10}) {
    GeneratorState plain;
    testing::Generate(plain, level, 5);
    GeneratorState changed{};
    InitGenerator(changed, 5, testing::StillClock());
    for (int f = 0; f < LevelSettings::kFieldCount; ++f) {
      const bool read = f == LevelSettings::kChainCount || f == LevelSettings::kTotalLimit ||
                        f == LevelSettings::kTermCount || f == LevelSettings::kProductCount ||
                        f == LevelSettings::kQuotientCount;
      // The order matters: InitGenerator fills the settings, so the change comes after it and
      // before generation. If generation came to depend on one of these fields, 12345 in it should
      // make the texts differ.
      if (!read) changed.settings[level - 1].field[f] = 12345;
    }
    GenerateUntilComplete(level, changed);
    EXPECT_EQ(testing::Encode(plain), testing::Encode(changed)) << "level " << level;
  }
}

}  // namespace
}  // namespace tovak
