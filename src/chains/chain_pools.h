// The two digit pools of one chain pair attempt.
#pragma once

#include "chains/chain_digits.h"
#include "chains/chain_level_profile.h"
#include "frame/random_source.h"

namespace tovak {

// Fills pools A and B from the profile's start values, exchanges digits
// between them and shuffles each by counted swaps, drawing in that order.
void BuildChainPools(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& a,
                     ChainDigitPool& b);

}  // namespace tovak
