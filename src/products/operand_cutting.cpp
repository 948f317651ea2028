#include "products/operand_cutting.h"

#include <utility>

namespace tovak {
namespace {

#if defined(__GNUC__) || defined(__clang__)
#define TOVAK_CUT_INLINE [[gnu::always_inline]] inline
#define TOVAK_CUT_RARE [[gnu::noinline]]
#else
#define TOVAK_CUT_INLINE inline
#define TOVAK_CUT_RARE
#endif

// Exchanges digits[at] with the first later digit that `fits`; false when
// there is none. Out of line: most operands need no exchange, and the cut
// of every attempt stays small.
template <typename Fits>
TOVAK_CUT_RARE bool MoveInFirstFitting(int32_t* digits, std::size_t size, std::size_t at,
                                       Fits fits) {
  for (std::size_t i = at + 1; i < size; ++i) {
    if (fits(digits[i])) {
      std::swap(digits[at], digits[i]);
      return true;
    }
  }
  return false;
}

bool NoZeroOrOne(int32_t d) { return d != 0 && d != 1; }
bool NoZero(int32_t d) { return d != 0; }

// Cuts one operand of `width` digits at `cursor` and moves the cursor past
// it; -1 when it cannot be cut.
TOVAK_CUT_INLINE int32_t TakeOperand(int32_t* digits, std::size_t size, std::size_t& cursor,
                                     int width) {
  const std::size_t c = cursor;
  const auto w = static_cast<std::size_t>(width);
  // A pool shorter than its width pairs is refused rather than read past.
  if (w - 1 > 2 || c + w > size) return -1;
  cursor = c + w;
  if (w == 1) {
    if (static_cast<uint32_t>(digits[c]) <= 1u &&
        !MoveInFirstFitting(digits, size, c, NoZeroOrOne)) {
      return -1;
    }
    return digits[c];
  }
  if (digits[c] == 0 && !MoveInFirstFitting(digits, size, c, NoZero)) return -1;
  int32_t left = digits[c];
  int32_t value = left;
  for (std::size_t k = c + 1; k < c + w; ++k) {
    if (digits[k] == left &&
        !MoveInFirstFitting(digits, size, k, [left](int32_t d) { return d != left; })) {
      return -1;
    }
    left = digits[k];
    value = value * 10 + left;
  }
  return value;
}

// The operands already cut on one side of the questions: one bit per value
// below 128 (every one- and two-digit operand), and the larger ones listed.
// Small, so that clearing it for each of the thousands of cuts costs little.
class SeenOperands {
 public:
  // False when `value` was seen before; marks it seen.
  bool Add(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    if (v < 128) {
      uint64_t& word = bits_[v / 64];
      const uint64_t bit = uint64_t{1} << (v % 64);
      const bool fresh = (word & bit) == 0;
      word |= bit;
      return fresh;
    }
    for (int i = 0; i < large_count_; ++i) {
      if (large_[i] == value) return false;
    }
    large_[large_count_++] = value;
    return true;
  }

 private:
  uint64_t bits_[2] = {};
  int large_count_ = 0;
  int32_t large_[kSectionQuestions] = {};
};

}  // namespace

// A repeated operand fails the cut as soon as it is cut: the rest of the
// work would be thrown away. The operands join the list once the cut holds.
bool CutOperands(DigitPool& pool, const WidthPairList& width_pairs, OperandList& operands) {
  int32_t* const digits = pool.begin();
  const std::size_t size = pool.size();
  std::size_t cursor = 0;
  SeenOperands firsts;
  SeenOperands seconds;
  int32_t cut[kSectionOperands];
  for (int q = 0; q < kSectionQuestions; ++q) {
    const auto pair = static_cast<uint32_t>(width_pairs[static_cast<std::size_t>(q)]);
    const int32_t first = TakeOperand(digits, size, cursor, static_cast<int>(pair / 10));
    if (first < 0 || !firsts.Add(first)) return false;
    const int32_t second = TakeOperand(digits, size, cursor, static_cast<int>(pair % 10));
    if (second < 0 || !seconds.Add(second)) return false;
    cut[2 * q] = first;
    cut[2 * q + 1] = second;
  }
  for (const int32_t operand : cut) operands.push_back(operand);
  return true;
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
