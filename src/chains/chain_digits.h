// Storage shared by the chain sections: the digit pool of one chain and the
// terms composed from it, both with room fixed by the worksheet's limits.
#pragma once

#include <cstdint>

#include "frame/fixed_list.h"

namespace tovak {

constexpr int kMaxChainDigits = 30;  // the longest pool: level 1, 30 digits
constexpr int kMaxChainTerms = 10;   // the most terms any level asks for

using ChainDigitPool = FixedList<int32_t, kMaxChainDigits>;
using ChainTerms = FixedList<int32_t, kMaxChainTerms>;

}  // namespace tovak
