// The width patterns of levels 5 to 9: per level every arrangement of the
// level's term widths with no two neighbouring 2s and no two neighbouring 3s,
// in a fixed index order that every seeded worksheet depends on.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "chains/term_shape.h"
#include "frame/random_source.h"
#include "frame/section_questions.h"

namespace tovak {

inline constexpr const char* kLevel5Patterns[] = {
    "3212312", "3232112", "2321312", "2321132", "2311232", "3212123", "3213212", "3212321",
    "3232121", "1232123", "1213232", "1123232", "3123212", "2323121", "2323211", "2312123",
    "1212323", "2112323", "2123132", "2123231", "2131232", "3121232", "1232321", "2123123",
    "2113232", "2321321", "1323212", "2313212", "1231232", "2312132", "2132123", "2132132",
    "2132312", "2312312", "1232312", "2132321", "2321213", "2323112", "3231212", "2123213",
    "3211232", "3212132", "1232132", "2312321", "2321231", "2321123", "2121323", "1321232"};

inline constexpr const char* kLevel6Patterns[] = {
    "2321121", "3212112", "1212132", "1121232", "1212123", "2311212", "2321112", "3211212",
    "1211232", "2123121", "2132121", "2121321", "3121212", "2123112", "2121132", "2113212",
    "2121231", "2321211", "2312112", "2112321", "1213212", "2121123", "2112123", "1212321",
    "2121213", "1212312", "2111232", "1321212", "1232112", "2112312", "2131212", "1232121",
    "2121312", "3212121", "2132112", "2123211", "2312121", "1231212", "1123212", "2112132"};

inline constexpr const char* kLevel7Patterns[] = {
    "121123", "211213", "231211", "132112", "131212", "121213", "112123", "312121",
    "212131", "112132", "121231", "111232", "212113", "213112", "311212", "113212",
    "123112", "321112", "213211", "211231", "231112", "232111", "321121", "212311",
    "112321", "213121", "121321", "123211", "321211", "211321", "211132", "123121",
    "211312", "121312", "231121", "132121", "312112", "211123", "112312", "121132"};

inline constexpr const char* kLevel8Patterns[] = {"12112", "12121", "11212",
                                                  "21211", "21112", "21121"};

inline constexpr const char* kLevel9Patterns[] = {"2111", "1211", "1121", "1112"};

// Every pattern of a table read at compile time, in the table's order.
template <std::size_t N>
constexpr std::array<TermShape, N> ShapesOf(const char* const (&patterns)[N]) {
  std::array<TermShape, N> shapes{};
  for (std::size_t i = 0; i < N; ++i) shapes[i] = ShapeOf(patterns[i]);
  return shapes;
}

inline constexpr auto kLevel5Shapes = ShapesOf(kLevel5Patterns);
inline constexpr auto kLevel6Shapes = ShapesOf(kLevel6Patterns);
inline constexpr auto kLevel7Shapes = ShapesOf(kLevel7Patterns);
inline constexpr auto kLevel8Shapes = ShapesOf(kLevel8Patterns);
inline constexpr auto kLevel9Shapes = ShapesOf(kLevel9Patterns);

// A level's patterns, and those of them that can never carry the level's
// subtractions: however the subtracted terms are placed (never first, never
// neighbours) and whatever values of the pattern's widths with pairwise
// different leading digits, some running total leaves [0, total_limit). The
// chain sections read them here, and never give a subtraction chain a
// hopeless pattern.
struct LevelPatterns {
  std::span<const char* const> patterns;
  std::span<const char* const> hopeless;
  std::span<const TermShape> shapes;  // patterns[i] read, at i
};

// The patterns of `level` (5 to 9); both lists empty for any other level.
const LevelPatterns& PatternsOf(int level);

// One pattern index per chain of a worksheet, chain 0 first: each drawn as
// Below(table_size), drawn again while it equals the pick of the chain before.
void DrawPatternPicks(RandomSource& random, int table_size, int (&picks)[kSectionQuestions]);

// The same draws, each pick given as its pattern read: out[q] =
// &shapes[pick of chain q], for sections that compose straight from them.
void DrawPatternShapes(RandomSource& random, std::span<const TermShape> shapes,
                       const TermShape* (&out)[kSectionQuestions]);

}  // namespace tovak
