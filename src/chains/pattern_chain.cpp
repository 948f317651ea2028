#include "chains/pattern_chain.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "chains/position_draws.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

constexpr int kAttempts = 6;
constexpr int kStartExchanges = 3;

constexpr uint32_t kLeadingDigits = 0x3FE;  // digits 1 to 9

uint32_t Bit(int position) { return uint32_t{1} << position; }

// How many digits 1 to 9 a set of digits (bit d for digit d) holds, by
// table: the baseline x86-64 target has no popcount instruction.
constexpr std::array<uint8_t, 512> kLeadingCounts = [] {
  std::array<uint8_t, 512> counts{};
  for (int set = 0; set < 512; ++set) {
    for (int bits = set; bits != 0; bits &= bits - 1) ++counts[static_cast<std::size_t>(set)];
  }
  return counts;
}();

int LeadingDigitsIn(uint32_t digits) { return kLeadingCounts[(digits & kLeadingDigits) >> 1]; }

// The composition, inlined into one copy per pool size and term count that
// the levels use: with both known, the scans over the pool and the terms
// unroll and the draws over the terms divide by a constant.
// With `cells`, the pool is first gathered from cells[0], cells[step], ...,
// in the pass that reads it anyway.
TOVAK_SHUFFLE_INLINE int Compose(RandomSource& random, int32_t* pool, const int size, const int n,
                                 int32_t* out, const TermShape& shape,
                                 const int32_t* cells = nullptr, int step = 0) {
  // Where each digit sits: its first occurrence, replaced by each later one
  // with probability 1/3, so the chosen copy is spread over the pool. The
  // later occurrences are found first, without a draw, so that the draws
  // follow one another without a branch on whether a digit repeats. The
  // digits seen and those still free to lead are bit sets (bit d for digit d).
  uint32_t seen = 0;
  uint32_t repeats = 0;  // bit p: the digit at p occurs before p
  for (int p = 0; p < size; ++p) {
    const int d = cells != nullptr ? cells[p * step] : pool[p];
    if (cells != nullptr) pool[p] = d;
    repeats |= ((seen >> d) & 1u) << p;
    seen |= Bit(d);
  }
  int pick[10];
  for (int p = size - 1; p >= 0; --p) pick[pool[p]] = p;  // the first occurrences
#if !TOVAK_RANDOM_BLOCKS
  // The later occurrence at the lowest bit of r takes the place when the
  // draw that `value` makes is 0 modulo 3. A mask, not a conditional: the
  // compiler would branch on a draw. Stepping the generator, the draws come
  // two to a look (AheadTwo), so that the loop waits on one step for every
  // two draws; the second is taken only when a repeat is left for it.
  auto replace = [&](uint32_t r, uint32_t value) {
    const int p = std::countr_zero(r);
    const int d = pool[p];
    const int keep = -static_cast<int>((value >> 1) % 3u != 0);
    pick[d] = p + ((pick[d] - p) & keep);
  };
  for (uint32_t r = repeats; r != 0;) {
    const ValuePair values = random.AheadTwo();
    replace(r, values.first);
    r &= r - 1;
    if (r == 0) {
      random.Take(1);
      break;
    }
    replace(r, values.second);
    r &= r - 1;
    random.Take(2);
  }
#else
  for (uint32_t r = repeats; r != 0; r &= r - 1) {
    const int p = std::countr_zero(r);
    const int d = pool[p];
    // A mask, not a conditional: the compiler would branch on a draw.
    const int keep = -static_cast<int>(random.Below(3) != 0);
    pick[d] = p + ((pick[d] - p) & keep);
  }
#endif

  if (LeadingDigitsIn(seen) < n) return 0;

  // Leading digits: drawn until n different digits of the pool are found.
  // Most draws are refused, so the loop avoids branching on them: a refused
  // draw writes a slot that the next accepted one overwrites. The loop keeps
  // to the draw and a byte per digit (digit d + 1 at byte d: 1 while it is
  // in the pool and not yet drawn), which costs fewer instructions than a
  // bit set; the digits become pool positions after it. Where the values
  // come in blocks the draws are read from a look at the values ahead, so
  // that no draw stores the source's place; the look is taken up to the draw
  // that ends the loop.
  uint8_t fresh[16];
  const uint32_t leading = (seen & kLeadingDigits) >> 1;
  const uint64_t low = ((((leading & 0xFFu) * 0x0101010101010101ULL) & 0x8040201008040201ULL) +
                        0x7F7F7F7F7F7F7F7FULL) >>
                           7 &
                       0x0101010101010101ULL;
  std::memcpy(fresh, &low, sizeof low);
  fresh[8] = static_cast<uint8_t>(leading >> 8);
  uint32_t lead_digit[kMaxChainTerms];
#if !TOVAK_RANDOM_BLOCKS
  // Stepping the generator, the draws come two to a look, as the repeats'
  // draws above; the second is taken only when the first leaves the loop
  // going on. (value >> 1) % 9 comes from the value's fraction, as from
  // blocks below.
  constexpr SmallBound kNine(9);
  for (uint32_t placed = 0;;) {
    // The lead of `value` in the next place; 1 when its digit is new there.
    auto lead_from = [&](uint32_t value) {
      const auto d = static_cast<uint32_t>(kNine.OfValue(value));
      lead_digit[placed] = d;
      const uint32_t is_new = fresh[d];
      fresh[d] = 0;
      return is_new;
    };
    const ValuePair values = random.AheadTwo();
    placed += lead_from(values.first);
    if (placed >= static_cast<uint32_t>(n)) {
      random.Take(1);
      break;
    }
    placed += lead_from(values.second);
    random.Take(2);
    if (placed >= static_cast<uint32_t>(n)) break;
  }
#else
  // (value >> 1) % 9 from the value's fraction, in fewer instructions than
  // the shift, quotient and multiply back of the remainder by a constant.
  constexpr SmallBound kNine(9);
  for (uint32_t i = 0;;) {
    const uint32_t* ahead = random.Ahead(RandomSource::kMaxAhead);
    std::size_t k = 0;
    do {
      const auto d = static_cast<uint32_t>(kNine.OfValue(ahead[k++]));
      lead_digit[i] = d;
      i += fresh[d];
      fresh[d] = 0;
    } while (i < static_cast<uint32_t>(n) && k < RandomSource::kMaxAhead);
    random.Take(k);
    if (i >= static_cast<uint32_t>(n)) break;
  }
#endif

  if (!shape.valid || shape.digits > size) return 0;
  const int* start = shape.start;
  const uint32_t starts = shape.starts;

  // Every chosen digit not yet at a start moves onto a free start, in order:
  // the i-th such digit to the i-th free start (the free starts in pool
  // order are the terms' order). Which leads already sit on a start goes
  // either way at random, so a lead that stays is exchanged with itself
  // rather than branched on: stepping, at its own position, so that no two
  // exchanges share a position (the leads differ, and a free start holds no
  // lead) and none waits on the stores of the one before it; with the draws
  // made ahead, at position 0.
  int lead[kMaxChainTerms];
  uint32_t leads = 0;
  for (int i = 0; i < n; ++i) {
    lead[i] = pick[lead_digit[i] + 1];
    leads |= Bit(lead[i]);
  }
  uint32_t free_starts = starts & ~leads;
  for (int i = 0; i < n; ++i) {
    const uint32_t moves = ((starts >> lead[i]) & 1u) ^ 1u;
    const int use = -static_cast<int>(moves);
#if TOVAK_RANDOM_BLOCKS
    // With the draws made ahead, the exchanges through position 0 measure
    // faster here (level 2 by about 5%).
    const int to = std::countr_zero(free_starts | 0x80000000u);
    std::swap(pool[to & use], pool[lead[i] & use]);
#else
    const int to = lead[i] + ((std::countr_zero(free_starts | 0x80000000u) - lead[i]) & use);
    std::swap(pool[to], pool[lead[i]]);
#endif
    free_starts &= free_starts - moves;
  }

  // Where a term's later digits may come from: any position off the starts.
  // Every such position below the widths' sum is the later digit of a term,
  // so those are the positions filled, in pool order.
  const uint32_t off_starts = ~starts & ((uint32_t{1} << size) - 1u);
  const uint32_t later_digits = off_starts & ((uint32_t{1} << shape.digits) - 1u);
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // A chain of one term has no second start to exchange with.
    if (attempt > 1 && n >= 2) {
      SwapDifferentPositions(random, n, kStartExchanges, [&](int32_t a, int32_t b) {
        std::swap(pool[start[a]], pool[start[b]]);
      });
    }

    bool failed = false;
    for (uint32_t todo = later_digits; todo != 0; todo &= todo - 1u) {
      // The nearest digit from here on, off the term starts, that differs
      // from the one before it; the leading digits never move here.
      const int m = std::countr_zero(todo);
      const int32_t before = pool[m - 1];
      uint32_t from = off_starts & ~(Bit(m) - 1u);
      while (from != 0 && pool[std::countr_zero(from)] == before) from &= from - 1u;
      if (from == 0) {
        failed = true;
        break;
      }
      std::swap(pool[m], pool[std::countr_zero(from)]);
    }
    if (failed) continue;
    for (int k = 0; k < n; ++k) out[k] = 0;
    for (int p = 0; p < size; ++p) out[shape.term_of[p]] += shape.place[p] * pool[p];
    return n;
  }
  return 0;
}

