// The library through its public interface only, as a host calls it.
#include <gtest/gtest.h>
#include <tovak/tovak.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "quick_seeds.h"

namespace {

Worksheet Sheet(int level, int seed) {
  Worksheet w;
  std::memset(&w, 0xAB, sizeof w);  // every byte must be written
  GetLevelWithSeed(&w, level, seed);
  return w;
}

std::string Text(int level, int seed) {
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  std::memset(buffer, 'x', sizeof buffer);
  GetLevelToStringWithSeed(level, buffer, seed);
  for (size_t i = std::strlen(buffer); i < sizeof buffer; ++i) {
    EXPECT_EQ(buffer[i], '\0') << "level " << level << " seed " << seed << " char " << i;
  }
  return buffer;
}

// The text a reader rebuilds from the record, field by field.
std::string TextOfRecord(const Worksheet& w) {
  std::string t = std::to_string(w.level) + "#";
  for (int c = 0; c < w.chain_count; ++c) {
    for (int k = 0; k < w.chains[c].term_count; ++k) t += std::string(w.chains[c].terms[k]) + "@";
    t += std::string(w.chains[c].answer) + "#";
  }
  for (int p = 0; p < w.product_count; ++p) {
    const ProductQuestion& q = w.products[p];
    t += std::string(q.multiplicand) + "@" + q.multiplier + "@" + q.product + "#";
  }
  for (int p = 0; p < w.quotient_count; ++p) {
    const QuotientQuestion& q = w.quotients[p];
    t += std::string(q.dividend) + "@" + q.divisor + "@" + q.quotient + "#";
  }
  return t;
}

void ExpectZeroAfterText(const char (&field)[TOVAK_NUMBER_TEXT_SIZE], const char* what) {
  const size_t n = strnlen(field, sizeof field);
  ASSERT_LT(n, sizeof field) << what << " is not terminated";
  for (size_t i = n; i < sizeof field; ++i) EXPECT_EQ(field[i], '\0') << what << " byte " << i;
}

bool AllZero(const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) {
    if (b[i] != 0) return false;
  }
  return true;
}

TEST(Api, TextHoldsTheFieldsOfTheRecord) {
  for (int level = 1; level <= 10; ++level) {
    for (int seed : {1, 77, -5}) {
      EXPECT_EQ(Text(level, seed), TextOfRecord(Sheet(level, seed)))
          << "level " << level << " seed " << seed;
    }
  }
}

TEST(Api, UnwrittenBytesAreZero) {
  for (int level = 1; level <= 10; ++level) {
    for (int seed : {3, 4}) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      const Worksheet w = Sheet(level, seed);
      EXPECT_EQ(w.level, level);
      EXPECT_TRUE(AllZero(w.reserved, sizeof w.reserved));
      for (int c = 0; c < TOVAK_MAX_CHAINS; ++c) {
        const ChainQuestion& q = w.chains[c];
        EXPECT_TRUE(AllZero(q.reserved, sizeof q.reserved));
        const int used = c < w.chain_count ? q.term_count : 0;
        for (int k = 0; k < TOVAK_MAX_TERMS; ++k) {
          if (k < used) {
            ExpectZeroAfterText(q.terms[k], "term");
          } else {
            EXPECT_TRUE(AllZero(q.terms[k], sizeof q.terms[k])) << "chain " << c << " slot " << k;
          }
        }
        ExpectZeroAfterText(q.answer, "answer");
      }
      for (int p = 0; p < TOVAK_MAX_PRODUCTS; ++p) {
        if (p < w.product_count) {
          ExpectZeroAfterText(w.products[p].multiplicand, "multiplicand");
          ExpectZeroAfterText(w.products[p].multiplier, "multiplier");
          ExpectZeroAfterText(w.products[p].product, "product");
        } else {
          EXPECT_TRUE(AllZero(&w.products[p], sizeof w.products[p]));
        }
      }
      for (int p = 0; p < TOVAK_MAX_QUOTIENTS; ++p) {
        if (p < w.quotient_count) {
          ExpectZeroAfterText(w.quotients[p].dividend, "dividend");
          ExpectZeroAfterText(w.quotients[p].divisor, "divisor");
          ExpectZeroAfterText(w.quotients[p].quotient, "quotient");
        } else {
          EXPECT_TRUE(AllZero(&w.quotients[p], sizeof w.quotients[p]));
        }
      }
    }
  }
}

