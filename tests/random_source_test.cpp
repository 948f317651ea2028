#include "frame/random_source.h"

#include <gtest/gtest.h>

#include "frame/generator_state.h"
#include "sheet_helpers.h"

namespace tovak {
namespace {

TEST(RandomSource, ReferenceVectorForSeed42) {
  RandomSource r;
  r.Seed(42);
  const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                               0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t e : expected) EXPECT_EQ(r.Next32(), e);
  EXPECT_EQ(r.draws(), 6u);
}

TEST(RandomSource, DrawIsNonNegativeHalfOfNext32) {
  RandomSource a, b;
  a.Seed(7);
  b.Seed(7);
  for (int i = 0; i < 1000; ++i) {
    const int32_t d = a.Draw();
    EXPECT_GE(d, 0);
    EXPECT_EQ(static_cast<uint32_t>(d), b.Next32() >> 1);
  }
}

// A call's seed is a signed int; the source is seeded with the unsigned
// value of its bits, so every seed from -2^31 to 2^31 - 1 names a sheet.
TEST(RandomSource, NegativeSeedIsTakenAsUnsigned) {
  struct Case {
    int32_t seed;
    uint32_t stands_for;
  };
  for (const Case c : {Case{-1, 0xffffffffu}, Case{-2147483647 - 1, 0x80000000u},
                       Case{2147483647, 0x7fffffffu}, Case{-2, 0xfffffffeu}}) {
    GeneratorState state{};
    InitGenerator(state, c.seed, testing::StillClock());
    RandomSource expected;
    expected.Seed(c.stands_for);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(state.random.Next32(), expected.Next32()) << c.seed;
  }
}

}  // namespace
}  // namespace tovak
