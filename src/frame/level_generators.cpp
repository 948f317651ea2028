// The outline of every level: which sections run, in which order.
#include "frame/generate_level.h"

#include "chains/pattern_halves.h"
#include "chains/short_pattern_chains.h"
#include "level10/level10_drill.h"
#include "products/product_section.h"
#include "products/quotient_section.h"

namespace tovak {

// Levels whose chain sections are not built yet write their header and
// whatever sections exist.
int GenerateLevel1(GeneratorState& state) {
  WriteHeader(state, 1);
  const ProductSectionResult products = BuildProductSection(state, 1);
  BuildQuotientSection(state, 1, products.positions);
  return 0;
}

int GenerateLevel2(GeneratorState& state) {
  WriteHeader(state, 2);
  const ProductSectionResult products = BuildProductSection(state, 2);
  BuildQuotientSection(state, 2, products.positions);
  return 0;
}

int GenerateLevel3(GeneratorState& state) {
  WriteHeader(state, 3);
  const ProductSectionResult products = BuildProductSection(state, 3);
  BuildQuotientSection(state, 3, products.positions);
  return 0;
}

int GenerateLevel4(GeneratorState& state) {
  WriteHeader(state, 4);
  const ProductSectionResult products = BuildProductSection(state, 4);
  BuildQuotientSection(state, 4, products.positions);
  return 0;
}

int GenerateLevel5(GeneratorState& state) {
  WriteHeader(state, 5);
  if (BuildPatternHalves(state, 5) == -1) return -1;
  const ProductSectionResult products = BuildProductSection(state, 5);
  BuildQuotientSection(state, 5, products.positions);
  return 0;
}

int GenerateLevel6(GeneratorState& state) {
  WriteHeader(state, 6);
  if (BuildPatternHalves(state, 6) == -1) return -1;
  const ProductSectionResult products = BuildProductSection(state, 6);
  BuildQuotientSection(state, 6, products.positions);
  return 0;
}

int GenerateLevel7(GeneratorState& state) {
  WriteHeader(state, 7);
  return BuildPatternHalves(state, 7);
}

int GenerateLevel8(GeneratorState& state) {
  WriteHeader(state, 8);
  BuildShortPatternChains(state, 8);
  return 0;
}

int GenerateLevel9(GeneratorState& state) {
  WriteHeader(state, 9);
  BuildShortPatternChains(state, 9);
  return 0;
}

int GenerateLevel10(GeneratorState& state) {
  WriteHeader(state, 10);
  BuildLevel10Drill(state);
  return 0;
}

}  // namespace tovak
