/*
 * Pairs each level's pattern table with its hopeless patterns, and draws which table index every
 * chain uses.
 */
#include "chains/width_patterns.h"

namespace tovak {

namespace {

constexpr const char* kLevel5Hopeless[] = {"1232123", "1212323", "1232321", "1231232", "1232312"};
constexpr const char* kLevel6Hopeless[] = {"1231212"};

}  // namespace

// The tables are function statics, so the returned reference stays valid after the call.
const LevelPatterns& PatternsOf(int level) {
  static const LevelPatterns kLevel5 = {kLevel5Patterns, kLevel5Hopeless};
  static const LevelPatterns kLevel6 = {kLevel6Patterns, kLevel6Hopeless};
  static const LevelPatterns kLevel7 = {kLevel7Patterns, {}};
  static const LevelPatterns kLevel8 = {kLevel8Patterns, {}};
  static const LevelPatterns kLevel9 = {kLevel9Patterns, {}};
  static const LevelPatterns kNone = {};
  switch (level) {
    case 5:
      return kLevel5;
    case 6:
      return kLevel6;
    case 7:
      return kLevel7;
    case 8:
      return kLevel8;
    case 9:
      return kLevel9;
    default:
      return kNone;
  }
}

// Only the chain just before is compared, so an index may return two chains later: 4, 1, 4 is
// allowed. With a table_size of 1 the redraw for chain 1 would never end.
void DrawPatternPicks(RandomSource& random, int table_size, int (&picks)[kSectionQuestions]) {
  for (int q = 0; q < kSectionQuestions; ++q) {
    int p = random.Below(table_size);
    while (q > 0 && p == picks[q - 1]) p = random.Below(table_size);
    picks[q] = p;
  }
}

}  // namespace tovak
