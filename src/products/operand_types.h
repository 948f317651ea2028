// Storage of the multiplication and division sections: the width pairs of a
// section's ten questions, the digit pool its operands are cut from, and the
// twenty operands. Room is fixed by the largest plan, so the thousands of
// attempts of a section never touch the heap.
#pragma once

#include <array>
#include <cstdint>

#include "frame/fixed_list.h"
#include "frame/section_questions.h"

namespace tovak {
constexpr int kMaxPoolDigits = 52;  // level 1 products: 45 cyclic + 7 random
constexpr int kSectionOperands = 2 * kSectionQuestions;

// A question's operand digit counts as a two-digit code: tens digit the first
// operand (multiplicand, or divisor), units digit the second (multiplier, or
// quotient). 32: a three-digit first operand and a two-digit second one.
using WidthPair = int32_t;
using WidthPairList = std::array<WidthPair, kSectionQuestions>;

using DigitPool = FixedList<int32_t, kMaxPoolDigits>;

// Entry 2q is the first operand of question q, entry 2q + 1 its second.
using OperandList = FixedList<int32_t, kSectionOperands>;

}  // namespace tovak
