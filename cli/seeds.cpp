/*
 * Chooses a starting seed, by request or from the clock in seconds, and steps through the later
 * ones without ever giving 0.
 */
#include "seeds.h"

#include <ctime>

namespace tovak::cli {

uint32_t ClockSeed() {
  const auto now = static_cast<uint64_t>(std::time(nullptr));
  const auto seed = static_cast<uint32_t>(now & 0xffffffffu);
  return seed == 0 ? 1 : seed;
}

uint32_t NextSeed(uint32_t seed) {
  // Unsigned addition wraps: 4294967295 is followed by 0, which becomes 1.
  const uint32_t next = seed + 1;
  return next == 0 ? 1 : next;
}

uint32_t FirstSeed(std::optional<uint32_t> requested) {
  return requested && *requested != 0 ? *requested : ClockSeed();
}

}  // namespace tovak::cli
