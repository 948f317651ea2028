// Every rule a finished worksheet of any level must satisfy, in one call:
// the record's shape, its text, its chain section and, at levels 1 to 6,
// its multiplication and division sections. Failures are reported as test
// assertions, so the property tests and the soak command share them.
#pragma once

#include "tovak/tovak.h"

namespace tovak::testing {

void ExpectFinishedSheet(const Worksheet& sheet, int level);

}  // namespace tovak::testing
