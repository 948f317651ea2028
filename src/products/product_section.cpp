#include "products/product_section.h"

#include <utility>

#include "products/digit_pool.h"
#include "products/packed_width_pairs.h"
#include "products/question_texts.h"
#include "products/section_plan.h"

namespace tovak {
namespace {

// Each pass makes two draws whether or not they move anything, so relocation takes exactly twenty
// values from the random source.
constexpr int kRelocationPasses = 10;

// The pair value that may stand beside itself under `rule`; 0, a value no
// pair has, for none.
constexpr WidthPair ExemptPair(NeighbourRule rule) {
  return rule == NeighbourRule::kEqualOnlyIf22 ? 22 : 0;
}

// At least one exchange of two different entries, more until the neighbour
// rule holds. The order carries over from attempt to attempt. Each try
// exchanges, since a position exchanged with itself stays as it is; only a
// try of two different positions may end the shuffle.
void ShuffleProductWidthPairs(RandomSource& random, PackedWidthPairs& pairs, WidthPair exempt) {
  for (;;) {
    const auto a = static_cast<uint32_t>(random.Below(kSectionQuestions));
    const auto b = static_cast<uint32_t>(random.Below(kSectionQuestions));
    pairs.Exchange(a, b);
    if ((a != b) & pairs.NeighboursDiffer(exempt)) return;
  }
}

void SwapOperandPairs(OperandList& operands, int32_t a, int32_t b) {
  std::swap(operands[2 * a], operands[2 * b]);
  std::swap(operands[2 * a + 1], operands[2 * b + 1]);
}

// Moves the two decimal questions to random positions; a draw that lands on
// either of them moves nothing.
void RelocateDecimalQuestions(RandomSource& random, OperandList& operands,
                              DecimalPositions& positions) {
  for (int pass = 0; pass < kRelocationPasses; ++pass) {
    int32_t r = random.Below(kSectionQuestions);
    // Landing on the other decimal question would carry it away from its recorded position: with
    // round_down 2 and round_up 7, an exchange with 7 would leave both records pointing at
    // products of the wrong rounding class.
    if (r != positions.round_down && r != positions.round_up) {
      SwapOperandPairs(operands, positions.round_down, r);
      positions.round_down = r;
    }
    r = random.Below(kSectionQuestions);
    if (r != positions.round_down && r != positions.round_up) {
      SwapOperandPairs(operands, positions.round_up, r);
      positions.round_up = r;
    }
  }
}

void WriteQuestions(Worksheet& sheet, const OperandList& operands, bool decimals,
                    const DecimalPositions& positions) {
  sheet.product_count = kSectionQuestions;
  for (int32_t q = 0; q < kSectionQuestions; ++q) {
    const DecimalForm form = DecimalFormAt(q, decimals, positions);
    WriteProductQuestion(sheet.products[q], operands[2 * q], operands[2 * q + 1], form);
  }
}

}  // namespace

DecimalPositions BuildProductSection(GeneratorState& state, int level) {
  const SectionPlan& plan = ProductPlan(level);
  RandomSource& random = state.random;
  DecimalPositions positions;

  PackedWidthPairs packed(plan.width_pairs);
  const WidthPair exempt = ExemptPair(plan.neighbours);
  WidthPairList pairs;
  DigitPool pool;
  OperandList operands;
  for (;;) {
    ShuffleProductWidthPairs(random, packed, exempt);
    packed.Unpack(pairs);
    BuildDigitPool(random, plan.pool, pool);
    operands.clear();
    const bool cut = plan.decimal_questions ? CutRoundingOperands(pool, pairs, operands, positions)
                                            : CutOperands(pool, pairs, operands);
    if (cut) break;
  }
  if (plan.decimal_questions) RelocateDecimalQuestions(random, operands, positions);
  WriteQuestions(state.sheet, operands, plan.decimal_questions, positions);
  return positions;
}

}  // namespace tovak
