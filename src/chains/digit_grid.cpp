#include "chains/digit_grid.h"

#include <cassert>
#include <cstring>

#include "chains/pattern_chain.h"
#include "chains/term_grid.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

int CellIndex(const DigitGridProfile& profile, int row, int column) {
  return profile.numbering == CellNumbering::kDownColumns ? column * profile.rows + row
                                                          : row * profile.columns + column;
}

template <int32_t kCells>
void ShuffleCells(RandomSource& random, const DigitGridProfile& profile, int32_t* cells) {
  if (profile.every_try_counts) {
    SwapEveryTry(random, cells, kCells, profile.swaps);
  } else {
    SwapDifferentPositions(random, cells, kCells, profile.swaps);
  }
}

// The shuffle divides by the cell count at every draw: the grid sizes of the
// levels are spelled out as constants so that those divisions are cheap.
void Shuffle(RandomSource& random, const DigitGridProfile& profile, int32_t* cells, int count) {
  switch (count) {
    case 70:  // levels 5 and 8
      return ShuffleCells<70>(random, profile, cells);
    case 60:  // level 6
      return ShuffleCells<60>(random, profile, cells);
    case 50:  // levels 7 and 9
      return ShuffleCells<50>(random, profile, cells);
    case 30:  // level 10
      return ShuffleCells<30>(random, profile, cells);
    default:
      if (profile.every_try_counts) {
        SwapEveryTry(random, cells, count, profile.swaps);
      } else {
        SwapDifferentPositions(random, cells, count, profile.swaps);
      }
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
  for (int i = 0; i < profile.random_cells; ++i) {
    grid.cell[grid.random_at[i]] = profile.random_low + random.Below(profile.random_span);
  }
  Shuffle(random, profile, grid.cell, cells);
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
