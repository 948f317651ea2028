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

template <typename Bound>
TOVAK_SHUFFLE_INLINE void DrawCells(RandomSource& random, const DigitGridProfile& profile,
                                    Bound span, DigitGrid& grid) {
  for (int i = 0; i < profile.random_cells; ++i) {
    grid.cell[grid.random_at[i]] = profile.random_low + random.Below(span);
  }
}

// The random cells' digits, the levels' spans as constants so that no draw
// divides; any other span by a multiply and a shift.
void DrawRandomCells(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid) {
  switch (profile.random_span) {
    case 10:  // levels 5, 6, 7 and 9
      return DrawCells(random, profile, 10, grid);
    case 9:  // level 10
      return DrawCells(random, profile, 9, grid);
    case 7:  // level 8
      return DrawCells(random, profile, 7, grid);
    default:
      return DrawCells(random, profile, DrawBound(profile.random_span), grid);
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
  DrawRandomCells(random, profile, grid);
  Shuffle(random, profile, grid.cell, cells);
}

bool ComposeColumns(RandomSource& random, const DigitGridProfile& profile, const DigitGrid& grid,
                    std::span<const TermShape> patterns, const int* picks, int first_chain,
                    TermGrid& terms) {
  assert(profile.rows <= kMaxChainDigits && profile.columns <= kMaxGridCells);
  const TermShape* shapes[kMaxGridCells];
  for (int c = 0; c < profile.columns; ++c) shapes[c] = &patterns[picks[first_chain + c]];
  // A column's cells lie a fixed step apart in either numbering. The terms
  // go straight to their chain: nothing reads them back here.
  const int across = CellIndex(profile, 0, 1) - CellIndex(profile, 0, 0);
  const int down = CellIndex(profile, 1, 0) - CellIndex(profile, 0, 0);
  return ComposeColumnChains(random, grid.cell, profile.columns, profile.rows, across, down, shapes,
                             terms.term + first_chain) == profile.columns;
}

}  // namespace tovak
