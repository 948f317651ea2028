// The random source whose values come in blocks, built with the generators'
// block build: looks ahead, takes, and copies across the blocks' edges.
#include <gtest/gtest.h>

#include <vector>

#include "frame/random_source.h"
#include "random_test_values.h"

static_assert(tovak::RandomSource::kInBlocks, "built with the block build's definitions");

namespace tovak {
namespace {

TEST(RandomBlocks, ValuesCountsAndCopiesRunAcrossBlockEdges) {
  RandomSource r;
  r.Seed(5);
  // Seeding steps from 0, adds the seed and steps again.
  const int n = 5 * RandomSource::kBlock + 3;
  const std::vector<uint32_t> serial =
      SerialValues(RandomSource::Step(RandomSource::Step(0) + 5), n);
  const int copied_at = 2 * RandomSource::kBlock - 2;
  RandomSource copy;
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(r.Next32(), serial[static_cast<std::size_t>(i)]) << i;
    ASSERT_EQ(r.draws(), static_cast<uint64_t>(i) + 1);
    if (i == copied_at) copy = r;
  }
  for (int i = copied_at + 1; i < n; ++i) {
    ASSERT_EQ(copy.Next32(), serial[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(copy.draws(), static_cast<uint64_t>(n));
}

// Looking ahead never takes a value: whatever mix of looks, takes and plain
// draws a loop makes, across refills that keep the values looked at but not
// taken, the values and the count are the serial ones.
TEST(RandomBlocks, LookingAheadTakesOnlyWhatIsTaken) {
  RandomSource r;
  r.Seed(9);
  const int n = 3 * RandomSource::kBlock;
  const std::vector<uint32_t> serial =
      SerialValues(RandomSource::Step(RandomSource::Step(0) + 9), n + RandomSource::kMaxAhead);
  RandomSource choices;
  choices.Seed(77);
  std::size_t at = 0;
  while (at < static_cast<std::size_t>(n)) {
    const int look = 1 + choices.Below(RandomSource::kMaxAhead);
    const uint32_t* ahead = r.Ahead(look);
    for (int k = 0; k < look; ++k) ASSERT_EQ(ahead[k], serial[at + static_cast<std::size_t>(k)]);
    const auto take = static_cast<std::size_t>(choices.Below(look + 1));
    r.Take(take);
    at += take;
    ASSERT_EQ(r.draws(), at);
    if (choices.Below(4) == 0) {
      ASSERT_EQ(r.Next32(), serial[at]);
      ++at;
    }
  }
}

}  // namespace
}  // namespace tovak
