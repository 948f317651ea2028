// Seeds whose sheets are among the quickest of their level, for tests that
// need sheets of every level but no particular ones (threads, the heap,
// the record). Measured over seeds 1 to 40 in a release build: at levels 8
// and 9 the cost of a seed varies a hundredfold (level 8 seed 2 takes about
// 100 ms, seed 40 about 1.5 ms; level 9 seed 5 about 300 ms, seed 20 2 ms),
// and a sanitizer build is about ten times slower still.
#pragma once

namespace tovak_test_seeds {

constexpr int kQuickSeedCount = 5;

// Row level - 1; the quickest first.
constexpr int kQuickSeeds[10][kQuickSeedCount] = {
    {2, 21, 40, 16, 28},  // level 1: 0.2 to 0.3 ms
    {2, 5, 6, 10, 12},    // level 2: 0.1 ms
    {1, 2, 6, 15, 13},    // level 3: 0.1 ms
    {1, 2, 3, 5, 9},      // level 4: 0.1 ms
    {13, 35, 31, 26, 38}, // level 5: 0.2 to 0.7 ms
    {12, 20, 1, 13, 15},  // level 6: 1.4 to 2.4 ms
    {3, 9, 10, 34, 14},   // level 7: 0.1 ms
    {40, 30, 12, 7, 33},  // level 8: 1.4 to 6.6 ms
    {20, 28, 31, 3, 23},  // level 9: 2 to 12 ms
    {13, 14, 19, 34, 4},  // level 10: 0.1 ms
};

}  // namespace tovak_test_seeds
