/*
 * Draws whole attempts at ten multiplications until one passes. The width pairs are put in order
 * before the cutting, which reads each question's digit counts from that order. Moving the decimal
 * questions and writing the texts wait until an attempt has passed, so a rejected one leaves
 * nothing on the sheet. The positions returned are those after the move.
 */
#include "products/product_section.h"

#include <utility>

#include "frame/counted_swaps.h"
#include "products/digit_pool.h"
#include "products/question_texts.h"
#include "products/section_plan.h"

namespace tovak {
namespace {

// Each pass makes two draws whether or not they move anything, so relocation takes exactly twenty
// values from the random source.
constexpr int kRelocationPasses = 10;

bool NeighboursAllowed(const WidthPairList& pairs, NeighbourRule rule) {
  for (int k = 0; k + 1 < kSectionQuestions; ++k) {
    if (pairs[k] != pairs[k + 1]) continue;
    // Six of the ten entries are 22 at level 4, so some must touch; without this exception the
    // shuffle there would never end.
    if (rule == NeighbourRule::kEqualOnlyIf22 && pairs[k] == 22) continue;
    return false;
  }
  return true;
}

// At least one exchange of two different entries, more until the neighbour
// rule holds. The order carries over from attempt to attempt.
void ShuffleProductWidthPairs(RandomSource& random, WidthPairList& pairs, NeighbourRule rule) {
  do {
    SwapDifferentPositions(random, pairs.data(), kSectionQuestions, 1);
  } while (!NeighboursAllowed(pairs, rule));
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
  // Stays 0 and 0 at levels without decimal questions, where DecimalFormAt does not look at it.
  DecimalPositions positions;

  WidthPairList pairs = plan.width_pairs;
  DigitPool pool;
  OperandList operands;
  for (;;) {
    ShuffleProductWidthPairs(random, pairs, plan.neighbours);
    BuildDigitPool(random, plan.pool, pool);
    // The cutting appends, so operands of a failed attempt must go first, or entries 2q and 2q + 1
    // would still be the old ones.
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
