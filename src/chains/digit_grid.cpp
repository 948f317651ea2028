#include "chains/digit_grid.h"

#include <cassert>
#include <cstring>

#include "chains/pattern_chain.h"
#include "chains/swap_tries.h"
#include "chains/term_grid.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

// The laid cells, copied in pieces small enough that the compiler moves
// them through registers: as one copy of the whole grid it calls the
// library's copy or makes a string move, either of which costs more.
template <typename Size>
TOVAK_SHUFFLE_INLINE void CopyLaid(DigitGrid& grid, Size size) {
  constexpr int kPiece = 16;  // cells
  int c = 0;
  for (; c + kPiece <= size; c += kPiece) {
    std::memcpy(grid.cell + c, grid.laid + c, sizeof(int32_t) * kPiece);
  }
  std::memcpy(grid.cell + c, grid.laid + c, sizeof(int32_t) * static_cast<std::size_t>(size - c));
}

// The shuffle divides by the cell count at every draw, and the random
// cells by their span: the levels' grid sizes (70 at levels 5 and 8, 60 at
// 6, 50 at 7 and 9, 30 at 10) and spans (10, 9 at level 10, 7 at level 8)
// are constants so that those divisions are cheap; the copy takes the size
// as a constant too.
template <typename Size>
TOVAK_SHUFFLE_INLINE void FillCells(RandomSource& random, const DigitGridProfile& profile,
                                    DigitGrid& grid, Size size) {
  CopyLaid(grid, size);
  WithConstantSize<10, 9, 7>(profile.random_span, [&](auto span) {
    for (int i = 0; i < profile.random_cells; ++i) {
      grid.cell[grid.random_at[i]] = profile.random_low + random.Below(span);
    }
  });
#if TOVAK_RANDOM_BLOCKS
  // From blocks the tries read their values ahead, as the chain pools'
  // shuffles do; stepping the generator at each draw, the loop that
  // branches on each try costs less.
  const SmallBound positions(size);
  if (profile.every_try_counts) {
    MakeTries(random, positions, grid.cell, profile.swaps);
  } else {
    ShuffleDifferentPositions(random, positions, grid.cell, profile.swaps);
  }
#else
  if (profile.every_try_counts) {
    SwapEveryTry(random, grid.cell, size, profile.swaps);
  } else {
    SwapDifferentPositions(random, grid.cell, size, profile.swaps);
  }
#endif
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
  WithConstantSize<70, 60, 50, 30>(profile.columns * profile.rows,
                                   [&](auto size) { FillCells(random, profile, grid, size); });
}

bool ComposeColumns(RandomSource& random, const DigitGridProfile& profile, const DigitGrid& grid,
                    const TermShape* const* shapes, int first_chain, TermGrid& terms) {
  assert(profile.rows <= kMaxChainDigits && profile.columns <= kMaxGridCells);
  // A column's cells lie a fixed step apart in either numbering. The terms
  // go straight to their chain: nothing reads them back here.
  const int across = CellIndex(profile, 0, 1) - CellIndex(profile, 0, 0);
  const int down = CellIndex(profile, 1, 0) - CellIndex(profile, 0, 0);
  return ComposeColumnChains(random, grid.cell, profile.columns, profile.rows, across, down, shapes,
                             terms.term + first_chain) == profile.columns;
}

}  // namespace tovak
