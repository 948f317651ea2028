// The fixed recipe of a product or quotient section at one level: its width
// pairs in their starting order and the counts of its digit pool.
#pragma once

#include <cstdint>

#include "products/operand_types.h"

namespace tovak {

// The counts that lay out a digit pool: `cyclic` digits 1, 2, ..., 9, 1, ...,
// then `random` drawn digits, mixed by `swaps` exchanges, of which the first
// `used` digits are kept.
struct PoolCounts {
  int32_t cyclic;
  int32_t random;
  int32_t swaps;
  int32_t used;
};

// Which neighbouring width pairs a product section may leave side by side.
enum class NeighbourRule {
  kNoEqualNeighbours,
  kEqualOnlyIf22,  // two equal neighbours are allowed when both are 22
};

struct SectionPlan {
  WidthPairList width_pairs;
  PoolCounts pool;
  NeighbourRule neighbours;  // products only; quotients have no such rule
  bool decimal_questions;    // one rounded-down and one rounded-up question
};

constexpr int kFirstSectionLevel = 1;
constexpr int kLastSectionLevel = 6;

// The plans of levels 1 to 6.
const SectionPlan& ProductPlan(int level);
const SectionPlan& QuotientPlan(int level);

}  // namespace tovak
