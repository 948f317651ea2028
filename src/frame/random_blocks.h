// The ways a block of the random source's values is made, each giving the
// values of kRandomBlock serial steps from `state`: lanes in plain registers,
// which every processor runs, and lanes in vector registers, 512 or 256 bits
// wide, where the processor has them (chosen once, at the first block).
#pragma once

#include <cstdint>

namespace tovak {

enum class VectorFill { kNone, k256, k512 };

// The widest vector fill this processor runs.
VectorFill BestVectorFill();

void FillBlockInLanes(uint64_t state, uint32_t* block);

// False, with the block untouched, for kNone or where the build has no
// vector fills; the caller asks only for fills the processor runs.
bool FillBlockInVector(VectorFill fill, uint64_t state, uint32_t* block);

}  // namespace tovak
