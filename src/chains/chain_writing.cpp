#include "chains/chain_writing.h"

#include "frame/number_text.h"

namespace tovak {
namespace {

constexpr int kShownDecimals = 2;

void WriteNumber(int32_t value, bool two_decimals, NumberText& destination) {
  if (two_decimals) {
    FormatFixedPoint(destination, value, kShownDecimals);
  } else {
    FormatGrouped(value, destination);
  }
}

}  // namespace

void WriteChain(ChainQuestion& chain, const int32_t* terms, int terms_written, int32_t term_count,
                bool two_decimals) {
  chain.term_count = term_count;
  int32_t sum = 0;
  for (int k = 0; k < terms_written; ++k) {
    WriteNumber(terms[k], two_decimals, chain.terms[k]);
    sum += terms[k];
  }
  WriteNumber(sum, two_decimals, chain.answer);
}

void WriteChainPair(Worksheet& sheet, int s, const ChainTerms& whole, const ChainTerms& decimal) {
  const int n = static_cast<int>(whole.size());
  WriteChain(sheet.chains[s], whole.begin(), n, n, false);
  const int m = static_cast<int>(decimal.size());
  WriteChain(sheet.chains[s + kDecimalChainOffset], decimal.begin(), m, m, true);
}

}  // namespace tovak
