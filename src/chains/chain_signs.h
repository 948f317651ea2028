// Which terms of a chain are subtracted, and the running-total bound every
// chain keeps.
#pragma once

#include <cstdint>

#include "chains/chain_digits.h"
#include "frame/random_source.h"

namespace tovak {

// The terms of one chain of a pair, as plain integers; negative when subtracted.
struct ChainValues {
  int32_t term[kMaxChainTerms] = {};
  int n = 0;

  int32_t Sum() const;
};

// Addition-only chains: true when the sum stays below `limit`.
bool FitsAdditionLimit(const ChainValues& chain, int32_t limit);

// Up to thirty tries of three subtracted terms, never two neighbours or the
// same term twice, with every running total in [0, limit). True with the
// chain's signs settled; false with every term positive again.
bool SettleThreeSubtractions(RandomSource& random, ChainValues& chain, int32_t limit);

}  // namespace tovak
