// Per-level settings: 46 signed 32-bit fields per level. Five are read by the
// generators; the rest record counts the generators make from their own
// constants, kept so that every level's block is complete in one place.
#pragma once

#include <cstdint>

namespace tovak {

struct LevelSettings {
  static constexpr int kFieldCount = 46;
  // Field indices that the generators read.
  static constexpr int kChainCount = 1;
  static constexpr int kTotalLimit = 2;
  static constexpr int kTermCount = 5;
  static constexpr int kProductCount = 15;
  static constexpr int kQuotientCount = 31;

  int32_t field[kFieldCount];

  int32_t chain_count() const { return field[kChainCount]; }
  int32_t total_limit() const { return field[kTotalLimit]; }
  int32_t term_count() const { return field[kTermCount]; }
  int32_t product_count() const { return field[kProductCount]; }
  int32_t quotient_count() const { return field[kQuotientCount]; }
};

constexpr int kLevelCount = 10;

// Writes the compiled-in defaults of all ten levels (level 1 first). Fields
// without a default are left as they are: zero in a fresh state.
void StoreDefaultSettings(LevelSettings (&settings)[kLevelCount]);

}  // namespace tovak
