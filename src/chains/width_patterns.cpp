#include "chains/width_patterns.h"

namespace tovak {

std::span<const char* const> PatternTableOf(int level) {
  switch (level) {
    case 5:
      return kLevel5Patterns;
    case 6:
      return kLevel6Patterns;
    case 7:
      return kLevel7Patterns;
    case 8:
      return kLevel8Patterns;
    case 9:
      return kLevel9Patterns;
    default:
      return {};
  }
}

void DrawPatternPicks(RandomSource& random, int table_size, int (&picks)[kSectionQuestions]) {
  // A multiply and a shift in place of a division per draw, and no branch on
  // a refused draw: its pick is written and overwritten by the next draw.
  // Chain 0 refuses nothing, since no pick equals -1.
  const DrawBound bound(table_size);
  int before = -1;
  for (int q = 0; q < kSectionQuestions;) {
    const int p = random.Below(bound);
    picks[q] = p;
    q += static_cast<int>(p != before);
    before = p;
  }
}

}  // namespace tovak
