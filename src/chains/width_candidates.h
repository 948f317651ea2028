// The twenty width strings one chain pair chooses from, and the choice of
// one for each of its two chains.
#pragma once

#include <span>

#include "chains/width_adjacency.h"
#include "chains/width_string.h"
#include "frame/random_source.h"

namespace tovak {

constexpr int kWidthCandidates = 20;

// Pairwise different rearrangements of a base string, each passing the
// adjacency rule, in the order the walk first met them.
struct WidthCandidates {
  WidthString slot[kWidthCandidates];
};

// Walks random transpositions from `base` (widths '1' to '4' only) until twenty distinct passing
// arrangements are found. Two draws per step; always succeeds for the base
// strings of the chain levels.
void CollectWidthCandidates(RandomSource& random, const char* base, const EnabledWidths& enabled,
                            WidthCandidates& out);

struct WidthPicks {
  int whole = 0;    // candidate of the whole-number chain
  int decimal = 0;  // candidate of the two-decimal chain, never `whole`
};

// Draws the two picks. A pick whose candidate is in `avoid` is drawn again;
// `avoid` must leave at least two candidates open.
WidthPicks PickWidthStrings(RandomSource& random, const WidthCandidates& candidates,
                            std::span<const char* const> avoid = {});

}  // namespace tovak
