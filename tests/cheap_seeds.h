// Seeds that each level finishes in a few milliseconds or less in a release
// build (measured; the slowest is about 1.7 ms, at level 6), so that tests
// which generate every level many times over, under ThreadSanitizer or
// behind guard pages, stay quick. Most seeds cost far more at levels 4, 8
// and 9 (level 8 seed 2 and level 9 seed 5 take about 85 and 260 ms).
#pragma once

namespace tovak::testing {

inline constexpr int kCheapSeedsPerLevel = 4;

// kCheapSeeds[level - 1] for levels 1 to 10.
inline constexpr int kCheapSeeds[10][kCheapSeedsPerLevel] = {
    {2, 21, 23, 10},  {2, 5, 6, 10},  {1, 2, 6, 15},       {1, 2, 3, 5},        {13, 46, 31, 35},
    {51, 12, 20, 49}, {3, 9, 10, 12}, {144, 256, 188, 40}, {117, 257, 128, 95}, {1, 3, 4, 12},
};

// The cheap seeds of `level` (1 to 10).
inline const int (&CheapSeeds(int level))[kCheapSeedsPerLevel] { return kCheapSeeds[level - 1]; }

}  // namespace tovak::testing
