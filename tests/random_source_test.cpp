#include "frame/random_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/generator_state.h"
#include "frame/random_blocks.h"
#include "random_test_values.h"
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

// The count is worked out from the states, not kept: it must equal the
// values taken, across the powers of two where its bits change.
TEST(RandomSource, DrawsCountsEveryValueTaken) {
  RandomSource r;
  r.Seed(3);
  uint64_t taken = 0;
  for (const uint64_t upto :
       {0ull, 1ull, 2ull, 3ull, 4ull, 255ull, 256ull, 257ull, 65535ull, 65536ull, 1000003ull}) {
    while (taken < upto) {
      r.Next32();
      ++taken;
    }
    EXPECT_EQ(r.draws(), upto);
  }
  RandomSource unseeded;
  EXPECT_EQ(unseeded.draws(), 0u);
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

// The fast reduction must equal Draw() % bound for every draw. Exhaustive
// over all 2^31 draws is too slow for a test (it was run once for the bounds
// the rules use); here every bound up to 300 and a spread of large ones, each
// at the draws where an error would first show: around every multiple of the
// bound near 0 and near 2^31, and a stretch of random draws.
TEST(DrawBound, RemainderEqualsModuloAtEveryEdge) {
  std::vector<int32_t> bounds;
  for (int32_t b = 1; b <= 300; ++b) bounds.push_back(b);
  for (int32_t b : {511, 512, 513, 1000, 4095, 65535, 65537, 1 << 20, (1 << 30) - 1, 1 << 30,
                    (1 << 30) + 3, 2147483646, 2147483647}) {
    bounds.push_back(b);
  }
  RandomSource random;
  random.Seed(3);
  for (int32_t b : bounds) {
    const DrawBound bound(b);
    ASSERT_EQ(bound.bound(), b);
    for (const int32_t draw : DrawsAtBoundEdges(b, random)) {
      ASSERT_EQ(bound.Remainder(draw), draw % b) << draw << " % " << b;
    }
  }
}

// Loops that make no draw may still construct their bound from a zero size.
TEST(DrawBound, ZeroBoundConstructsWithoutDividing) {
  const DrawBound none(0);
  EXPECT_EQ(none.bound(), 0);
}

TEST(DrawBound, BelowDrawsTheSameAsThePlainModulo) {
  RandomSource a, b;
  a.Seed(11);
  b.Seed(11);
  const DrawBound seventy(70);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(a.Below(seventy), b.Below(70));
  EXPECT_EQ(a.draws(), b.draws());
}

// A conditional draw is the plain draw when taken and no draw at all when
// not: the sequence and the count go on as if it had not been asked for.
TEST(RandomSource, BelowIfDrawsOnlyWhenTaken) {
  RandomSource conditional, plain;
  conditional.Seed(21);
  plain.Seed(21);
  for (int i = 0; i < 1000; ++i) {
    const bool take = (i * 7919) % 3 == 0;
    const int32_t value = conditional.BelowIf(take, 3);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 3);
    if (take) {
      EXPECT_EQ(value, plain.Below(3)) << i;
    }
    ASSERT_EQ(conditional.draws(), plain.draws()) << i;
  }
  EXPECT_EQ(conditional.Next32(), plain.Next32());
}

// Two values from one look run on with the single steps, mixed in any
// order: the values are the serial generator's and the count counts those
// taken, a look ahead taking none until told how many.
TEST(RandomSource, PairsGiveTheSerialValues) {
  for (const uint32_t seed : {0u, 42u, 0xffffffffu}) {
    RandomSource r;
    r.Seed(seed);
    const std::vector<uint32_t> serial = SerialValues(RandomSource::Seeded(seed), 3000);
    std::vector<uint32_t> got;
    for (int i = 0; got.size() + 2 <= serial.size(); ++i) {
      const int way = (i * 7919) % 4;
      if (way == 0) {
        got.push_back(r.Next32());
      } else if (way == 1) {
        const ValuePair pair = r.NextTwo();
        got.push_back(pair.first);
        got.push_back(pair.second);
      } else {
        const ValuePair ahead = r.AheadTwo();
        ASSERT_EQ(r.draws(), got.size());
        got.push_back(ahead.first);
        if (way == 3) got.push_back(ahead.second);
        r.Take(way - 1);
      }
      ASSERT_EQ(r.draws(), got.size()) << seed << " at " << i;
    }
    ASSERT_GE(got.size() + 1, serial.size());
    const std::vector<uint32_t> expected(serial.begin(),
                                         serial.begin() + static_cast<std::ptrdiff_t>(got.size()));
    EXPECT_EQ(got, expected) << seed;
  }
}

// The values come in blocks; whichever way a block is made, it must hold the
// serial generator's values, and the values, the count and a copy must run
// on across the blocks' edges as if there were none.
TEST(RandomBlocks, BothFillsGiveTheSerialValues) {
  for (const uint64_t state :
       {uint64_t{0}, uint64_t{1}, uint64_t{0x853c49e6748fea9bULL}, ~uint64_t{0}}) {
    const std::vector<uint32_t> serial = SerialValues(state, kRandomBlock);
    std::vector<uint32_t> lanes(kRandomBlock);
    FillBlockInLanes(state, lanes.data());
    EXPECT_EQ(lanes, serial);
    // Every vector fill up to the widest this processor runs.
    for (const VectorFill fill : {VectorFill::k256, VectorFill::k512}) {
      if (static_cast<int>(fill) > static_cast<int>(BestVectorFill())) continue;
      std::vector<uint32_t> vector(kRandomBlock);
      ASSERT_TRUE(FillBlockInVector(fill, state, vector.data()));
      EXPECT_EQ(vector, serial);
    }
  }
}

}  // namespace
}  // namespace tovak
