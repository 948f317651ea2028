// The ten division questions of levels 1 to 6, built backwards from a
// divisor and a quotient so that every whole-number question divides evenly.
#pragma once

#include <cstdint>

#include "frame/generator_state.h"
#include "products/operand_cutting.h"

namespace tovak {

// Writes quotient_count = 10 and quotients 0 to 9 of the state's worksheet
// for `level` (1 to 6). At levels 1 to 4 the questions at `positions` (left
// by the product section) are decimal questions whose shown quotient is the
// true one rounded to two decimals, down at positions.round_down and up at
// positions.round_up; other levels ignore `positions`. Redraws without
// limit until every rule holds.
void BuildQuotientSection(GeneratorState& state, int level, const DecimalPositions& positions);

// One attempt's questions from its cut operands (divisor 2q, quotient 2q+1):
// sets quotient_count to 10 and writes the questions in order, drawing each
// decimal question's dividend offset as it comes. False, with the questions
// partly written, when a decimal question has the divisor 2, which leaves no
// offset: the section then draws a new attempt.
bool WriteQuotientQuestions(RandomSource& random, Worksheet& sheet, const OperandList& operands,
                            bool decimals, const DecimalPositions& positions);

}  // namespace tovak
