// Writes the two chains of one pair into the worksheet: entry s in whole
// numbers, entry s + 5 in the same integers shown with two decimals.
#pragma once

#include "chains/chain_signs.h"
#include "tovak/tovak.h"

namespace tovak {

constexpr int kDecimalChainOffset = 5;

void WriteChainPair(Worksheet& sheet, int s, const ChainValues& whole, const ChainValues& decimal);

}  // namespace tovak
