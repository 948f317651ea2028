// Dispatch of a level to its generator, and the generators themselves.
// A generator returns 0 when the worksheet is complete and -1 when the level
// must be generated again on the same state.
#pragma once

#include "frame/generator_state.h"

namespace tovak {

int GenerateLevel(int level, GeneratorState& state);

int GenerateLevel1(GeneratorState& state);
int GenerateLevel2(GeneratorState& state);
int GenerateLevel3(GeneratorState& state);
int GenerateLevel4(GeneratorState& state);
int GenerateLevel5(GeneratorState& state);
int GenerateLevel6(GeneratorState& state);
int GenerateLevel7(GeneratorState& state);
int GenerateLevel8(GeneratorState& state);
int GenerateLevel9(GeneratorState& state);
int GenerateLevel10(GeneratorState& state);

// GenerateLevel again and again until it returns something other than -1.
void GenerateUntilComplete(int level, GeneratorState& state);

}  // namespace tovak
