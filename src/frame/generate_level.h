// The outline of every level: which sections run, in which order, and the
// worksheet header they share. A level returns 0 when the worksheet is
// complete and -1 when it must be generated again on the same state.
#pragma once

#include "frame/generator_state.h"

namespace tovak {

// The level a request makes: `level` when it is 1 to 10, else 1.
int LevelMade(int level);

// Writes the header of LevelMade(level), then runs that level's sections.
// A -1 from a chain section sends the level back to the start before the
// later sections draw anything.
int GenerateLevel(int level, GeneratorState& state);

// GenerateLevel again and again until it returns something other than -1.
void GenerateUntilComplete(int level, GeneratorState& state);

}  // namespace tovak
