#include "frame/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "frame/generator_state.h"

namespace tovak {
namespace {

TEST(Clock, SystemClockIsCalendarSeconds) {
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const int64_t now = SystemClock().Now();
  const int64_t after = static_cast<int64_t>(std::time(nullptr));
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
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
