#include "pipeline/seeds.h"

#include <sys/random.h>

#include <cstdio>
#include <ctime>

namespace tovak::cli {

uint32_t RandomSeed() {
  uint32_t seed = 0;
  for (int tries = 0; seed == 0 && tries < 16; ++tries) {
    if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed)) {
      // No getrandom (an old kernel, a seccomp filter): the device, then at
      // worst the clock mixed with the process.
      seed = 0;
      if (FILE* device = std::fopen("/dev/urandom", "rb")) {
        if (std::fread(&seed, sizeof seed, 1, device) != 1) seed = 0;
        std::fclose(device);
      }
      if (seed == 0) {
        seed = static_cast<uint32_t>(std::time(nullptr)) * 2654435761u ^
               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&seed));
      }
    }
  }
  return seed == 0 ? 1 : seed;
}

uint32_t SeedAt(uint32_t first, int index) {
  // The non-zero seeds form a cycle of 2^32 - 1 values: count from 1.
  constexpr uint64_t kNonZeroSeeds = 0xffffffffull;
  const uint64_t from_one =
      (static_cast<uint64_t>(first) - 1 + static_cast<uint64_t>(index)) % kNonZeroSeeds;
  return static_cast<uint32_t>(from_one + 1);
}

uint32_t NextSeed(uint32_t seed) { return SeedAt(seed, 1); }

uint32_t FirstSeed(std::optional<uint32_t> requested) {
  return requested && *requested != 0 ? *requested : RandomSeed();
}

}  // namespace tovak::cli
