// The constants that set the chain pairs of levels 1 to 4 apart; everything
// else about building them is shared.
#pragma once

#include <cstdint>
#include <span>

namespace tovak {

// How a pool is filled before its exchange and shuffle.
enum class PoolStart {
  kDigitCycle,           // l mod 10 at every position
  kDigitCycleSplitTail,  // l mod 10 up to 19; then 0-4 in pool A, 5-9 in pool B
  kNonZeroCycleOneZero,  // (l mod 9) + 1; then one random position of each pool is 0
};

enum class ChainMaker {
  kTenTerm,  // nine pattern terms and one with a freely drawn leading digit
  kPattern,  // pattern terms only
};

// Positions first, first + 1, ..., first + span - 1, drawn as first + Below(span).
struct PositionRange {
  int first;
  int span;
};

struct ChainLevelProfile {
  int level;
  const char* base_widths;
  int term_room;  // terms of the base string: the most a chain can hold
  int pool_length;
  PoolStart pool_start;
  int exchanges;              // between the two pools, each drawn anew
  PositionRange exchange_at;  // positions of one exchange
  int counted_swaps;          // per pool
  PositionRange swap_at;      // positions of one shuffle swap
  ChainMaker maker;
  int32_t limit_factor;  // running totals stay below this times total_limit
  // Width strings on which three subtractions never succeed, or so rarely
  // that a call would run into its attempt bound: the calls that subtract
  // never pick them.
  std::span<const char* const> hopeless_for_subtraction;
};

// The profile of a chain level, 1 to 4.
const ChainLevelProfile& ChainProfileOf(int level);

}  // namespace tovak
