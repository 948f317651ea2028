/*
 * Turns composed integer terms into display text and derives the answer from those same integers,
 * so question and answer cannot disagree.
 */
#include "chains/chain_writing.h"

#include "frame/number_text.h"

namespace tovak {
namespace {

constexpr int kShownDecimals = 2;

}  // namespace

void WriteChain(ChainQuestion& chain, const int32_t* terms, int terms_written, int32_t term_count,
                bool two_decimals) {
  const int decimals = two_decimals ? kShownDecimals : 0;
  chain.term_count = term_count;
  int32_t sum = 0;
  for (int k = 0; k < terms_written; ++k) {
    FormatNumber(chain.terms[k], terms[k], decimals);
    sum += terms[k];
  }
  // The sum is taken before formatting, so no decimal rounding enters: 1250 and -375 give 875,
  // shown with two decimals as 8.75.
  FormatNumber(chain.answer, sum, decimals);
}

void WriteChainPair(Worksheet& sheet, int s, const ChainTerms& whole, const ChainTerms& decimal) {
  const int n = static_cast<int>(whole.size());
  WriteChain(sheet.chains[s], whole.begin(), n, n, false);
  const int m = static_cast<int>(decimal.size());
  WriteChain(sheet.chains[s + kDecimalChainOffset], decimal.begin(), m, m, true);
}

}  // namespace tovak
