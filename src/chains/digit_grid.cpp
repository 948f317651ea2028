#include "chains/digit_grid.h"

#include <cassert>
#include <cstring>

#include "chains/pattern_chain.h"
#include "chains/term_grid.h"
#include "frame/counted_swaps.h"

namespace tovak {
void FillDigitGrid(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid) {
  const int cells = profile.columns * profile.rows;
  assert(cells <= kMaxGridCells && profile.random_cells <= cells);
  // The layout is the same for every attempt: laid once per grid and shape,
  // then copied.
  const GridShape shape{profile.columns, profile.rows, profile.numbering};
  if (!(grid.laid_shape == shape)) {
    for (int r = 0; r < profile.rows; ++r) {
      for (int c = 0; c < profile.columns; ++c) {
        grid.layout[CellIndex(profile, r, c)] = (r * profile.columns + c) % 9 + 1;
      }
    }
    grid.laid_shape = shape;
  }
  std::memcpy(grid.cell, grid.layout, sizeof(int32_t) * static_cast<std::size_t>(cells));
  const DrawBound span(profile.random_span);
  const int first_random = cells - profile.random_cells;
  int row = first_random / profile.columns;
  int column = first_random % profile.columns;
  for (int x = first_random; x < cells; ++x) {
    grid.cell[CellIndex(profile, row, column)] = profile.random_low + random.Below(span);
    if (++column == profile.columns) {
      column = 0;
      ++row;
    }
  }
  if (profile.every_try_counts) {
    SwapEveryTry(random, grid.cell, cells, profile.swaps);
  } else {
    SwapDifferentPositions(random, grid.cell, cells, profile.swaps);
  }
}

bool ComposeColumns(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid,
                    std::span<const char* const> patterns, const int* picks, int first_chain,
                    TermGrid& terms) {
  for (int c = 0; c < profile.columns; ++c) {
    grid.column.resize(static_cast<std::size_t>(profile.rows));
    const int first = CellIndex(profile, 0, c);
    const int down = CellIndex(profile, 1, c) - first;
    for (int r = 0; r < profile.rows; ++r) grid.column[r] = grid.cell[first + r * down];
    const int q = first_chain + c;
    if (!BuildPatternChain(random, grid.column, grid.composed, patterns[picks[q]])) return false;
    for (std::size_t k = 0; k < grid.composed.size(); ++k) terms.term[q][k] = grid.composed[k];
  }
  return true;
}

}  // namespace tovak
