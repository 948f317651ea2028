// The chain section of levels 1 to 4: five calls, each writing one
// whole-number chain and one two-decimal chain.
#pragma once

#include "chains/chain_level_profile.h"
#include "frame/generator_state.h"

namespace tovak {

constexpr int kChainPairs = 5;
// Calls from this index on subtract three terms in each of their chains.
constexpr int kFirstSubtractingPair = 3;

// Call s (0 to 4): writes chains s and s + 5. Returns 0 with
// both written, or -1 with neither touched when the level must start again
// after state.bounds.chain_pair_attempts failed attempts.
int BuildChainPair(GeneratorState& state, const ChainLevelProfile& profile, int s);

// The five calls in order for `level` (1 to 4), with its profile; -1 at once
// when one of them gives up.
int BuildChainPairs(GeneratorState& state, int level);

}  // namespace tovak
