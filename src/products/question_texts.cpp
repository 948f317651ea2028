#include "products/question_texts.h"

#include "frame/number_text.h"

namespace tovak {

void WriteProductQuestion(ProductQuestion& out, int32_t multiplicand, int32_t multiplier,
                          DecimalForm form) {
  const int32_t product = multiplicand * multiplier;
  if (form == DecimalForm::kWhole) {
    FormatGrouped(multiplicand, out.multiplicand);
    FormatGrouped(multiplier, out.multiplier);
    FormatGrouped(product, out.product);
    return;
  }
  const int32_t rounded = product / 100 + (form == DecimalForm::kRoundedUp ? 1 : 0);
  FormatFixedPoint(out.multiplicand, multiplicand, 2);
  FormatFixedPoint(out.multiplier, multiplier, 2);
  FormatFixedPoint(out.product, rounded, 2);
}

int32_t LargestDividendOffset(int32_t divisor) { return (divisor - 1) / 2; }

void WriteQuotientQuestion(QuotientQuestion& out, int32_t divisor, int32_t quotient,
                           DecimalForm form, int32_t offset) {
  const int32_t exact = divisor * quotient;
  if (form == DecimalForm::kWhole) {
    FormatGrouped(exact, out.dividend);
    FormatGrouped(divisor, out.divisor);
    FormatGrouped(quotient, out.quotient);
    return;
  }
  const int32_t dividend = form == DecimalForm::kRoundedDown ? exact + offset : exact - offset;
  FormatFixedPoint(out.dividend, dividend, 4);
  FormatFixedPoint(out.divisor, divisor, 2);
  FormatFixedPoint(out.quotient, quotient, 2);
}

}  // namespace tovak
