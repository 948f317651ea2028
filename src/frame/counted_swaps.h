// Shuffling by a counted number of exchanges, the way every section mixes
// its digits and width pairs: each try draws two positions, Below(size)
// each, first a then b. The sections differ only in which tries count
// toward the number of exchanges asked for, and since that decides how many
// draws follow, each section's rule is part of every seeded worksheet:
//
//   SwapDifferentPositions  a try naming one position twice is drawn again
//                           (chain pools, pattern chains, the level 5 to 8
//                           grids, product pools and width pairs);
//   SwapDifferentValues     a try whose two items are equal changes nothing
//                           and is drawn again (quotient width pairs);
//   SwapEveryTry            every try counts, one position twice too, so the
//                           shuffle makes exactly 2 x tries draws (the level 9
//                           and level 10 grids).
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "frame/random_source.h"

// Each shuffle is inlined into its caller, so that a size the caller knows
// as a constant makes the division of every draw a cheap one.
#if defined(__GNUC__) || defined(__clang__)
#define TOVAK_SHUFFLE_INLINE [[gnu::always_inline]] inline
#else
#define TOVAK_SHUFFLE_INLINE inline
#endif

namespace tovak {

// Calls `use(size)` with `size` as a compile-time constant when it is one of
// `Sizes` (the sizes the levels draw below), else with its run-time value.
// Inlined, so each constant gets a copy of `use` in which every draw reduced
// by it takes a multiply and a shift instead of a division; both reduce a
// draw to the same value.
template <int32_t... Sizes, typename Use>
TOVAK_SHUFFLE_INLINE void WithConstantSize(int32_t size, Use use) {
  if (!((size == Sizes && (use(std::integral_constant<int32_t, Sizes>{}), true)) || ...)) {
    use(size);
  }
}

// The one loop behind the three rules: tries until `swaps` have counted;
// `counts(a, b)` says whether a try counts, and `exchange(a, b)` makes it.
template <typename Counts, typename Exchange>
TOVAK_SHUFFLE_INLINE void MakeCountedSwaps(RandomSource& random, int32_t size, int32_t swaps,
                                           Counts counts, Exchange exchange) {
  const DrawBound positions(size);
  for (int32_t made = 0; made < swaps;) {
#if TOVAK_RANDOM_BLOCKS
    const int32_t a = random.Below(positions);
    const int32_t b = random.Below(positions);
#else
    // Both values of the try from one look at the generator, which then
    // waits on one step per try instead of two.
    const ValuePair values = random.NextTwo();
    const int32_t a = positions.Remainder(static_cast<int32_t>(values.first >> 1));
    const int32_t b = positions.Remainder(static_cast<int32_t>(values.second >> 1));
#endif
    if (!counts(a, b)) continue;
    exchange(a, b);
    ++made;
  }
}

// `swaps` exchanges of two different positions; `exchange(a, b)` makes one,
// for shuffles whose items are not one plain array.
template <typename Exchange>
TOVAK_SHUFFLE_INLINE void SwapDifferentPositions(RandomSource& random, int32_t size, int32_t swaps,
                                                 Exchange exchange) {
  MakeCountedSwaps(
      random, size, swaps, [](int32_t a, int32_t b) { return a != b; }, exchange);
}

// The array shuffles take their positions unsigned: a draw is never
// negative, and an unsigned 32-bit index reaches the address without the
// sign extension that each of the four accesses of an exchange would take.
template <typename T>
TOVAK_SHUFFLE_INLINE void SwapDifferentPositions(RandomSource& random, T* items, int32_t size,
                                                 int32_t swaps) {
  SwapDifferentPositions(random, size, swaps,
                         [items](uint32_t a, uint32_t b) { std::swap(items[a], items[b]); });
}

template <typename T>
TOVAK_SHUFFLE_INLINE void SwapDifferentValues(RandomSource& random, T* items, int32_t size,
                                              int32_t swaps) {
  MakeCountedSwaps(
      random, size, swaps, [items](uint32_t a, uint32_t b) { return items[a] != items[b]; },
      [items](uint32_t a, uint32_t b) { std::swap(items[a], items[b]); });
}

template <typename T>
TOVAK_SHUFFLE_INLINE void SwapEveryTry(RandomSource& random, T* items, int32_t size,
                                       int32_t tries) {
  MakeCountedSwaps(
      random, size, tries, [](int32_t, int32_t) { return true; },
      [items](uint32_t a, uint32_t b) { std::swap(items[a], items[b]); });
}

}  // namespace tovak
