// The width pattern tables and the pick of ten patterns.
#include "chains/width_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace tovak::testing {
namespace {

// Every distinct arrangement of `widths` with no neighbouring 2s or 3s.
std::set<std::string> Arrangements(std::string widths) {
  std::set<std::string> result;
  // next_permutation climbs in order and stops after the last arrangement, so it visits all of
  // them, each once, only from the sorted start.
  std::sort(widths.begin(), widths.end());
  do {
    bool apart = true;
    for (size_t k = 1; k < widths.size(); ++k) {
      // Equal neighbours are allowed for 1s alone. "22111" has ten arrangements, four of them with
      // the 2s together, which leaves the six expected at level 8.
      if (widths[k] == widths[k - 1] && widths[k] != '1') apart = false;
    }
    if (apart) result.insert(widths);
  } while (std::next_permutation(widths.begin(), widths.end()));
  return result;
}

TEST(WidthPatterns, EachTableHoldsExactlyTheArrangementsOfItsWidths) {
  struct Case {
    int level;
    const char* widths;
    size_t size;
  };
  for (const Case& c : {Case{5, "3322211", 48}, Case{6, "3222111", 40}, Case{7, "322111", 40},
                        Case{8, "22111", 6}, Case{9, "2111", 4}}) {
    const auto table = PatternsOf(c.level).patterns;
    const std::set<std::string> listed(table.begin(), table.end());
    EXPECT_EQ(table.size(), c.size) << "level " << c.level;
    // The set drops duplicates, so a smaller set means a repeated pattern.
    EXPECT_EQ(listed.size(), table.size()) << "level " << c.level << " repeats a pattern";
    EXPECT_EQ(listed, Arrangements(c.widths)) << "level " << c.level;
  }
}

TEST(WidthPatterns, PicksStayInTheTableAndNeverRepeatTheChainBefore) {
  // The table sizes of levels 5 to 9; levels 6 and 7 share 40.
  for (int size : {4, 6, 40, 48}) {
    int seen_two_apart = 0;
    std::set<int> values;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      RandomSource random;
      random.Seed(seed);
      int picks[kSectionQuestions];
      DrawPatternPicks(random, size, picks);
      for (int q = 0; q < kSectionQuestions; ++q) {
        ASSERT_GE(picks[q], 0);
        ASSERT_LT(picks[q], size);
        values.insert(picks[q]);
        if (q > 0) {
          ASSERT_NE(picks[q], picks[q - 1]) << "seed " << seed << " chain " << q;
        }
        // Adds 1 when a pick equals the one two places back, as in 3, 0, 3.
        if (q > 1) seen_two_apart += picks[q] == picks[q - 2];
      }
    }
    // With every pick already known to be in range, this many distinct values means each index was
    // drawn at least once.
    EXPECT_EQ(values.size(), static_cast<size_t>(size));
    // Only direct neighbours are kept apart.
    EXPECT_GT(seen_two_apart, 0) << size;
  }
}

TEST(WidthPatterns, ShapePicksAreThePicksReadAndTakeTheSameDraws) {
  for (int level : {5, 6, 7, 8, 9}) {
    const auto shapes = PatternsOf(level).shapes;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      RandomSource by_index;
      RandomSource by_shape;
      by_index.Seed(seed);
      by_shape.Seed(seed);
      int picks[kSectionQuestions];
      const TermShape* picked[kSectionQuestions];
      DrawPatternPicks(by_index, static_cast<int>(shapes.size()), picks);
      DrawPatternShapes(by_shape, shapes, picked);
      for (int q = 0; q < kSectionQuestions; ++q) {
        ASSERT_EQ(picked[q], &shapes[static_cast<size_t>(picks[q])])
            << "level " << level << " seed " << seed << " chain " << q;
      }
      ASSERT_EQ(by_shape.draws(), by_index.draws()) << "level " << level << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tovak::testing
