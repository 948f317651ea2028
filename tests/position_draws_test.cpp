// The position draws of the chain sections against the plain draw: the same
// value for every draw below every bound they may be given, and the same
// one draw from the source.
#include "chains/position_draws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "random_test_values.h"

namespace tovak {
namespace {

// Every bound up to 300, the bounds around the powers of two and the
// largest allowed, each at the draws where a remainder found from a
// fraction would first go wrong: around the multiples of the bound near 0
// and near 2^31 (where the error term of the fraction is largest), and a
// stretch of random draws. (Every value of 32 bits was checked once for
// the bounds the chain sections use, 1 to 10, 18, 20, 25, 30 and 32.)
TEST(SmallBound, RemainderEqualsModuloAtEveryEdge) {
  std::vector<int32_t> bounds;
  for (int32_t b = 1; b <= 300; ++b) bounds.push_back(b);
  for (int32_t b = 512; b <= SmallBound::kLargest; b *= 2) {
    for (int32_t d = -3; d <= 3; ++d) {
      if (b + d <= SmallBound::kLargest) bounds.push_back(b + d);
    }
  }
  for (int32_t b : {1000, 4095, 10007, 16381}) bounds.push_back(b);
  RandomSource random;
  random.Seed(7);
  for (int32_t b : bounds) {
    const SmallBound bound(b);
    ASSERT_EQ(bound.bound(), b);
    for (const int32_t draw : DrawsAtBoundEdges(b, random)) {
      ASSERT_EQ(bound.Remainder(draw), draw % b) << draw << " % " << b;
      // Both values that make this draw, the low bit set and clear.
      for (uint32_t low : {0u, 1u}) {
        const uint32_t value = static_cast<uint32_t>(draw) << 1 | low;
        ASSERT_EQ(bound.OfValue(value), draw % b) << value << " >> 1 % " << b;
      }
    }
  }
}

// The pools draw below bounds known at compile time, where the remainder is
// folded into constants: it must come out the same there.
TEST(SmallBound, ConstantBoundsAgreeWhenEvaluatedAtCompileTime) {
  static_assert(SmallBound(30).Remainder(2147483647) == 2147483647 % 30);
  static_assert(SmallBound(18).Remainder(2147483646) == 2147483646 % 18);
  static_assert(SmallBound(25).Remainder(1234567890) == 1234567890 % 25);
  static_assert(SmallBound(1).Remainder(2147483647) == 0);
  static_assert(SmallBound(SmallBound::kLargest).Remainder(2147483647) ==
                2147483647 % SmallBound::kLargest);
  SUCCEED();
}

TEST(SmallBound, ZeroBoundConstructsWithoutDividing) {
  const SmallBound none(0);
  EXPECT_EQ(none.bound(), 0);
}

TEST(PositionBelow, DrawsTheSameAsBelow) {
  RandomSource a, b;
  a.Seed(13);
  b.Seed(13);
  for (int32_t bound : {1, 5, 9, 10, 18, 20, 25, 30, 97}) {
    const SmallBound small(bound);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(PositionBelow(a, small), b.Below(bound)) << bound;
  }
  EXPECT_EQ(a.draws(), b.draws());
}

}  // namespace
}  // namespace tovak
