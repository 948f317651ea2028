// The digit grid that the chains of levels 5 to 10 are cut from: one column
// per chain, every digit 1 to 9 laid in about equally often, a few random
// cells, then shuffled, so that the chains of a grid share its digits evenly.
#pragma once

#include <cstdint>

#include "chains/chain_digits.h"
#include "chains/term_shape.h"
#include "frame/random_source.h"

namespace tovak {

struct TermGrid;

constexpr int kMaxGridCells = 70;  // levels 5 and 8: 5 x 14 and 10 x 7

// How the shuffle numbers the cells. Its draws name cells by this number, so
// the numbering is part of every seeded sheet; the cells are stored in it,
// so that the shuffle moves them without translating a number.
enum class CellNumbering {
  kDownColumns,  // levels 5 to 7: cell x is row x % rows of column x / rows
  kAlongRows,    // levels 8 to 10: cell x is column x % columns of row x / columns
};

struct DigitGridProfile {
  int columns;       // one chain per column
  int rows;          // digits per chain
  int random_cells;  // the last cells along the rows, drawn in that order
  int random_low;    // a random cell holds random_low + Below(random_span)
  int random_span;
  int swaps;              // exchanges of the shuffle
  bool every_try_counts;  // the shuffle's rule: SwapEveryTry, else SwapDifferentPositions
  CellNumbering numbering;
};

// Where the cell at `row` of `column` is stored. Inline: level 10 reads
// every cell through it at every attempt.
inline int CellIndex(const DigitGridProfile& profile, int row, int column) {
  return profile.numbering == CellNumbering::kDownColumns ? column * profile.rows + row
                                                          : row * profile.columns + column;
}

struct DigitGrid {
  int32_t cell[kMaxGridCells];
  // The laid digits and where the random cells are stored, worked out at the
  // first fill for a profile and copied at every later one.
  const DigitGridProfile* laid_for = nullptr;
  int32_t laid[kMaxGridCells];
  int random_at[kMaxGridCells];
};

// Lays the digit (r * columns + c) % 9 + 1 at row r, column c; then gives
// the last `random_cells` cells along the rows their random digits, in that
// order; then shuffles all cells.
void FillDigitGrid(RandomSource& random, const DigitGridProfile& profile, DigitGrid& grid);

// The digit at `row` of `column`.
inline int32_t GridCell(const DigitGridProfile& profile, const DigitGrid& grid, int row,
                        int column) {
  return grid.cell[CellIndex(profile, row, column)];
}

// Composes, column by column, chain first_chain + c of `terms` from the
// digits of column c (row 0 first) and the pattern shapes[c], through
// ComposePatternChain. False at the first column that fails; the chains
// composed before it are then left in `terms`, and the failed one's row of
// `terms` holds no usable chain.
bool ComposeColumns(RandomSource& random, const DigitGridProfile& profile, const DigitGrid& grid,
                    const TermShape* const* shapes, int first_chain, TermGrid& terms);

}  // namespace tovak
