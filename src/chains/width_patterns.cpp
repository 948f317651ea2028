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
  for (int q = 0; q < kSectionQuestions; ++q) {
    int p = random.Below(table_size);
    while (q > 0 && p == picks[q - 1]) p = random.Below(table_size);
    picks[q] = p;
  }
}

}  // namespace tovak
