/*
 * Makes a grid's terms positive again before new signs are placed, and copies finished chains to
 * the sheet.
 */
#include "chains/term_grid.h"

#include "chains/chain_writing.h"

namespace tovak {

void ClearSigns(TermGrid& grid, int terms, int first, int last) {
  for (int q = first; q < last; ++q) {
    for (int k = 0; k < terms; ++k) {
      if (grid.term[q][k] < 0) grid.term[q][k] = -grid.term[q][k];
    }
  }
}

void WriteTermGrid(const TermGrid& grid, int terms, int32_t term_count, int first_decimal,
                   Worksheet& sheet) {
  for (int q = 0; q < kSectionQuestions; ++q) {
    // With first_decimal 5, chains 5 to 9 get the decimal flag.
    WriteChain(sheet.chains[q], grid.term[q], terms, term_count, q >= first_decimal);
  }
}

}  // namespace tovak
