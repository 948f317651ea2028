#include "chains/pattern_chain.h"

#include <bit>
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

// The bits set in x, without a call: the baseline x86-64 target has no
// popcount instruction, and std::popcount there becomes a library call.
int CountBits(uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((x * 0x01010101u) >> 24);
}

// The widths of a chain read once: where each term starts and how wide it
// is, with the starts as a bit set. Widths that cannot be laid over the pool
// are refused before any index is computed from them.
struct TermShape {
  int width[kMaxChainTerms];
  int start[kMaxChainTerms];
  uint32_t starts = 0;
};

bool ReadShape(const char* widths, int n, int size, TermShape& shape) {
  if (n == 0 || n > kMaxChainTerms) return false;
  int total = 0;
  for (int k = 0; k < n; ++k) {
    if (!IsWidth(widths[k])) return false;
    shape.width[k] = widths[k] - '0';
    shape.start[k] = total;
    shape.starts |= Bit(total);
    total += shape.width[k];
  }
  return total <= size;
}

}  // namespace

int ComposePatternChain(RandomSource& random, int32_t* pool, int size, int32_t* out,
                        const char* widths) {
  // strnlen(widths, kMaxChainTerms + 1), inline: a library call per chain
  // costs more than these few characters.
  int n = 0;
  while (n <= kMaxChainTerms && widths[n] != '\0') ++n;

  // Where each digit sits: its first occurrence, replaced by each later one
  // with probability 1/3, so the chosen copy is spread over the pool. The
  // later occurrences are found first, without a draw, so that the draws
  // follow one another without a branch on whether a digit repeats. The
  // digits seen and those still free to lead are bit sets (bit d for digit d).
  uint32_t seen = 0;
  uint32_t repeats = 0;  // bit p: the digit at p occurs before p
  for (int p = 0; p < size; ++p) {
    const int d = pool[p];
    repeats |= ((seen >> d) & 1u) << p;
    seen |= Bit(d);
  }
  const int distinct = CountBits(seen & kLeadingDigits);
  int pick[10];
  for (int p = size - 1; p >= 0; --p) pick[pool[p]] = p;  // the first occurrences
  for (uint32_t r = repeats; r != 0; r &= r - 1) {
    const int p = std::countr_zero(r);
    const int d = pool[p];
    // A mask, not a conditional: the compiler would branch on a draw.
    const int keep = -static_cast<int>(random.Below(3) != 0);
    pick[d] = p + ((pick[d] - p) & keep);
  }

  if (distinct < n) return 0;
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

  TermShape shape;
  if (!ReadShape(widths, n, size, shape)) return 0;
  const int* start = shape.start;
  const uint32_t starts = shape.starts;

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

  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // A chain of one term has no second start to exchange with.
    if (attempt > 1 && n >= 2) {
      SwapDifferentPositions(random, n, kStartExchanges, [&](int32_t a, int32_t b) {
        std::swap(pool[start[a]], pool[start[b]]);
      });
    }

    bool failed = false;
    for (int k = 0; k < n && !failed; ++k) {
      const int c = start[k];
      const int end = c + shape.width[k];
      int32_t term = pool[c];
      for (int m = c + 1; m < end; ++m) {
        // The nearest later digit, off the term starts, that differs from
        // the one before it; the leading digits never move here.
        const int32_t before = pool[m - 1];
        int q = m;
        while (q < size && (((starts >> q) & 1u) != 0 || pool[q] == before)) ++q;
        if (q == size) {
          failed = true;
          break;
        }
        std::swap(pool[m], pool[q]);
        term = term * 10 + pool[m];
      }
      out[k] = term;
    }
    if (!failed) return n;
  }
  return 0;
}

bool BuildPatternChain(RandomSource& random, ChainDigitPool& pool, ChainTerms& out,
                       const char* widths) {
  out.resize(kMaxChainTerms);
  const int n =
      ComposePatternChain(random, pool.begin(), static_cast<int>(pool.size()), out.begin(), widths);
  out.resize(static_cast<std::size_t>(n));
  return n > 0;
}

}  // namespace tovak
