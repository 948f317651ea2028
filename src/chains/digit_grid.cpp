#include "chains/digit_grid.h"

#include <cassert>
#include <cstring>

#include "chains/pattern_chain.h"
#include "chains/term_grid.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

// Inlined into each case of Shuffle, so that a constant count there makes
// the division of every draw a cheap one.
TOVAK_SHUFFLE_INLINE void ShuffleCells(RandomSource& random, const DigitGridProfile& profile,
                                       int32_t* cells, int32_t count) {
  if (profile.every_try_counts) {
    SwapEveryTry(random, cells, count, profile.swaps);
  } else {
    SwapDifferentPositions(random, cells, count, profile.swaps);
  }
}

// The shuffle divides by the cell count at every draw: the grid sizes of the
// levels are spelled out as constants so that those divisions are cheap.
void Shuffle(RandomSource& random, const DigitGridProfile& profile, int32_t* cells, int count) {
  switch (count) {
    case 70:  // levels 5 and 8
      return ShuffleCells(random, profile, cells, 70);
    case 60:  // level 6
      return ShuffleCells(random, profile, cells, 60);
    case 50:  // levels 7 and 9
      return ShuffleCells(random, profile, cells, 50);
    case 30:  // level 10
      return ShuffleCells(random, profile, cells, 30);
    default:
      return ShuffleCells(random, profile, cells, count);
  }
}

void Lay(const DigitGridProfile& profile, DigitGrid& grid) {
  const int cells = profile.columns * profile.rows;
  assert(cells <= kMaxGridCells && profile.random_cells <= cells);
  for (int r = 0; r < profile.rows; ++r) {
    for (int c = 0; c < profile.columns; ++c) {
      grid.laid[CellIndex(profile, r, c)] = (r * profile.columns + c) % 9 + 1;
    }
  }
  for (int i = 0; i < profile.random_cells; ++i) {
    const int x = cells - profile.random_cells + i;
    grid.random_at[i] = CellIndex(profile, x / profile.columns, x % profile.columns);
  }
  grid.laid_for = &profile;
}

}  // namespace

void FillDigitGrid(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid) {
  if (grid.laid_for != &profile) Lay(profile, grid);
  const int cells = profile.columns * profile.rows;
  std::memcpy(grid.cell, grid.laid, sizeof(int32_t) * static_cast<std::size_t>(cells));
  const DrawBound span(profile.random_span);  // known only at run time: no division per cell
  for (int i = 0; i < profile.random_cells; ++i) {
    grid.cell[grid.random_at[i]] = profile.random_low + random.Below(span);
  }
  Shuffle(random, profile, grid.cell, cells);
}

bool ComposeColumns(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid,
                    std::span<const TermShape> patterns, const int* picks, int first_chain,
                    TermGrid& terms) {
  assert(profile.rows <= kMaxChainDigits);
  for (int c = 0; c < profile.columns; ++c) {
    // A column's cells lie a fixed step apart in either numbering.
    const int first = CellIndex(profile, 0, c);
    const int down = CellIndex(profile, 1, c) - first;
    for (int r = 0; r < profile.rows; ++r) grid.column[r] = grid.cell[first + r * down];
    const int q = first_chain + c;
    // The terms go straight to their chain: nothing reads them back here.
    if (ComposePatternChain(random, grid.column, profile.rows, terms.term[q], patterns[picks[q]]) ==
        0) {
      return false;
    }
  }
  return true;
}

}  // namespace tovak
