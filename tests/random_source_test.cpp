#include "frame/random_source.h"

#include <gtest/gtest.h>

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

TEST(RandomSource, NegativeSeedIsTakenAsUnsigned) {
  RandomSource a, b;
  a.Seed(static_cast<uint32_t>(-1));
  b.Seed(0xffffffffu);
  EXPECT_EQ(a.Next32(), b.Next32());
}

}  // namespace
}  // namespace tovak
