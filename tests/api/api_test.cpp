// The library through its public interface only, as a host calls it.
#include <gtest/gtest.h>
#include <tovak/tovak.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "cheap_seeds.h"
#include "record_checks.h"

namespace {

using tovak::testing::AllZero;
using tovak::testing::CheapSeeds;
using tovak::testing::RecordFaults;
using tovak::testing::TextOfRecord;
using tovak::testing::TextTailFaults;

// The fill makes a skipped byte show up as 0xAB where a check expects zero, instead of passing by
// luck on a clean stack.
Worksheet Sheet(int level, int seed) {
  Worksheet w;
  std::memset(&w, 0xAB, sizeof w);  // every byte must be written
  GetLevelWithSeed(&w, level, seed);
  return w;
}

// The returned string ends at the first NUL, so the bytes behind it are covered only by the tail
// check made here.
std::string Text(int level, int seed) {
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  std::memset(buffer, 'x', sizeof buffer);
  GetLevelToStringWithSeed(level, buffer, seed);
  EXPECT_EQ(TextTailFaults(buffer, sizeof buffer), "") << "level " << level << " seed " << seed;
  return buffer;
}

TEST(Api, TextHoldsTheFieldsOfTheRecord) {
  for (int level = 1; level <= 10; ++level) {
    // Seed 0 is left out because it stands for the clock, which would let the two calls differ.
    for (int seed : {1, 77, -5}) {
      EXPECT_EQ(Text(level, seed), TextOfRecord(Sheet(level, seed)))
          << "level " << level << " seed " << seed;
    }
  }
}

TEST(Api, UnwrittenBytesAreZero) {
  for (int level = 1; level <= 10; ++level) {
    for (int seed : {3, 4}) {
      EXPECT_EQ(RecordFaults(Sheet(level, seed), level), "")
          << "level " << level << " seed " << seed;
    }
  }
}

TEST(Api, LevelsSevenToTenHaveNoProductArea) {
  for (int level = 7; level <= 10; ++level) {
    const Worksheet w = Sheet(level, 11);
    EXPECT_EQ(w.product_count, 0);
    EXPECT_EQ(w.quotient_count, 0);
    // Covers the last 672 bytes of the record, so leftovers are caught even where the counts say
    // 0.
    EXPECT_TRUE(AllZero(reinterpret_cast<const char*>(&w) + 1376, 2048 - 1376)) << level;
  }
}

TEST(Api, LevelOutsideOneToTenGivesLevelOne) {
  // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
  // an int and would give the list mixed types.
  for (int level : {0, -3, 11, 1000, -2147483647 - 1}) {
    const Worksheet w = Sheet(level, 8);
    EXPECT_EQ(w.level, 1) << level;
    EXPECT_EQ(w.chain_count, 10);
    EXPECT_EQ(w.product_count, 10);
    EXPECT_EQ(w.quotient_count, 10);
    // The cast binds the temporary sheet to a reference so its address can be taken; it lives
    // until the comparison is done.
    EXPECT_EQ(std::memcmp(&w, &(const Worksheet&)Sheet(1, 8), sizeof w), 0) << level;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(Text(level, 8).rfind("1#", 0), 0u);
  }
}

// Sixteen threads make every level at once, records and texts, and each
// result must equal the one made alone. Run under ThreadSanitizer in CI.
TEST(Api, SameSeedSameBytesAlsoFromManyThreads) {
  struct Job {
    int level, seed;
    Worksheet expected;
  };
  std::vector<Job> jobs;
  for (int level = 1; level <= 10; ++level) {
    for (int seed : CheapSeeds(level)) jobs.push_back({level, seed, Sheet(level, seed)});
  }
  // Repeats each job on one thread first, so that a later mismatch points to the threads and not
  // to a result that varies by itself.
  for (const Job& j : jobs) {
    const Worksheet again = Sheet(j.level, j.seed);
    ASSERT_EQ(std::memcmp(&again, &j.expected, sizeof again), 0) << j.level << "/" << j.seed;
  }
  constexpr int kThreads = 16;
  constexpr int kRounds = 3;
  // Each thread counts in its own element, so no lock is needed, and the counts are read only
  // after the joins.
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread starts at another job, so different levels overlap.
      for (size_t i = 0; i < kRounds * jobs.size(); ++i) {
        // The index wraps around, so every thread still visits each job three times, whatever its
        // start: thread 2 begins 14 jobs in.
        const Job& j = jobs[(i + static_cast<size_t>(t) * 7) % jobs.size()];
        const Worksheet w = Sheet(j.level, j.seed);
        if (std::memcmp(&w, &j.expected, sizeof w) != 0) ++mismatches[t];
        if (Text(j.level, j.seed) != TextOfRecord(j.expected)) ++mismatches[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

TEST(Api, HostRandSequenceIsUntouched) {
  std::srand(1234);
  const int first = std::rand();
  // Rewinds the host's generator. If the library drew from it or reseeded it, the next value would
  // no longer be the first one.
  std::srand(1234);
  Sheet(10, 3);
  Text(10, 3);
  EXPECT_EQ(std::rand(), first);
}

TEST(Api, NullDestinationIsLeftAlone) {
  EXPECT_EQ(GetLevelWithSeed(nullptr, 10, 5), nullptr);
  EXPECT_EQ(GetLevel(nullptr, 10), nullptr);
  // The text calls return 0 for a null buffer too, so 0 does not prove that a text was written.
  EXPECT_EQ(GetLevelToStringWithSeed(10, nullptr, 5), 0);
  EXPECT_EQ(GetLevelToString(10, nullptr), 0);
}

TEST(Api, ClockSeedIsTheCalendarSecond) {
  // Retried when a second boundary falls between the calls.
  bool same = false;
  for (int tries = 0; tries < 3 && !same; ++tries) {
    Worksheet from_clock;
    GetLevel(&from_clock, 10);
    // Only the low 32 bits of the time are kept, so above 2147483647 seconds the seed becomes
    // negative.
    const Worksheet seeded = Sheet(10, static_cast<int>(static_cast<uint32_t>(std::time(nullptr))));
    same = std::memcmp(&from_clock, &seeded, sizeof seeded) == 0;
  }
  EXPECT_TRUE(same);
}

TEST(Api, DistinctSeedsGiveDistinctSheets) {
  EXPECT_NE(Text(10, 1), Text(10, 2));
  // The sign of a seed counts: -1 must not be folded into 1.
  EXPECT_NE(Text(10, 1), Text(10, -1));
}

}  // namespace
