#include "chains/digit_grid.h"

#include <cassert>
#include <cstring>

#include "chains/pattern_chain.h"
#include "chains/term_grid.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

// The shuffle divides by the cell count at every draw, and the random
// cells by their span: the levels' grid sizes (70 at levels 5 and 8, 60 at
// 6, 50 at 7 and 9, 30 at 10) and spans (10, 9 at level 10, 7 at level 8)
// are constants so that those divisions are cheap.
void Shuffle(RandomSource& random, const DigitGridProfile& profile, int32_t* cells, int count) {
  WithConstantSize<70, 60, 50, 30>(count, [&](auto size) {
    if (profile.every_try_counts) {
      SwapEveryTry(random, cells, size, profile.swaps);
    } else {
      SwapDifferentPositions(random, cells, size, profile.swaps);
    }
  });
}

void DrawRandomCells(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid) {
  WithConstantSize<10, 9, 7>(profile.random_span, [&](auto span) {
    for (int i = 0; i < profile.random_cells; ++i) {
      grid.cell[grid.random_at[i]] = profile.random_low + random.Below(span);
    }
  });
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
