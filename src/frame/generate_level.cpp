#include "frame/generate_level.h"

#include "chains/chain_pair.h"
#include "chains/pattern_halves.h"
#include "chains/short_pattern_chains.h"
#include "level10/level10_drill.h"
#include "products/product_section.h"
#include "products/quotient_section.h"
#include "products/section_plan.h"

namespace tovak {
namespace {

// Every section is handed the level and reads its own profile of it
// (ChainProfileOf, the pattern sections' profiles, ProductPlan and
// QuotientPlan): the frame only orders the sections.

void BuildProductsAndQuotients(GeneratorState& state, int level) {
  const DecimalPositions positions = BuildProductSection(state, level);
  BuildQuotientSection(state, level, positions);
}

// Levels 1 to 4: five chain pairs, then products and quotients.
int GenerateChainPairLevel(GeneratorState& state, int level) {
  if (BuildChainPairs(state, level) == -1) return -1;
  BuildProductsAndQuotients(state, level);
  return 0;
}

// Levels 5 to 7: pattern chains in two halves; 5 and 6 add products.
int GeneratePatternHalvesLevel(GeneratorState& state, int level) {
  if (BuildPatternHalves(state, level) == -1) return -1;
  if (level <= kLastSectionLevel) BuildProductsAndQuotients(state, level);
  return 0;
}

}  // namespace

int LevelMade(int level) { return level >= 1 && level <= kLevelCount ? level : 1; }

int GenerateLevel(int level, GeneratorState& state) {
  const int made = LevelMade(level);
  WriteHeader(state, made);
  switch (made) {
    case 5:
    case 6:
    case 7:
      return GeneratePatternHalvesLevel(state, made);
    case 8:
    case 9:
      BuildShortPatternChains(state, made);
      return 0;
    case 10:
      BuildLevel10Drill(state);
      return 0;
    default:
      return GenerateChainPairLevel(state, made);
  }
}

void GenerateUntilComplete(int level, GeneratorState& state) {
  while (GenerateLevel(level, state) == -1) {
  }
}

}  // namespace tovak
