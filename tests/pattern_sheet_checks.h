// Every rule a finished level 5 to 9 chain section must satisfy, checked on
// the worksheet record with test assertions.
#pragma once

#include <cstdint>

#include "tovak/tovak.h"

namespace tovak::testing {

struct PatternLevelRules {
  int level;
  int terms;
  int subtracted;  // in each of chains 3, 4, 8, 9
  int32_t limit;
  int group_chains;         // chains sharing one digit grid: a half, or all ten
  int each_digit_at_least;  // times each digit 1 to 9 appears in a grid
  int random_cells;         // grid cells that hold a random digit
  int random_digit_bound;   // a random cell holds a digit below this
  bool all_totals_tested;   // level 8 tests the subtraction chains only
};

// The rules of `level` (5 to 9).
const PatternLevelRules& PatternRulesOf(int level);

// Adds a test failure for every broken rule of the chain section of a
// finished sheet of rules.level.
void ExpectPatternSection(const Worksheet& sheet, const PatternLevelRules& rules);

}  // namespace tovak::testing
