// Levels 5 to 7: the patterns that can never carry subtractions, the chain
// groups of the reference sheets, and the bound on the runs of a half.
#include "chains/pattern_halves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chains/width_patterns.h"
#include "frame/generate_level.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

// Whether some values of the given widths with pairwise different leading
// digits keep every running total in [0, limit) when the terms of `minus`
// are subtracted. The totals reachable after a term form an interval, so the
// search walks leading digits only.
bool CanStayWithin(const std::string& widths, const std::vector<bool>& minus, int64_t limit,
                   size_t k = 0, unsigned used = 0, int64_t lo = 0, int64_t hi = 0) {
  if (k == widths.size()) return true;
  int64_t scale = 1;
  for (int i = 1; i < widths[k] - '0'; ++i) scale *= 10;
  for (int lead = 1; lead <= 9; ++lead) {
    if (used & (1u << lead)) continue;
    const int64_t smallest = lead * scale;
    const int64_t largest = (lead + 1) * scale - 1;
    int64_t next_lo = minus[k] ? lo - largest : lo + smallest;
    int64_t next_hi = minus[k] ? hi - smallest : hi + largest;
    next_lo = std::max<int64_t>(next_lo, 0);
    next_hi = std::min<int64_t>(next_hi, limit - 1);
    if (next_lo <= next_hi &&
        CanStayWithin(widths, minus, limit, k + 1, used | (1u << lead), next_lo, next_hi)) {
      return true;
    }
  }
  return false;
}

// Tries every placement of `count` subtracted terms, none first and no two
// neighbours, starting from position `from`.
bool SomePlacementWorks(const std::string& widths, std::vector<bool>& minus, int count, size_t from,
                        int64_t limit) {
  if (count == 0) return CanStayWithin(widths, minus, limit);
  for (size_t k = from; k < widths.size(); ++k) {
    minus[k] = true;
    const bool works = SomePlacementWorks(widths, minus, count - 1, k + 2, limit);
    minus[k] = false;
    if (works) return true;
  }
  return false;
}

TEST(PatternHalves, HopelessListsAreThePatternsThatCannotCarryTheSubtractions) {
  struct Case {
    int level;
    int subtracted;
  };
  for (const Case& c : {Case{5, 3}, Case{6, 3}, Case{7, 2}}) {
    GeneratorState state;
    InitGenerator(state, 1, StillClock());
    const int64_t limit = state.SettingsOf(c.level).total_limit();
    std::set<std::string> derived;
    for (const char* pattern : PatternsOf(c.level).patterns) {
      const std::string widths = pattern;
      std::vector<bool> minus(widths.size(), false);
      if (!SomePlacementWorks(widths, minus, c.subtracted, 1, limit)) derived.insert(widths);
    }
    const auto listed = PatternsOf(c.level).hopeless;
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), derived) << "level " << c.level;
  }
}

std::vector<std::string> ChainGroups(const std::string& text) {
  std::vector<std::string> groups = Split(text, '#');
  if (groups.size() > 11) groups.resize(11);  // the level field and ten chains
  return groups;
}

// The chain section alone: the level field and the ten chain groups, so that
// a difference in the later sections does not hide whether the chains hold.
TEST(PatternHalves, ChainGroupsOfLevels5And6MatchTheReferenceSheets) {
  for (int level : {5, 6}) {
    const std::vector<int> seeds = GoldenSeeds(level);
    ASSERT_FALSE(seeds.empty());
    for (int seed : seeds) {
      GeneratorState state;
      Generate(state, level, seed);
      EXPECT_EQ(ChainGroups(Encode(state)), ChainGroups(GoldenText(level, seed)))
          << "level " << level << " seed " << seed;
    }
  }
}

TEST(PatternHalves, Level5Seed1648RedrawsItsFirstPicks) {
  // Its first ten picks leave a half with a single pattern that can take
  // subtractions; kept, that half would start again forever.
  RandomSource first;
  first.Seed(1648);
  int picks[kSectionQuestions];
  DrawPatternPicks(first, 48, picks);
  const auto hopeless = PatternsOf(5).hopeless;
  int fewest_usable = 5;
  for (int base : {0, 5}) {
    int usable = 0;
    for (int j = 0; j < 5; ++j) {
      const std::string pattern = kLevel5Patterns[picks[base + j]];
      usable += std::find(hopeless.begin(), hopeless.end(), pattern) == hopeless.end();
    }
    fewest_usable = std::min(fewest_usable, usable);
  }
  ASSERT_LT(fewest_usable, 2);

  GeneratorState state;
  Generate(state, 5, 1648);
  EXPECT_EQ(ChainGroups(Encode(state)), ChainGroups(GoldenText(5, 1648)));
}

TEST(PatternHalves, AHalfOverItsRunBoundStartsTheLevelAgain) {
  for (int level : {5, 6, 7}) {
    int gave_up = 0;
    int started_again = 0;
    for (int seed = 1; seed <= 10; ++seed) {
      GeneratorState bounded;
      InitGenerator(bounded, seed, StillClock());
      bounded.bounds.pattern_half_runs = 1;
      const int first = GenerateLevel(level, bounded);
      ASSERT_TRUE(first == 0 || first == -1);
      if (first == -1) {
        ++gave_up;
        // Giving up leaves the chains unwritten: they are written only once
        // both halves are done.
        EXPECT_EQ(bounded.sheet.chains[0].term_count, 0);
        EXPECT_EQ(bounded.sheet.chains[0].answer[0], '\0');
      }

      // With room for some runs per half the level still completes, through
      // as many fresh starts as it needs.
      GeneratorState retried;
      InitGenerator(retried, seed, StillClock());
      retried.bounds.pattern_half_runs = 300;
      int starts = 1;
      while (GenerateLevel(level, retried) == -1) ++starts;
      GeneratorState free_run;
      Generate(free_run, level, seed);
      if (starts > 1) {
        ++started_again;
        // A fresh start draws new picks and grids: another sheet.
        EXPECT_NE(Encode(retried), Encode(free_run)) << level << " " << seed;
      } else {
        EXPECT_EQ(Encode(retried), Encode(free_run)) << level << " " << seed;
      }
    }
    // A single run per half is rarely enough.
    EXPECT_GT(gave_up, 5) << "level " << level;
    EXPECT_GT(started_again, 0) << "level " << level;
  }
}

}  // namespace
}  // namespace tovak::testing