// Pool size and term count together, as one case label.
constexpr int Form(int size, int terms) { return size * (kMaxChainTerms + 2) + terms; }

// The level pool sizes and term counts, each with its own copy of the
// composition.
#define TOVAK_LEVEL_FORMS(FORM)                              \
  FORM(5, 4)  /* level 9 */                                  \
  FORM(7, 5)  /* level 8 */                                  \
  FORM(10, 6) /* level 7 */                                  \
  FORM(12, 7) /* level 6 */                                  \
  FORM(14, 7) /* level 5 */                                  \
  FORM(18, 8) /* level 4 */                                  \
  FORM(20, 8) /* level 3 */                                  \
  FORM(21, 9) /* level 2: the nine terms before the tenth */ \
  FORM(22, 9)                                                \
  FORM(23, 9)                                                \
  FORM(24, 9)                                                \
  FORM(26, 9) /* level 1 */                                  \
  FORM(27, 9)                                                \
  FORM(28, 9)

// Chains from columns of cells, each gathered into one pool that the
// composition rearranges; all of one size and term count.
TOVAK_SHUFFLE_INLINE int ComposeColumnsOf(RandomSource& random, const int32_t* cells, int columns,
                                          const int size, const int n, int across, int down,
                                          const TermShape* const* shapes,
                                          int32_t (*out)[kMaxChainTerms]) {
  int32_t column[kMaxChainDigits];
  for (int c = 0; c < columns; ++c) {
    const int32_t* first = cells + c * across;
    const TermShape& shape = *shapes[c];
    int made;
    if (shape.terms == n) {
      made = Compose(random, column, size, n, out[c], shape, first, down);
    } else {
      for (int r = 0; r < size; ++r) column[r] = first[r * down];
      made = ComposePatternChain(random, column, size, out[c], shape);
    }
    if (made == 0) return c;
  }
  return columns;
}

}  // namespace

