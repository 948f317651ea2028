/*
 * Picks a run's first seed and numbers the later ones from it.
 */
#include "pipeline/seeds.h"

#include "system_random.h"

namespace tovak::cli {

uint32_t RandomSeed() {
  uint32_t seed = 0;
  for (int tries = 0; seed == 0 && tries < 16; ++tries) FillRandomBytes(&seed, sizeof seed);
  return seed == 0 ? 1 : seed;
}

uint32_t SeedAt(uint32_t first, int index) {
  // The non-zero seeds form a cycle of 2^32 - 1 values: count from 1.
  constexpr uint64_t kNonZeroSeeds = 0xffffffffull;
  // The 64-bit sum cannot wrap before the remainder is taken: first 4294967295 with index 1 gives
  // 4294967295 % 4294967295 = 0, so seed 1.
  const uint64_t from_one =
      (static_cast<uint64_t>(first) - 1 + static_cast<uint64_t>(index)) % kNonZeroSeeds;
  return static_cast<uint32_t>(from_one + 1);
}

uint32_t FirstSeed(std::optional<uint32_t> requested) {
  return requested && *requested != 0 ? *requested : RandomSeed();
}

}  // namespace tovak::cli
