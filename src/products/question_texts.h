// The display texts of one multiplication or division question, whole or as
// a decimal question whose operands are read as hundredths.
#pragma once

#include <cstdint>

#include "tovak/tovak.h"

namespace tovak {

enum class DecimalForm {
  kWhole,        // whole numbers: "345", "67", "23,115"
  kRoundedDown,  // hundredths, the answer rounded down to two decimals
  kRoundedUp,    // hundredths, the answer rounded up to two decimals
};

// multiplicand x multiplier = product. As a decimal question the product is
// a·b / 100 (a rounded-down question) or a·b / 100 + 1 (rounded up); the
// caller picks the form that rounds a·b / 10000 half up to two decimals.
void WriteProductQuestion(ProductQuestion& out, int32_t multiplicand, int32_t multiplier,
                          DecimalForm form);

// The largest offset r with 0 < r < divisor / 2, or 0 when there is none
// (divisor 2): a decimal division question moves its dividend off the exact
// divisor·quotient by such an r.
int32_t LargestDividendOffset(int32_t divisor);

// dividend / divisor = quotient with dividend = divisor·quotient. As a
// decimal question the dividend has four decimals and is divisor·quotient +
// offset (rounded down: the true quotient lies a little above the shown one)
// or − offset (rounded up: a little below); divisor and quotient show two.
// `offset` is ignored for a whole question.
void WriteQuotientQuestion(QuotientQuestion& out, int32_t divisor, int32_t quotient,
                           DecimalForm form, int32_t offset);

}  // namespace tovak