int ComposePatternChain(RandomSource& random, int32_t* pool, int size, int32_t* out,
                        const TermShape& shape) {
  switch (Form(size, shape.terms)) {
#define TOVAK_FORM(SIZE, TERMS) \
  case Form(SIZE, TERMS):       \
    return Compose(random, pool, SIZE, TERMS, out, shape);
    TOVAK_LEVEL_FORMS(TOVAK_FORM)
#undef TOVAK_FORM
    default:
      return Compose(random, pool, size, shape.terms, out, shape);
  }
}

int ComposeColumnChains(RandomSource& random, const int32_t* cells, int columns, int size,
                        int across, int down, const TermShape* const* shapes,
                        int32_t (*out)[kMaxChainTerms]) {
  if (columns <= 0) return 0;
  switch (Form(size, shapes[0]->terms)) {
#define TOVAK_FORM(SIZE, TERMS) \
  case Form(SIZE, TERMS):       \
    return ComposeColumnsOf(random, cells, columns, SIZE, TERMS, across, down, shapes, out);
    TOVAK_LEVEL_FORMS(TOVAK_FORM)
#undef TOVAK_FORM
    default:
      return ComposeColumnsOf(random, cells, columns, size, shapes[0]->terms, across, down, shapes,
                              out);
  }
}

int ComposePatternChain(RandomSource& random, int32_t* pool, int size, int32_t* out,
                        const char* widths) {
  return ComposePatternChain(random, pool, size, out, ShapeOf(widths));
}

bool BuildPatternChain(RandomSource& random, ChainDigitPool& pool, ChainTerms& out,
                       const TermShape& shape) {
  out.resize(kMaxChainTerms);
  const int n =
      ComposePatternChain(random, pool.begin(), static_cast<int>(pool.size()), out.begin(), shape);
  out.resize(static_cast<std::size_t>(n));
  return n > 0;
}

bool BuildPatternChain(RandomSource& random, ChainDigitPool& pool, ChainTerms& out,
                       const char* widths) {
  return BuildPatternChain(random, pool, out, ShapeOf(widths));
}

}  // namespace tovak
