// Composes the terms of one chain from its digit pool and its widths.
#pragma once

#include "chains/chain_digits.h"
#include "chains/term_shape.h"
#include "frame/random_source.h"

namespace tovak {

// `widths` holds one character '1' to '4' per term (1 to 9 terms); the pool
// holds exactly as many digits as the widths add up to. On true, `out` holds
// one term per width, in order: term k has width k digits, the leading digits
// are pairwise different and never 0, no two neighbouring digits of a term are
// equal, and the terms read in order spell the (rearranged) pool. On false the
// pool is rearranged and `out` may hold a partial chain; the caller draws a
// new pool. Draws from `random` in a fixed order: the order is part of every
// worksheet.
bool BuildPatternChain(RandomSource& random, ChainDigitPool& pool, ChainTerms& out,
                       const char* widths);

// The same with the widths read before (ShapeOf), for callers that compose
// many chains from one width string.
bool BuildPatternChain(RandomSource& random, ChainDigitPool& pool, ChainTerms& out,
                       const TermShape& shape);

// The same over `size` digits at `pool`, the terms written to out[0] on
// (room for kMaxChainTerms): the number of terms on success, 0 on failure.
// For callers that keep their digits and terms in arrays of their own.
int ComposePatternChain(RandomSource& random, int32_t* pool, int size, int32_t* out,
                        const char* widths);

// The same with the widths read before (ShapeOf), for callers that compose
// many chains from a few width strings.
int ComposePatternChain(RandomSource& random, int32_t* pool, int size, int32_t* out,
                        const TermShape& shape);

// Chains composed one after another from the columns of a grid of cells:
// chain c from the `size` digits cells[c * across + r * down], r = 0 first,
// with the widths shapes[c], its terms to out[c]. The grid is not changed.
// Stops at the first chain that cannot be composed: the number of chains
// composed before it (all `columns` on success).
int ComposeColumnChains(RandomSource& random, const int32_t* cells, int columns, int size,
                        int across, int down, const TermShape* const* shapes,
                        int32_t (*out)[kMaxChainTerms]);

}  // namespace tovak
