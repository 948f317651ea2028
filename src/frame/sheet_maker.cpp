#include "frame/sheet_maker.h"

#include <cstring>

#include "frame/generate_level.h"

namespace tovak {

uint64_t MakeSheet(int level, int32_t seed, Worksheet& sheet) {
  GeneratorState state{};
  InitGenerator(state, seed);
  GenerateUntilComplete(level, state);
  std::memcpy(&sheet, &state.sheet, sizeof(Worksheet));
  return state.random.draws();
}

}  // namespace tovak
