// Cutting the twenty operands of a section from its digit pool, in order,
// as many digits per operand as the width pairs ask.
#pragma once

#include <cstdint>

#include "products/operand_types.h"
#include "products/question_texts.h"

namespace tovak {

// Cuts, for q = 0 to 9, a first operand of width_pairs[q] / 10 digits and a
// second of width_pairs[q] % 10 digits, appending each to `operands`. A digit
// that would make an operand start with 0, be the one-digit 1, or repeat its
// left neighbour is exchanged with the first later digit that fits, so no
// operand has a 0, equal neighbouring digits, or is 1. False when no later
// digit fits, when the pool runs out, or when two first operands (or two
// second operands) are equal. The pool is rearranged in place; after a false
// both it and `operands` hold partial work the caller throws away.
bool CutOperands(DigitPool& pool, const WidthPairList& width_pairs, OperandList& operands);

// The two questions of a section that are shown as rounded decimals.
struct DecimalPositions {
  int32_t round_down = 0;
  int32_t round_up = 0;
};

// The form of question `q` of a section: whole, unless the section has
// `decimals` and q is one of `positions`. The multiplications and the
// divisions of a sheet share their positions.
inline DecimalForm DecimalFormAt(int q, bool decimals, const DecimalPositions& positions) {
  if (decimals && q == positions.round_down) return DecimalForm::kRoundedDown;
  if (decimals && q == positions.round_up) return DecimalForm::kRoundedUp;
  return DecimalForm::kWhole;
}

// CutOperands, then sorts the questions by the tens digit of their product:
// 0 to 4 (the product with four decimals rounds down to two), or 5 to 9 (it
// rounds up). True when both classes have a question; `positions` then holds
// the highest question of each class. On false `positions` is untouched.
bool CutRoundingOperands(DigitPool& pool, const WidthPairList& width_pairs, OperandList& operands,
                         DecimalPositions& positions);

}  // namespace tovak
