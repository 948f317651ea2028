// Rules every finished multiplication and division section must satisfy,
// checked on the worksheet record with exact integer arithmetic and test
// assertions.
#pragma once

#include <set>

#include "tovak/tovak.h"

namespace tovak::testing {

// What a run over many seeds gathers, for rules that hold over all sheets
// rather than on each one.
struct SectionTally {
  std::set<int> down_positions, up_positions;
  int whole_divisor_two = 0;
  int last_down = -1, last_up = -1;  // the decimal positions of the last sheet
};

// Adds a test failure for every broken rule of the two sections of a
// finished level 1 to 6 sheet, and adds the sheet to `tally`.
void ExpectProductQuotientSections(const Worksheet& sheet, int level, SectionTally& tally);

// Every byte of a section text field after its NUL is 0.
void ExpectPaddedSectionTexts(const Worksheet& sheet);

}  // namespace tovak::testing
