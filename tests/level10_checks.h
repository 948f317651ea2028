// Every rule a finished level 10 sheet must satisfy, checked with test
// assertions.
#pragma once

#include "tovak/tovak.h"

namespace tovak::testing {

void ExpectLevel10Sheet(const Worksheet& w);

// How often each digit 0 to 9 stands in the sheet's terms.
void CountLevel10Digits(const Worksheet& w, int (&digits)[10]);

}  // namespace tovak::testing
