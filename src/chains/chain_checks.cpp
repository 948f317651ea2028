#include "chains/chain_checks.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

#include "chains/term_grid.h"
#include "frame/number_text.h"

namespace tovak {

namespace {

// The digits of a term of 0 to 9999, units first, four bits each; `places`
// has four bits set for each digit the term has (none for 0).
struct TermDigits {
  uint32_t digits;
  uint32_t places;
  uint32_t lead;
};

constexpr int32_t kFastTermsBelow = 10000;

// The digits of 0 to 99, tens in the high nibble.
struct TwoDigitTable {
  uint8_t digits[100];
};

constexpr TwoDigitTable MakeTwoDigitTable() {
  TwoDigitTable table{};
  for (int v = 0; v < 100; ++v) table.digits[v] = static_cast<uint8_t>((v / 10) << 4 | v % 10);
  return table;
}

constexpr TwoDigitTable kTwoDigits = MakeTwoDigitTable();

// One quotient by a constant, two look-ups and no loop: the widths of a
// chain decide how many digits a term has, and a loop over them would
// branch on that. A term past the fast range reads as 0: its digits are
// never used, and the look-ups stay in the table.
TermDigits DigitsOf(uint32_t t) {
  const uint32_t fast = t < static_cast<uint32_t>(kFastTermsBelow) ? t : 0;
  const uint32_t hundreds = fast / 100;
  const uint32_t digits = kTwoDigits.digits[fast - 100 * hundreds] |
                          static_cast<uint32_t>(kTwoDigits.digits[hundreds]) << 8;
  // The leading digit is the highest nibble that is not zero, so the
  // nibbles up to it are the term's places (none for 0, whose leading
  // digit 0 the shift below then reads from a zero nibble).
  const auto place_bits = static_cast<uint32_t>(std::bit_width(digits) + 3) & ~3u;
  const uint32_t lead = (digits >> ((place_bits - 4) & 15u)) & 0xFu;
  return {digits, (uint32_t{1} << place_bits) - 1, lead};
}

// SharesDigit(a, b) for terms of 0 to 9999, without a loop or a branch: a
// digit in common at a place both have is a zero nibble of their difference
// (equal terms above 0 have one at every place; equal zeros have equal
// leading digits).
bool SharesDigitBelowTenThousand(const TermDigits& a, const TermDigits& b) {
  const uint32_t x = a.digits ^ b.digits;
  const uint32_t zero_nibbles = ~(((x & 0x7777u) + 0x7777u) | x | 0x7777u);
  return ((zero_nibbles & a.places & b.places) != 0) | (a.lead == b.lead);
}

}  // namespace

bool NeighbouringTermsShareNoDigit(const int32_t* terms, int n) {
  // Each term's digits are found once, for both pairs it belongs to; most
  // chains share a digit within their first few pairs, so the loop stops
  // at the first pair that does.
  if (n <= 1) return true;
  auto fast = [](int32_t t) { return static_cast<uint32_t>(t) < kFastTermsBelow; };
  TermDigits before = DigitsOf(static_cast<uint32_t>(terms[0]));
  for (int k = 1; k < n; ++k) {
    const TermDigits next = DigitsOf(static_cast<uint32_t>(terms[k]));
    // A term outside the fast range gives digits that are never read.
    if (fast(terms[k - 1]) && fast(terms[k]) ? SharesDigitBelowTenThousand(before, next)
                                             : SharesDigit(terms[k - 1], terms[k])) {
      return false;
    }
    before = next;
  }
  return true;
}

bool RunningTotalsWithin(const int32_t* terms, int n, int32_t limit) {
  int32_t total = 0;
  for (int k = 0; k < n; ++k) {
    total += terms[k];
    // Checked after each term, not just at the end: 5, -7, 9 fails at -2 although it sums to 7.
    if (total < 0 || total >= limit) return false;
  }
  return true;
}

bool ChainTotalsWithin(const TermGrid& grid, int first, int last, int terms, int32_t limit) {
  for (int q = first; q < last; ++q) {
    if (!RunningTotalsWithin(grid.term[q], terms, limit)) return false;
  }
  return true;
}

bool NoTermRepeatsInPlace(const TermGrid& grid, int first, int last, int terms) {
  for (int q = first + 1; q < last; ++q) {
    for (int k = 0; k < terms; ++k) {
      if (std::abs(grid.term[q][k]) == std::abs(grid.term[q - 1][k])) return false;
    }
  }
  return true;
}

}  // namespace tovak
