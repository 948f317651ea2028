#include "chains/digit_grid.h"

#include <cassert>

#include "chains/pattern_chain.h"
#include "chains/term_grid.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

int CellIndex(const DigitGridProfile& profile, int row, int column) {
  return profile.numbering == CellNumbering::kDownColumns ? column * profile.rows + row
                                                          : row * profile.columns + column;
}

}  // namespace

void FillDigitGrid(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid) {
  const int cells = profile.columns * profile.rows;
  assert(cells <= kMaxGridCells && profile.random_cells <= cells);
  for (int r = 0; r < profile.rows; ++r) {
    for (int c = 0; c < profile.columns; ++c) {
      grid.cell[CellIndex(profile, r, c)] = (r * profile.columns + c) % 9 + 1;
    }
  }
  for (int x = cells - profile.random_cells; x < cells; ++x) {
    grid.cell[CellIndex(profile, x / profile.columns, x % profile.columns)] =
        profile.random_low + random.Below(profile.random_span);
  }
  if (profile.every_try_counts) {
    SwapEveryTry(random, grid.cell, cells, profile.swaps);
  } else {
    SwapDifferentPositions(random, grid.cell, cells, profile.swaps);
  }
}

int32_t GridCell(const DigitGridProfile& profile, const DigitGrid& grid, int row, int column) {
  return grid.cell[CellIndex(profile, row, column)];
}

bool ComposeColumns(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid,
                    std::span<const char* const> patterns, const int* picks, int first_chain,
                    TermGrid& terms) {
  for (int c = 0; c < profile.columns; ++c) {
    grid.column.clear();
    for (int r = 0; r < profile.rows; ++r) grid.column.push_back(GridCell(profile, grid, r, c));
    const int q = first_chain + c;
    if (!BuildPatternChain(random, grid.column, grid.composed, patterns[picks[q]])) return false;
    for (std::size_t k = 0; k < grid.composed.size(); ++k) terms.term[q][k] = grid.composed[k];
  }
  return true;
}

}  // namespace tovak
