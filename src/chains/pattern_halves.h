// The chains of levels 5 to 7: two halves of five chains, each half composed
// from one shuffled digit grid and accepted only as a whole.
#pragma once

#include "frame/generator_state.h"

namespace tovak {

// Fills chains 0 to 9 of the state's worksheet for `level` (5 to 7); the
// header is the caller's. Returns 0, or -1 when a half has been started
// state.bounds.pattern_half_runs times without success: the level must then
// start again on the same state, with new picks.
int BuildPatternHalves(GeneratorState& state, int level);

}  // namespace tovak
