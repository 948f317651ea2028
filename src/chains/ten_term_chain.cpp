#include "chains/ten_term_chain.h"

#include <utility>

#include "chains/pattern_chain.h"

namespace tovak {
namespace {

constexpr int kTenTerms = 10;
constexpr int kPatternTerms = kTenTerms - 1;

}  // namespace

TermShape NineTermShape(const WidthString& widths) {
  WidthString nine = widths;
  nine.text[kPatternTerms] = '\0';
  return ShapeOf(nine.text);
}

bool BuildTenTermChain(RandomSource& random, const ChainDigitPool& pool, const WidthString& widths,
                       ChainTerms& out) {
  return BuildTenTermChain(random, pool, widths, NineTermShape(widths), out);
}

bool BuildTenTermChain(RandomSource& random, const ChainDigitPool& pool, const WidthString& widths,
                       const TermShape& nine, ChainTerms& out) {
  ChainDigitPool p = pool;
  const int m = static_cast<int>(p.size());
  const char tenth = widths.text[kPatternTerms];
  const int w = tenth - '0';

  const int d = random.Below(9) + 1;
  int k = 0;
  while (k < kPatternTerms && widths.text[k] != tenth) ++k;

  int j = 0;
  while (j < m && p[j] != d) ++j;
  if (j == m) return false;

  // The tail p[m - w] .. p[m - 1] becomes the tenth term, led by d.
  const int tail = m - w;
  std::swap(p[j], p[tail]);
  for (int q = tail + 1; q < m; ++q) {
    if (p[q] != p[q - 1]) continue;
    int t = q + 1;
    while (t < m && p[t] == p[q]) ++t;
    if (t == m) return false;
    std::swap(p[t], p[q]);
  }
  int32_t value = 0;
  for (int q = tail; q < m; ++q) value = value * 10 + p[q];
  p.resize(tail);

  if (!BuildPatternChain(random, p, out, nine)) return false;

  out.push_back(value);
  std::swap(out[k], out[kPatternTerms]);
  return true;
}

}  // namespace tovak