TEST(Api, LevelsSevenToTenHaveNoProductArea) {
  for (int level = 7; level <= 10; ++level) {
    const Worksheet w = Sheet(level, 11);
    EXPECT_EQ(w.product_count, 0);
    EXPECT_EQ(w.quotient_count, 0);
    EXPECT_TRUE(AllZero(reinterpret_cast<const char*>(&w) + 1376, 2048 - 1376)) << level;
  }
}

TEST(Api, LevelOutsideOneToTenGivesLevelOne) {
  for (int level : {0, -3, 11, 1000, -2147483647 - 1}) {
    const Worksheet w = Sheet(level, 8);
    EXPECT_EQ(w.level, 1) << level;
    EXPECT_EQ(w.chain_count, 10);
    EXPECT_EQ(w.product_count, 10);
    EXPECT_EQ(w.quotient_count, 10);
    EXPECT_EQ(std::memcmp(&w, &(const Worksheet&)Sheet(1, 8), sizeof w), 0) << level;
    EXPECT_EQ(Text(level, 8).rfind("1#", 0), 0u);
  }
}

TEST(Api, SameSeedSameBytesAlsoFromManyThreads) {
  struct Job {
    int level, seed;
    Worksheet expected;
  };
  std::vector<Job> jobs;
  for (int level = 1; level <= 10; ++level) {
    // Quick seeds, so the threads finish soon.
    for (int k = 0; k < 4; ++k) {
      const int seed = tovak_test_seeds::kQuickSeeds[level - 1][k];
      jobs.push_back({level, seed, Sheet(level, seed)});
    }
  }
  for (const Job& j : jobs) {
    const Worksheet again = Sheet(j.level, j.seed);
    ASSERT_EQ(std::memcmp(&again, &j.expected, sizeof again), 0) << j.level << "/" << j.seed;
  }
  std::vector<int> mismatches(8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (size_t i = 0; i < jobs.size(); ++i) {
        const Job& j = jobs[(i + static_cast<size_t>(t) * 5) % jobs.size()];
        const Worksheet w = Sheet(j.level, j.seed);
        if (std::memcmp(&w, &j.expected, sizeof w) != 0) ++mismatches[t];
        if (Text(j.level, j.seed) != TextOfRecord(j.expected)) ++mismatches[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

TEST(Api, HostRandSequenceIsUntouched) {
  std::srand(1234);
  const int first = std::rand();
  std::srand(1234);
  Sheet(10, 3);
  Text(10, 3);
  EXPECT_EQ(std::rand(), first);
}

TEST(Api, NullDestinationIsLeftAlone) {
  EXPECT_EQ(GetLevelWithSeed(nullptr, 10, 5), nullptr);
  EXPECT_EQ(GetLevel(nullptr, 10), nullptr);
  EXPECT_EQ(GetLevelToStringWithSeed(10, nullptr, 5), 0);
  EXPECT_EQ(GetLevelToString(10, nullptr), 0);
}

TEST(Api, ClockSeedIsTheCalendarSecond) {
  // Retried when a second boundary falls between the calls.
  bool same = false;
  for (int tries = 0; tries < 3 && !same; ++tries) {
    Worksheet from_clock;
    GetLevel(&from_clock, 10);
    const Worksheet seeded =
        Sheet(10, static_cast<int>(static_cast<uint32_t>(std::time(nullptr))));
    same = std::memcmp(&from_clock, &seeded, sizeof seeded) == 0;
  }
  EXPECT_TRUE(same);
}

TEST(Api, DistinctSeedsGiveDistinctSheets) {
  EXPECT_NE(Text(10, 1), Text(10, 2));
  EXPECT_NE(Text(10, 1), Text(10, -1));
}

}  // namespace
