#include "frame/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "frame/generator_state.h"

namespace tovak {
namespace {

// A host that records time(NULL) as the seed of a seed-0 call must see the
// very second the library took. A finer clock than time()'s reaches the next
// second a little earlier (up to a clock tick), so the two disagree only just
// before a second starts: watch the clock across one such change.
TEST(Clock, SystemClockIsTheSecondsTimeReports) {
  const std::time_t start = std::time(nullptr);
  long samples = 0;
  for (;;) {
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = SystemClock().Now();
    const int64_t after = static_cast<int64_t>(std::time(nullptr));
    ++samples;
    ASSERT_GE(now, before) << "after " << samples << " samples";
    ASSERT_LE(now, after) << "after " << samples << " samples";
    if (before > start) break;
  }
}

int64_t FixedSeconds(void* context) { return *static_cast<int64_t*>(context); }

TEST(Clock, SeedZeroTakesTheLowBitsOfTheClock) {
  int64_t seconds = (int64_t{3} << 32) + 12345;  // high bits are dropped
  GeneratorState from_clock{};
  InitGenerator(from_clock, 0, Clock{&FixedSeconds, &seconds});
  RandomSource expected;
  expected.Seed(12345);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(from_clock.random.Next32(), expected.Next32());
}

}  // namespace
}  // namespace tovak
