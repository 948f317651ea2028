// A whole sheet from a level and a seed, as the exported functions make it.
// It is compiled once for each way the random source is built, and
// `ChosenSheetMaker` gives the one that suits the processor.
#pragma once

#include <cstdint>

#include "tovak/tovak.h"

namespace tovak {

// The sheet of `level` and `seed` into `sheet`; returns the draws it took.
uint64_t MakeSheet(int level, int32_t seed, Worksheet& sheet);

using SheetMaker = uint64_t (*)(int level, int32_t seed, Worksheet& sheet);

// The build whose draws come in blocks where the processor makes them in
// 512-bit registers, else the build that steps the generator at each draw.
SheetMaker ChosenSheetMaker();

// Both builds, for the tests that compare them; the block build is null
// where it is not built.
SheetMaker SteppingSheetMaker();
SheetMaker BlockSheetMaker();

}  // namespace tovak
