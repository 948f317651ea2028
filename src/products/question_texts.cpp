/*
 * Works out a question's numbers as plain integers and leaves the decimal point to the formatter,
 * so the form only changes the rounding and the count of decimals.
 */
#include "products/question_texts.h"

#include "frame/number_text.h"

namespace tovak {
namespace {

constexpr int kOperandDecimals = 2;  // a decimal question's operands are hundredths

}  // namespace

void WriteProductQuestion(ProductQuestion& out, int32_t multiplicand, int32_t multiplier,
                          DecimalForm form) {
  // As a rounded-up question, 125 x 34 = 4250 stands for 1.25 x 0.34 = 0.4250 and is shown as 42 +
  // 1, or 0.43.
  const int32_t product = multiplicand * multiplier;
  const bool whole = form == DecimalForm::kWhole;
  const int decimals = whole ? 0 : kOperandDecimals;
  // Hundredths times hundredths: the product has four decimals, shown with two.
  const int32_t shown = whole ? product : product / 100 + (form == DecimalForm::kRoundedUp ? 1 : 0);
  FormatNumber(out.multiplicand, multiplicand, decimals);
  FormatNumber(out.multiplier, multiplier, decimals);
  FormatNumber(out.product, shown, decimals);
}

// Divisors 7 and 8 both give 3: an offset of exactly half the divisor would make the rounding a
// tie.
int32_t LargestDividendOffset(int32_t divisor) { return (divisor - 1) / 2; }

void WriteQuotientQuestion(QuotientQuestion& out, int32_t divisor, int32_t quotient,
                           DecimalForm form, int32_t offset) {
  const int32_t exact = divisor * quotient;
  const bool whole = form == DecimalForm::kWhole;
  const int decimals = whole ? 0 : kOperandDecimals;
  int32_t dividend = exact;
  if (form == DecimalForm::kRoundedDown) dividend = exact + offset;
  if (form == DecimalForm::kRoundedUp) dividend = exact - offset;
  // Divisor 12, quotient 34 and offset 5 rounded down give 413: 0.0413 / 0.12 is about 0.344,
  // shown as 0.34.
  FormatNumber(out.dividend, dividend, 2 * decimals);
  FormatNumber(out.divisor, divisor, decimals);
  FormatNumber(out.quotient, quotient, decimals);
}

}  // namespace tovak
