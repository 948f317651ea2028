#include "chains/chain_writing.h"

#include "frame/number_text.h"

namespace tovak {
namespace {

constexpr int kShownDecimals = 2;

}  // namespace

void WriteChainPair(Worksheet& sheet, int s, const ChainValues& whole, const ChainValues& decimal) {
  ChainQuestion& a = sheet.chains[s];
  a.term_count = whole.n;
  for (int v = 0; v < whole.n; ++v) FormatGrouped(whole.term[v], a.terms[v]);
  FormatGrouped(whole.Sum(), a.answer);

  ChainQuestion& b = sheet.chains[s + kDecimalChainOffset];
  b.term_count = decimal.n;
  for (int v = 0; v < decimal.n; ++v) FormatFixedPoint(b.terms[v], decimal.term[v], kShownDecimals);
  FormatFixedPoint(b.answer, decimal.Sum(), kShownDecimals);
}

}  // namespace tovak
