/*
 * Turns a shuffled pool into operands in one forward pass, repairing a misfit digit by an exchange
 * with a later one. A single cursor marks where the next operand starts; digits before it are
 * final, because exchanges reach only forward. A failure ends the attempt, and the caller must
 * then bring a fresh pool and an empty operand list.
 */
#include "products/operand_cutting.h"

#include <utility>

namespace tovak {
namespace {

// Exchanges pool[at] with the first digit from `from` on that `fits`; false
// when there is none.
template <typename Fits>
bool MoveInFirstFitting(DigitPool& pool, std::size_t at, std::size_t from, Fits fits) {
  for (std::size_t i = from; i < pool.size(); ++i) {
    if (fits(pool[i])) {
      std::swap(pool[at], pool[i]);
      return true;
    }
  }
  return false;
}

bool TakeOperand(DigitPool& pool, std::size_t& cursor, int width, int32_t& operand) {
  const std::size_t c = cursor;
  // A pool shorter than its width pairs is refused rather than read past.
  if (width < 1 || width > 3 || c + static_cast<std::size_t>(width) > pool.size()) return false;
  if (width == 1) {
    if ((pool[c] == 0 || pool[c] == 1) &&
        !MoveInFirstFitting(pool, c, c + 1, [](int32_t d) { return d != 0 && d != 1; })) {
      return false;
    }
  } else {
    if (pool[c] == 0 && !MoveInFirstFitting(pool, c, c + 1, [](int32_t d) { return d != 0; })) {
      return false;
    }
    // Runs left to right, so each digit is compared with a neighbour that is already settled. With
    // 4 4 4 7 at width 3, the second 4 trades places with the 7, the third 4 then fits, and the
    // operand is 474.
    for (std::size_t k = c + 1; k < c + static_cast<std::size_t>(width); ++k) {
      const int32_t left = pool[k - 1];
      if (pool[k] == left &&
          !MoveInFirstFitting(pool, k, k + 1, [left](int32_t d) { return d != left; })) {
        return false;
      }
    }
  }
  operand = 0;
  for (int k = 0; k < width; ++k) operand = operand * 10 + pool[c + static_cast<std::size_t>(k)];
  cursor = c + static_cast<std::size_t>(width);
  return true;
}

// True when no two first operands and no two second operands are equal.
bool OperandsDistinct(const OperandList& operands) {
  for (std::size_t i = 0; i < operands.size(); ++i) {
    // Steps by two, so first operands meet only first operands and second only second; a single
    // question may still hold equal ones, as in 34 x 34.
    for (std::size_t j = i + 2; j < operands.size(); j += 2) {
      if (operands[i] == operands[j]) return false;
    }
  }
  return true;
}

}  // namespace

bool CutOperands(DigitPool& pool, const WidthPairList& width_pairs, OperandList& operands) {
  std::size_t cursor = 0;
  for (int q = 0; q < kSectionQuestions; ++q) {
    int32_t first = 0;
    if (!TakeOperand(pool, cursor, width_pairs[q] / 10, first)) return false;
    operands.push_back(first);
    int32_t second = 0;
    if (!TakeOperand(pool, cursor, width_pairs[q] % 10, second)) return false;
    operands.push_back(second);
  }
  return OperandsDistinct(operands);
}

bool CutRoundingOperands(DigitPool& pool, const WidthPairList& width_pairs, OperandList& operands,
                         DecimalPositions& positions) {
  if (!CutOperands(pool, width_pairs, operands)) return false;
  int32_t round_down = -1;
  int32_t round_up = -1;
  for (int32_t q = 0; q < kSectionQuestions; ++q) {
    const int32_t product = operands[2 * q] * operands[2 * q + 1];
    // The product is shown with four decimals cut to two, so its tens digit is the third decimal
    // and decides the rounding: 12 x 34 = 408 is 0.0408 and goes down to 0.04, 12 x 38 = 456 is
    // 0.0456 and goes up to 0.05.
    if (product / 10 % 10 <= 4) {
      round_down = q;
    } else {
      round_up = q;
    }
  }
  if (round_down < 0 || round_up < 0) return false;
  positions.round_down = round_down;
  positions.round_up = round_up;
  return true;
}

}  // namespace tovak
