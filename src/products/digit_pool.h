// The shuffled digits that all operands of one section are cut from: every
// digit 1 to 9 about equally often, so a section uses its digits evenly.
#pragma once

#include "frame/random_source.h"
#include "products/operand_types.h"
#include "products/section_plan.h"

namespace tovak {

// Lays `counts.cyclic` digits 1, 2, ..., 9, 1, 2, ... and then
// `counts.random` drawn digits 1 to 9, exchanges digits until `counts.swaps`
// exchanges of two different positions are made, and leaves the first
// `counts.used` digits in `pool`. Draws: one per random digit in position
// order, then two positions per exchange.
void BuildDigitPool(RandomSource& random, const PoolCounts& counts, DigitPool& pool);

}  // namespace tovak
