// A worksheet as the pages handle it: the library's sheet as values
// (tovak/tovak.hpp), read once from its record, with the seed that made it.
// Every layout reads these values; none reads the record's fields itself.
#pragma once

#include "tovak/tovak.hpp"

namespace tovak::page {

using Sheet = tovak::Sheet;

}  // namespace tovak::page
