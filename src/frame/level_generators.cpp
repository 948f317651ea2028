// The outline of every level: which sections run, in which order.
#include "chains/chain_pair.h"
#include "frame/generate_level.h"
#include "level10/level10_drill.h"

namespace tovak {

// Levels 1 to 4 write their header in each chain pair call; a call that
// gives up sends the whole level back to the start on the same state.
int GenerateLevel1(GeneratorState& state) {
  if (BuildChainPairs(state, ChainProfileOf(1)) == -1) return -1;
  // Products, then quotients, follow the chains here.
  return 0;
}

int GenerateLevel2(GeneratorState& state) {
  if (BuildChainPairs(state, ChainProfileOf(2)) == -1) return -1;
  // Products, then quotients, follow the chains here.
  return 0;
}

int GenerateLevel3(GeneratorState& state) {
  if (BuildChainPairs(state, ChainProfileOf(3)) == -1) return -1;
  // Products, then quotients, follow the chains here.
  return 0;
}

int GenerateLevel4(GeneratorState& state) {
  if (BuildChainPairs(state, ChainProfileOf(4)) == -1) return -1;
  // Products, then quotients, follow the chains here.
  return 0;
}

// Levels whose sections are not built yet write their header only.
int GenerateLevel5(GeneratorState& state) {
  WriteHeader(state, 5);
  return 0;
}

int GenerateLevel6(GeneratorState& state) {
  WriteHeader(state, 6);
  return 0;
}

int GenerateLevel7(GeneratorState& state) {
  WriteHeader(state, 7);
  return 0;
}

int GenerateLevel8(GeneratorState& state) {
  WriteHeader(state, 8);
  return 0;
}

int GenerateLevel9(GeneratorState& state) {
  WriteHeader(state, 9);
  return 0;
}

int GenerateLevel10(GeneratorState& state) {
  WriteHeader(state, 10);
  BuildLevel10Drill(state);
  return 0;
}

}  // namespace tovak
