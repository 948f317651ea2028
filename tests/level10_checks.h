// Every rule a finished level 10 sheet must satisfy, checked with test
// assertions.
#pragma once

#include "tovak/tovak.h"

namespace tovak::testing {

void ExpectLevel10Sheet(const Worksheet& w);

}  // namespace tovak::testing
