// Which terms of a chain are subtracted, and the running-total bound every
// chain keeps. Shared by the chain sections of every level from 1 to 9.
#pragma once

#include <cstdint>

#include "frame/random_source.h"

namespace tovak {

// Up to thirty tries of `count` (0 to 3) subtracted terms: each try draws the
// positions in order, Below(n) each, and is refused when two are equal or
// neighbours or when a running total leaves [0, limit). True with the first
// accepted try's signs in place; false with every term as it was.
bool PlaceSubtractions(RandomSource& random, int32_t* terms, int n, int count, int32_t limit);

}  // namespace tovak
