// The counted exchanges of the product and quotient sections, made without a
// branch on each try. Exchanging a position with itself, or two equal items,
// leaves the items as they were, so every try exchanges and only the count
// of the exchanges made depends on what was drawn: the draws, their order
// and the items come out as those of SwapDifferentPositions and
// SwapDifferentValues (frame/counted_swaps.h), while the only branch left
// on a draw is the loop's exit.
#pragma once

#include <cstdint>

#include "frame/counted_swaps.h"
#include "frame/random_source.h"

namespace tovak {

// Tries until `swaps` exchanges of two different positions are made. `Bound`
// is an int32_t (a constant the compiler can divide by cheaply) or a
// DrawBound.
template <typename Bound, typename T>
TOVAK_SHUFFLE_INLINE void ExchangeDifferentPositions(RandomSource& random, T* items,
                                                     const Bound& size, int32_t swaps) {
  for (int32_t made = 0; made < swaps;) {
    const auto a = static_cast<uint32_t>(random.Below(size));
    const auto b = static_cast<uint32_t>(random.Below(size));
    const T first = items[a];
    items[a] = items[b];
    items[b] = first;
    made += static_cast<int32_t>(a != b);
  }
}

// Tries until `swaps` exchanges of two different items are made.
template <typename Bound, typename T>
TOVAK_SHUFFLE_INLINE void ExchangeDifferentValues(RandomSource& random, T* items, const Bound& size,
                                                  int32_t swaps) {
  for (int32_t made = 0; made < swaps;) {
    const auto a = static_cast<uint32_t>(random.Below(size));
    const auto b = static_cast<uint32_t>(random.Below(size));
    const T first = items[a];
    const T second = items[b];
    items[a] = second;
    items[b] = first;
    made += static_cast<int32_t>(first != second);
  }
}

}  // namespace tovak
