// The two ways a block of the random source's values is made, each giving
// the values of kBlock serial steps from `state`: four lanes in plain
// registers, which every processor runs, and eight lanes in one vector
// register, where the processor has 64-bit vector multiplies.
#pragma once

#include <cstdint>

namespace tovak {

void FillBlockInLanes(uint64_t state, uint32_t* block);

// False, with the block untouched, where the processor lacks the vector
// instructions.
bool FillBlockInVector(uint64_t state, uint32_t* block);

}  // namespace tovak
