// Real sheets for tests of layouts: the golden sheets of every level, and
// the library's sheets of many seeds at the levels cheap to make.
#pragma once

#include <vector>

#include "sheet.h"

namespace tovak::page::testing {

// Made once per test program.
const std::vector<Sheet>& RealSheets();

}  // namespace tovak::page::testing
