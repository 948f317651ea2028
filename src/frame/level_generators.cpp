// The outline of every level: which sections run, in which order. A -1 from
// a chain section sends the level back to the start on the same state,
// before the later sections draw anything.
#include "chains/chain_pair.h"
#include "chains/pattern_halves.h"
#include "chains/short_pattern_chains.h"
#include "frame/generate_level.h"
#include "level10/level10_drill.h"
#include "products/product_section.h"
#include "products/quotient_section.h"

namespace tovak {
namespace {

void BuildProductsAndQuotients(GeneratorState& state, int level) {
  const ProductSectionResult products = BuildProductSection(state, level);
  BuildQuotientSection(state, level, products.positions);
}

// Levels 1 to 4: each chain pair call writes the header itself.
int GenerateChainPairLevel(GeneratorState& state, int level) {
  if (BuildChainPairs(state, ChainProfileOf(level)) == -1) return -1;
  BuildProductsAndQuotients(state, level);
  return 0;
}

// Levels 5 to 7: pattern chains in two halves; 5 and 6 add products.
int GeneratePatternHalvesLevel(GeneratorState& state, int level) {
  WriteHeader(state, level);
  if (BuildPatternHalves(state, level) == -1) return -1;
  if (level <= 6) BuildProductsAndQuotients(state, level);
  return 0;
}

// Levels 8 and 9: ten short chains in one piece.
int GenerateShortChainLevel(GeneratorState& state, int level) {
  WriteHeader(state, level);
  BuildShortPatternChains(state, level);
  return 0;
}

}  // namespace

int GenerateLevel1(GeneratorState& state) { return GenerateChainPairLevel(state, 1); }
int GenerateLevel2(GeneratorState& state) { return GenerateChainPairLevel(state, 2); }
int GenerateLevel3(GeneratorState& state) { return GenerateChainPairLevel(state, 3); }
int GenerateLevel4(GeneratorState& state) { return GenerateChainPairLevel(state, 4); }
int GenerateLevel5(GeneratorState& state) { return GeneratePatternHalvesLevel(state, 5); }
int GenerateLevel6(GeneratorState& state) { return GeneratePatternHalvesLevel(state, 6); }
int GenerateLevel7(GeneratorState& state) { return GeneratePatternHalvesLevel(state, 7); }
int GenerateLevel8(GeneratorState& state) { return GenerateShortChainLevel(state, 8); }
int GenerateLevel9(GeneratorState& state) { return GenerateShortChainLevel(state, 9); }

int GenerateLevel10(GeneratorState& state) {
  WriteHeader(state, 10);
  BuildLevel10Drill(state);
  return 0;
}

}  // namespace tovak
