// The shape every finished record and text must have, whatever the level
// and seed, checked from the public header alone: the counts and level
// field, zero tails of every 10-byte text, zeros in every unused byte, and
// the text that the record encodes to, rebuilt here independently of the
// library's own encoder. Plain C++ without a test framework, so that the
// fuzz targets use the same checks as the tests.
#pragma once

#include <cstddef>
#include <string>

#include "tovak/tovak.h"

namespace tovak::testing {

// Whether all `n` bytes at `p` are 0.
bool AllZero(const void* p, size_t n);

// The level a call for `requested` makes: levels outside 1 to 10 give 1.
int LevelMade(int requested);

// Terms per chain at `level` (1 to 10).
int TermsAt(int level);

// An empty string when `sheet` is a finished record of `level` (1 to 10);
// otherwise a description of the first fault found.
std::string RecordFaults(const Worksheet& sheet, int level);

// An empty string when `buffer` (`size` chars) holds a NUL-terminated text
// followed only by NULs; otherwise a description of the fault.
std::string TextTailFaults(const char* buffer, size_t size);

// An empty string when `text` has the groups and fields of a finished
// `level` sheet (1 to 10), each field a number text; otherwise a
// description of the first fault. For a text whose record is not at hand,
// such as one seeded from the clock.
std::string TextShapeFaults(const std::string& text, int level);

// The text that the text functions write for `sheet`.
std::string TextOfRecord(const Worksheet& sheet);

}  // namespace tovak::testing
