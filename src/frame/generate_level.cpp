#include "frame/generate_level.h"

namespace tovak {

int GenerateLevel(int level, GeneratorState& state) {
  switch (level) {
    case 2: return GenerateLevel2(state);
    case 3: return GenerateLevel3(state);
    case 4: return GenerateLevel4(state);
    case 5: return GenerateLevel5(state);
    case 6: return GenerateLevel6(state);
    case 7: return GenerateLevel7(state);
    case 8: return GenerateLevel8(state);
    case 9: return GenerateLevel9(state);
    case 10: return GenerateLevel10(state);
    default: return GenerateLevel1(state);
  }
}

void GenerateUntilComplete(int level, GeneratorState& state) {
  while (GenerateLevel(level, state) == -1) {
  }
}

}  // namespace tovak
