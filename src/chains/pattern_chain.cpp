#include "chains/pattern_chain.h"

#include <utility>

#include "frame/counted_swaps.h"

namespace tovak {
namespace {

constexpr int kAttempts = 6;
constexpr int kStartExchanges = 3;

bool IsWidth(char c) { return c >= '1' && c <= '4'; }

static_assert(kMaxChainDigits <= 32, "pool positions fit one bit set");
constexpr uint32_t kLeadingDigits = 0x3FE;  // digits 1 to 9

uint32_t Bit(int position) { return uint32_t{1} << position; }

}  // namespace

bool BuildPatternChain(RandomSource& random, ChainDigitPool& pool, ChainTerms& out,
                       const char* widths) {
  // strnlen(widths, kMaxChainTerms + 1), inline: a library call per chain
  // costs more than these few characters.
  int n = 0;
  while (n <= kMaxChainTerms && widths[n] != '\0') ++n;
  const int size = static_cast<int>(pool.size());

  // Where each digit sits: its first occurrence, replaced by each later one
  // with probability 1/3, so the chosen copy is spread over the pool. The
  // digits seen so far and those still free to lead are bit sets (bit d for
  // digit d), kept in registers rather than counted in memory.
  // Whether a position is a first occurrence goes either way at random, so
  // the scan draws without branching on it.
  uint32_t seen = 0;
  int distinct = 0;  // of the digits 1 to 9
  int pick[10] = {};
  for (int p = 0; p < size; ++p) {
    const int d = pool[p];
    const bool repeat = (seen & Bit(d)) != 0;
    seen |= Bit(d);
    distinct += d != 0 && !repeat ? 1 : 0;
    const int stays = static_cast<int>(repeat) & static_cast<int>(random.BelowIf(repeat, 3) != 0);
    pick[d] = p + ((pick[d] - p) & -stays);
  }

  if (distinct < n) return false;
  uint32_t available = seen & kLeadingDigits;

  // Leading digits: drawn until n different digits of the pool are found.
  // Most draws are refused, so the loop avoids branching on them: a refused
  // draw writes a lead slot that the next accepted one overwrites.
  int lead[kMaxChainTerms];
  for (int i = 0; i < n;) {
    const int d = random.Below(9) + 1;
    lead[i] = pick[d];
    i += static_cast<int>((available >> d) & 1u);
    available &= ~Bit(d);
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

  // Term starts as a bit set.
  uint32_t starts = 0;
  for (int k = 0; k < n; ++k) starts |= Bit(start[k]);
  // Every chosen digit not yet at a start moves onto a free start, in order:
  // the i-th such digit to the i-th free start. Which leads already sit on a
  // start goes either way at random, so both lists are gathered without a
  // branch; the exchanges touch distinct positions, so they are made in one
  // pass, padded with exchanges of position 0 with itself.
  uint32_t held = 0;
  int moving[kMaxChainTerms] = {};
  int moves = 0;
  for (int i = 0; i < n; ++i) {
    const uint32_t on_start = starts & Bit(lead[i]);
    held |= on_start;
    moving[moves] = lead[i];
    moves += on_start == 0 ? 1 : 0;
  }
  int free_start[kMaxChainTerms] = {};
  int frees = 0;
  for (int k = 0; k < n; ++k) {
    free_start[frees] = start[k];
    frees += (held & Bit(start[k])) == 0 ? 1 : 0;
  }
  for (int t = 0; t < n; ++t) {
    const int use = -static_cast<int>(t < moves);
    std::swap(pool[free_start[t] & use], pool[moving[t] & use]);
  }
  // Positions inside terms, for the search below.
  unsigned char mark[kMaxChainDigits] = {};
  for (int k = 0; k < n; ++k) mark[start[k]] = 1;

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
