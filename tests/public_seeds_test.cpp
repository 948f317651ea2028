// The exported functions take the seed as a signed int and mean the unsigned
// 32-bit value of its bits. The extremes of the signed range, through the
// shared library, against a state seeded with the unsigned value itself.
#include <gtest/gtest.h>
#include <tovak/tovak.h>

#include <cstring>
#include <string>

#include "frame/generate_level.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

struct SeedCase {
  int seed;
  uint32_t stands_for;
};

constexpr SeedCase kExtremeSeeds[] = {
    {-1, 0xffffffffu}, {-2147483647 - 1, 0x80000000u}, {2147483647, 0x7fffffffu}};

class PublicSeeds : public ::testing::TestWithParam<int> {};

TEST_P(PublicSeeds, SignedSeedsMakeTheSheetOfTheUnsignedSeedTheyStandFor) {
  const int level = GetParam();
  for (const SeedCase& c : kExtremeSeeds) {
    SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(c.seed));
    GeneratorState state{};
    StoreDefaultSettings(state.settings);
    state.random.Seed(c.stands_for);
    GenerateUntilComplete(level, state);

    Worksheet record;
    std::memset(&record, 0xAB, sizeof record);
    ASSERT_EQ(GetLevelWithSeed(&record, level, c.seed), &record);
    EXPECT_EQ(std::memcmp(&record, &state.sheet, sizeof record), 0);

    char text[TOVAK_TEXT_BUFFER_SIZE];
    ASSERT_EQ(GetLevelToStringWithSeed(level, text, c.seed), 0);
    EXPECT_EQ(std::string(text), Encode(state));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PublicSeeds, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tovak::testing
