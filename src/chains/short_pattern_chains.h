// The chains of levels 8 and 9: ten short chains composed from one shuffled
// digit grid and accepted only all together.
#pragma once

#include "frame/generator_state.h"

namespace tovak {

// Fills chains 0 to 9 of the state's worksheet for `level` (8 or 9); the
// header is the caller's.
void BuildShortPatternChains(GeneratorState& state, int level);

}  // namespace tovak
