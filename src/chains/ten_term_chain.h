// Chains of ten terms: more terms than there are non-zero digits, so one
// term is made apart from the pattern terms, with a leading digit of its own
// that may repeat another term's.
#pragma once

#include "chains/chain_digits.h"
#include "chains/term_shape.h"
#include "chains/width_string.h"
#include "frame/random_source.h"

namespace tovak {

// `widths` has ten characters; `pool` (left unchanged) holds as many digits
// as they add up to. On true, `out` holds ten terms following the widths in
// order: nine pattern terms and, at the first position with the tenth
// width, the term made from the pool's tail. False when the drawn leading
// digit is missing from the pool, the tail cannot avoid equal neighbouring
// digits, or the nine pattern terms fail.
bool BuildTenTermChain(RandomSource& random, const ChainDigitPool& pool, const WidthString& widths,
                       ChainTerms& out);

// The nine pattern terms' widths of a ten-term width string, read once: for
// callers that compose many chains from one string.
TermShape NineTermShape(const WidthString& widths);

// The same as above with NineTermShape(widths) given.
bool BuildTenTermChain(RandomSource& random, const ChainDigitPool& pool, const WidthString& widths,
                       const TermShape& nine, ChainTerms& out);

}  // namespace tovak
