/*
 * Holds the defaults of the ten levels as one table and copies them into the per-level blocks.
 * Rows must follow the field indices named in LevelSettings: two rows exchanged would still
 * compile, but accessors such as total_limit() would return another field's numbers.
 */
#include "frame/level_settings.h"

namespace tovak {
namespace {

// Zero could not be this marker, since it is a real default, as in the product counts of levels 7
// to 10; no default in the table is negative.
constexpr int kNone = -1;  // a cell without a default: left untouched

// Row = field, column = level 1 to 10.
constexpr int32_t kDefaults[LevelSettings::kFieldCount][kLevelCount] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {100000000, 100000000, 100000000, 10000, 10000, 1000, 1000, 100, 100, 20},
    {30, 25, 20, 18, 14, 12, 10, 7, 5, 3},
    {300, 250, 200, 180, 140, 120, 100, 70, 50, 30},
    {10, 10, 8, 8, 7, 7, 6, 5, 4, 3},
    {5, 5, 5, 5, 5, 10, 10, 10, 10, 10},
    {5, 5, 5, 5, 5, 0, 0, 0, 0, 0},
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {3, 3, 3, 3, 3, 3, 2, 2, 1, 1},
    {3, 2, 2, 1, 0, 0, 0, 0, 0, 0},
    {4, 3, 2, 2, 2, 1, 1, 0, 0, 0},
    {3, 3, 2, 3, 3, 3, 2, 2, 1, 0},
    {0, 2, 2, 2, 2, 3, 3, 3, 3, 3},
    {10, 10, 10, 10, 10, 10, 0, 0, 0, 0},
    {52, 46, 42, 36, 32, 25, kNone, kNone, kNone, kNone},
    {66, 50, 40, 32, 24, 15, kNone, kNone, kNone, kNone},
    {8, 8, 8, 8, 10, 10, kNone, kNone, kNone, kNone},
    {2, 2, 2, 2, 0, 0, kNone, kNone, kNone, kNone},
    {1, 1, 1, 1, 0, 0, kNone, kNone, kNone, kNone},
    {1, 1, 1, 1, 0, 0, kNone, kNone, kNone, kNone},
    {4, 0, 0, 0, 0, 0, kNone, kNone, kNone, kNone},
    {2, 3, 0, 0, 0, 0, kNone, kNone, kNone, kNone},
    {2, 3, 2, 0, 0, 0, kNone, kNone, kNone, kNone},
    {1, 1, 2, 0, 0, 0, kNone, kNone, kNone, kNone},
    {1, 1, 2, 0, 0, 0, kNone, kNone, kNone, kNone},
    {0, 2, 4, 6, 2, 0, kNone, kNone, kNone, kNone},
    {0, 0, 0, 2, 4, 2, kNone, kNone, kNone, kNone},
    {0, 0, 0, 2, 4, 3, kNone, kNone, kNone, kNone},
    {0, 0, 0, 0, 0, 5, kNone, kNone, kNone, kNone},
    {10, 10, 10, 10, 10, 10, 0, 0, 0, 0},
    {46, 40, 36, 34, 32, 24, kNone, kNone, kNone, kNone},
    {52, 36, 26, 24, 22, 14, kNone, kNone, kNone, kNone},
    {8, 8, 8, 8, 10, 10, kNone, kNone, kNone, kNone},
    {2, 2, 2, 2, 0, 0, kNone, kNone, kNone, kNone},
    {1, 1, 1, 1, 0, 0, kNone, kNone, kNone, kNone},
    {1, 1, 1, 1, 0, 0, kNone, kNone, kNone, kNone},
    {3, 0, 0, 0, 0, 0, kNone, kNone, kNone, kNone},
    {3, 0, 0, 0, 0, 0, kNone, kNone, kNone, kNone},
    {4, 6, 0, 0, 0, 0, kNone, kNone, kNone, kNone},
    {0, 2, 3, 2, 1, 0, kNone, kNone, kNone, kNone},
    {0, 2, 3, 2, 1, 0, kNone, kNone, kNone, kNone},
    {0, 0, 2, 3, 4, 2, kNone, kNone, kNone, kNone},
    {0, 0, 2, 3, 4, 2, kNone, kNone, kNone, kNone},
    {0, 0, 0, 0, 0, 6, kNone, kNone, kNone, kNone},
};

}  // namespace

// The table runs field by field and the settings level by level, so the indices change places:
// kDefaults[2][3], which is 10000, goes to settings[3].field[2], the total limit of level 4.
void StoreDefaultSettings(LevelSettings (&settings)[kLevelCount]) {
  for (int f = 0; f < LevelSettings::kFieldCount; ++f) {
    for (int level = 0; level < kLevelCount; ++level) {
      // The test keeps -1 out of the settings. Such cells occur only for levels 7 to 10, and they
      // read 0 only if the caller passed zero-filled blocks.
      if (kDefaults[f][level] != kNone) settings[level].field[f] = kDefaults[f][level];
    }
  }
}

}  // namespace tovak
