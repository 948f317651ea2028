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

// Cuts one operand of `width` digits at `cursor` and moves the cursor past
// it. The checks that move a digit seldom fire, so the fitting digit is
// looked for only when one does.
bool TakeOperand(DigitPool& pool, std::size_t& cursor, int width, int32_t& operand) {
  const std::size_t c = cursor;
  // A pool shorter than its width pairs is refused rather than read past.
  if (width < 1 || width > 3 || c + static_cast<std::size_t>(width) > pool.size()) return false;
  int32_t* const digits = pool.begin();
  int32_t value = digits[c];
  if (width == 1) {
    if (static_cast<uint32_t>(value) <= 1u) {
      if (!MoveInFirstFitting(pool, c, c + 1, [](int32_t d) { return d != 0 && d != 1; })) {
        return false;
      }
      value = digits[c];
    }
  } else {
    if (value == 0) {
      if (!MoveInFirstFitting(pool, c, c + 1, [](int32_t d) { return d != 0; })) return false;
      value = digits[c];
    }
    int32_t left = value;
    for (std::size_t k = c + 1; k < c + static_cast<std::size_t>(width); ++k) {
      if (digits[k] == left &&
          !MoveInFirstFitting(pool, k, k + 1, [left](int32_t d) { return d != left; })) {
        return false;
      }
      left = digits[k];
      value = value * 10 + left;
    }
  }
  operand = value;
  cursor = c + static_cast<std::size_t>(width);
  return true;
}

// The operands already cut on one side of the questions, as one bit per
// value: an operand has at most three digits.
class SeenOperands {
 public:
  // False when `value` was seen before; marks it seen.
  bool Add(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    uint64_t& word = words_[v / 64];
    const uint64_t bit = uint64_t{1} << (v % 64);
    const bool fresh = (word & bit) == 0;
    word |= bit;
    return fresh;
  }

 private:
  uint64_t words_[1000 / 64 + 1] = {};
};

}  // namespace

// A repeated operand fails the cut as soon as it is cut: the rest of the
// work would be thrown away.
bool CutOperands(DigitPool& pool, const WidthPairList& width_pairs, OperandList& operands) {
  std::size_t cursor = 0;
  SeenOperands firsts;
  SeenOperands seconds;
  for (int q = 0; q < kSectionQuestions; ++q) {
    int32_t first = 0;
    if (!TakeOperand(pool, cursor, width_pairs[q] / 10, first) || !firsts.Add(first)) return false;
    operands.push_back(first);
    int32_t second = 0;
    if (!TakeOperand(pool, cursor, width_pairs[q] % 10, second) || !seconds.Add(second)) {
      return false;
    }
    operands.push_back(second);
  }
  return true;
}

bool CutRoundingOperands(DigitPool& pool, const WidthPairList& width_pairs, OperandList& operands,
                         DecimalPositions& positions) {
  if (!CutOperands(pool, width_pairs, operands)) return false;
  int32_t round_down = -1;
  int32_t round_up = -1;
  for (int32_t q = 0; q < kSectionQuestions; ++q) {
    const int32_t product = operands[2 * q] * operands[2 * q + 1];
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
