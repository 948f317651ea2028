/*
 * Prepares a state by seeding its random source and storing the defaults, from which the header's
 * three section counts are later copied; InitGenerator must therefore run before WriteHeader.
 */
#include "frame/generator_state.h"

namespace tovak {

void InitGenerator(GeneratorState& state, int32_t seed, Clock clock) {
  const uint32_t source_seed =
      seed != 0 ? static_cast<uint32_t>(seed) : static_cast<uint32_t>(clock.Now());
  state.random.Seed(source_seed);
  StoreDefaultSettings(state.settings);
}

void WriteHeader(GeneratorState& state, int level) {
  const LevelSettings& s = state.SettingsOf(level);
  state.sheet.level = level;
  state.sheet.chain_count = s.chain_count();
  state.sheet.product_count = s.product_count();
  state.sheet.quotient_count = s.quotient_count();
}

}  // namespace tovak
