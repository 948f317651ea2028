#include "products/quotient_section.h"

#include "products/digit_pool.h"
#include "products/question_texts.h"
#include "products/section_plan.h"
#include "products/section_swaps.h"

namespace tovak {
namespace {

constexpr int kShuffleExchanges = 6;

// Exchanges of two different width pairs; a draw of two equal pairs (or one
// entry twice) does not count. The order carries over between attempts.
void ShuffleQuotientWidthPairs(RandomSource& random, WidthPairList& pairs) {
  ExchangeDifferentValues(random, pairs.data(), kSectionQuestions, kShuffleExchanges);
}

}  // namespace

bool WriteQuotientQuestions(RandomSource& random, Worksheet& sheet, const OperandList& operands,
                            bool decimals, const DecimalPositions& positions) {
  sheet.quotient_count = kSectionQuestions;
  for (int32_t q = 0; q < kSectionQuestions; ++q) {
    const int32_t divisor = operands[2 * q];
    const int32_t quotient = operands[2 * q + 1];
    const DecimalForm form = DecimalFormAt(q, decimals, positions);
    int32_t offset = 0;
    if (form != DecimalForm::kWhole) {
      const int32_t largest = LargestDividendOffset(divisor);
      // Tested before the draw, because Below(0) would divide by zero.
      if (largest < 1) return false;
      // The added 1 keeps the dividend off the exact product: divisor 9 has the largest offset 4,
      // so the draw of 0 to 3 becomes 1 to 4.
      offset = random.Below(largest) + 1;
    }
    WriteQuotientQuestion(sheet.quotients[q], divisor, quotient, form, offset);
  }
  return true;
}

void BuildQuotientSection(GeneratorState& state, int level, const DecimalPositions& positions) {
  const SectionPlan& plan = QuotientPlan(level);
  RandomSource& random = state.random;

  WidthPairList pairs = plan.width_pairs;
  DigitPool pool;
  OperandList operands;
  for (;;) {
    ShuffleQuotientWidthPairs(random, pairs);
    BuildDigitPool(random, plan.pool, pool);
    operands.clear();
    if (!CutOperands(pool, pairs, operands)) continue;
    if (WriteQuotientQuestions(random, state.sheet, operands, plan.decimal_questions, positions)) {
      return;
    }
  }
}

}  // namespace tovak
