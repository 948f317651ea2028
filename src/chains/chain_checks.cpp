/*
 * Read-only tests on terms already composed, each stopping at the first failure; the grid versions
 * apply the same ideas across a range of chains.
 */
#include "chains/chain_checks.h"

#include <cstdlib>

#include "chains/term_grid.h"
#include "frame/number_text.h"

namespace tovak {

bool NeighbouringTermsShareNoDigit(const int32_t* terms, int n) {
  // With fewer than two terms there is no pair, so the chain passes.
  for (int k = 0; k + 1 < n; ++k) {
    if (SharesDigit(terms[k], terms[k + 1])) return false;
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
