// Level 10: ten chains of three one-digit terms, six additions and four
// with one subtraction.
#pragma once

#include "frame/generator_state.h"

namespace tovak {

// Fills chains 0 to 9 of the state's worksheet; the header is the caller's.
void BuildLevel10Drill(GeneratorState& state);

}  // namespace tovak
