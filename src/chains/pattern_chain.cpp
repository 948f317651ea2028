#include "chains/pattern_chain.h"

#include <cstring>
#include <utility>

#include "frame/counted_swaps.h"

namespace tovak {
namespace {

constexpr int kAttempts = 6;
constexpr int kStartExchanges = 3;

bool IsWidth(char c) { return c >= '1' && c <= '4'; }

}  // namespace

bool BuildPatternChain(RandomSource& random, ChainDigitPool& pool, ChainTerms& out,
                       const char* widths) {
  const int n = static_cast<int>(strnlen(widths, kMaxChainTerms + 1));
  const int size = static_cast<int>(pool.size());

  // Where each digit sits: its first occurrence, replaced by each later one
  // with probability 1/3, so the chosen copy is spread over the pool.
  int count[10] = {};
  int pick[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  for (int p = 0; p < size; ++p) {
    const int d = pool[p];
    ++count[d];
    // Two branches, not one condition: the draw is made only for a repeat.
    if (pick[d] == -1) {  // NOLINT(bugprone-branch-clone)
      pick[d] = p;
    } else if (random.Below(3) == 0) {
      pick[d] = p;
    }
  }

  int distinct = 0;
  for (int d = 1; d <= 9; ++d) distinct += count[d] != 0;
  if (distinct < n) return false;

  // Leading digits: drawn until n different digits of the pool are found.
  // Most draws are refused, so the loop avoids branching on them: a refused
  // draw writes a lead slot that the next accepted one overwrites.
  int available[10];
  for (int d = 0; d < 10; ++d) available[d] = count[d] != 0;
  int lead[kMaxChainTerms];
  for (int i = 0; i < n;) {
    const int d = random.Below(9) + 1;
    lead[i] = pick[d];
    i += available[d];
    available[d] = 0;
  }

  // Widths that cannot be laid over the pool are refused before any index is
  // computed from them.
  int start[kMaxChainTerms];
  int total = 0;
  for (int k = 0; k < n; ++k) {
    if (!IsWidth(widths[k])) return false;
    start[k] = total;
    total += widths[k] - '0';
  }
  if (n == 0 || n > kMaxChainTerms || total > size) return false;

  // 0: inside a term; 1: a term start still to receive a leading digit;
  // 2: a term start that already holds one.
  unsigned char mark[kMaxChainDigits] = {};
  for (int k = 0; k < n; ++k) mark[start[k]] = 1;
  for (int i = 0; i < n; ++i) {
    if (mark[lead[i]] != 0) {
      mark[lead[i]] = 2;
      lead[i] = -1;
    }
  }
  // Move every chosen digit not yet at a start onto a free start, in order.
  int next_lead = 0;
  for (int k = 0; k < n; ++k) {
    if (mark[start[k]] != 1) continue;
    while (lead[next_lead] == -1) ++next_lead;
    std::swap(pool[start[k]], pool[lead[next_lead]]);
    ++next_lead;
  }

  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    out.clear();
    // A chain of one term has no second start to exchange with.
    if (attempt > 1 && n >= 2) {
      SwapDifferentPositions(random, n, kStartExchanges, [&](int32_t a, int32_t b) {
        std::swap(pool[start[a]], pool[start[b]]);
      });
    }

    bool failed = false;
    int c = 0;
    for (int k = 0; k < n && !failed; ++k) {
      const int v = widths[k] - '0';
      int32_t term = pool[c];
      for (int m = c + 1; m < c + v; ++m) {
        // The nearest later digit, off the term starts, that differs from
        // the one before it; the leading digits never move here.
        int q = m;
        while (q < size && (mark[q] != 0 || pool[q] == pool[m - 1])) ++q;
        if (q == size) {
          failed = true;
          break;
        }
        std::swap(pool[m], pool[q]);
        term = term * 10 + pool[m];
      }
      if (failed) break;
      out.push_back(term);
      c += v;
    }
    if (!failed) return true;
  }
  return false;
}

}  // namespace tovak
