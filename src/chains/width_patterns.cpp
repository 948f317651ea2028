#include "chains/width_patterns.h"

#include "frame/counted_swaps.h"

namespace tovak {

namespace {

constexpr const char* kLevel5Hopeless[] = {"1232123", "1212323", "1232321", "1231232", "1232312"};
constexpr const char* kLevel6Hopeless[] = {"1231212"};

}  // namespace

const LevelPatterns& PatternsOf(int level) {
  static const LevelPatterns kLevel5 = {kLevel5Patterns, kLevel5Hopeless, kLevel5Shapes};
  static const LevelPatterns kLevel6 = {kLevel6Patterns, kLevel6Hopeless, kLevel6Shapes};
  static const LevelPatterns kLevel7 = {kLevel7Patterns, {}, kLevel7Shapes};
  static const LevelPatterns kLevel8 = {kLevel8Patterns, {}, kLevel8Shapes};
  static const LevelPatterns kLevel9 = {kLevel9Patterns, {}, kLevel9Shapes};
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

namespace {

// The levels' table sizes (4 at level 9, 6 at 8, 40 at 6 and 7, 48 at 5)
// as constants, so that no draw divides. No branch on a refused draw: its
// pick is written and overwritten by the next draw. Chain 0 refuses
// nothing, since no pick equals -1.
template <typename Put>
TOVAK_SHUFFLE_INLINE void DrawPicks(RandomSource& random, int table_size, Put put) {
  WithConstantSize<4, 6, 40, 48>(table_size, [&](auto size) {
    int before = -1;
    for (uint32_t q = 0; q < kSectionQuestions;) {
      const int p = random.Below(size);
      put(q, p);
      q += static_cast<uint32_t>(p != before);
      before = p;
    }
  });
}

}  // namespace

void DrawPatternPicks(RandomSource& random, int table_size, int (&picks)[kSectionQuestions]) {
  DrawPicks(random, table_size, [&](uint32_t q, int p) { picks[q] = p; });
}

void DrawPatternShapes(RandomSource& random, std::span<const TermShape> shapes,
                       const TermShape* (&out)[kSectionQuestions]) {
  const TermShape* const table = shapes.data();
  DrawPicks(random, static_cast<int>(shapes.size()),
            [&](uint32_t q, int p) { out[q] = table + p; });
}

}  // namespace tovak
