#include "chains/term_grid.h"

#include "frame/number_text.h"

namespace tovak {
namespace {

void WriteNumber(int32_t value, bool decimal, NumberText& destination) {
  if (decimal) {
    FormatFixedPoint(destination, value, 2);
  } else {
    FormatGrouped(value, destination);
  }
}

}  // namespace

void ClearSigns(TermGrid& grid, int terms, int first, int last) {
  for (int q = first; q < last; ++q) {
    for (int k = 0; k < terms; ++k) {
      if (grid.term[q][k] < 0) grid.term[q][k] = -grid.term[q][k];
    }
  }
}

bool TotalsWithin(const int32_t* chain, int terms, int32_t limit) {
  int32_t total = 0;
  for (int k = 0; k < terms; ++k) {
    total += chain[k];
    if (total < 0 || total >= limit) return false;
  }
  return true;
}

void WriteTermGrid(const TermGrid& grid, int terms, int32_t term_count, int first_decimal,
                   Worksheet& sheet) {
  for (int q = 0; q < kSheetChains; ++q) {
    ChainQuestion& chain = sheet.chains[q];
    const bool decimal = q >= first_decimal;
    chain.term_count = term_count;
    int32_t sum = 0;
    for (int k = 0; k < terms; ++k) {
      WriteNumber(grid.term[q][k], decimal, chain.terms[k]);
      sum += grid.term[q][k];
    }
    WriteNumber(sum, decimal, chain.answer);
  }
}

}  // namespace tovak
