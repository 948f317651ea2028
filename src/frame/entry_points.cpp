// The four exported functions. Each call owns its whole working state as an
// automatic object; nothing is shared between calls.
#include <cstring>

#include "frame/generate_level.h"
#include "frame/worksheet_text.h"
#include "tovak/tovak.h"

namespace tovak {
namespace {

void Compose(GeneratorState& state, int level, int seed) {
  InitGenerator(state, seed);
  GenerateUntilComplete(level, state);
}

}  // namespace
}  // namespace tovak

extern "C" {

TOVAK_API Worksheet* GetLevelWithSeed(Worksheet* destination, int level, int seed) {
  if (destination == nullptr) return nullptr;
  tovak::GeneratorState state{};
  tovak::Compose(state, level, seed);
  std::memcpy(destination, &state.sheet, sizeof(Worksheet));
  return destination;
}

TOVAK_API Worksheet* GetLevel(Worksheet* destination, int level) {
  return GetLevelWithSeed(destination, level, 0);
}

TOVAK_API int GetLevelToStringWithSeed(int level, char* buffer, int seed) {
  if (buffer == nullptr) return 0;
  tovak::GeneratorState state{};
  tovak::Compose(state, level, seed);
  tovak::EncodeWorksheet(state.sheet, buffer);
  return 0;
}

TOVAK_API int GetLevelToString(int level, char* buffer) {
  return GetLevelToStringWithSeed(level, buffer, 0);
}

}  // extern "C"
