// The terms of the ten chains of a level 5 to 10 worksheet while they are
// composed and signed, and their writing into the worksheet.
#pragma once

#include <cstdint>
#include <utility>

#include "chains/chain_digits.h"
#include "chains/width_patterns.h"
#include "tovak/tovak.h"

namespace tovak {

// Terms by chain, then by position; a negative term is subtracted.
struct TermGrid {
  int32_t term[kSectionQuestions][kMaxChainTerms] = {};

  void SwapChains(int a, int b) { std::swap(term[a], term[b]); }
};

// Negated terms back to positive, for chains first to last - 1.
void ClearSigns(TermGrid& grid, int terms, int first, int last);

// Chain q of the sheet gets term_count = `term_count`, the first `terms`
// terms of grid chain q and their sum as answer. Chains from `first_decimal`
// on are shown with two decimals (the whole numbers read as hundredths).
void WriteTermGrid(const TermGrid& grid, int terms, int32_t term_count, int first_decimal,
                   Worksheet& sheet);

}  // namespace tovak
