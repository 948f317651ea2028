// Writing composed chains into the worksheet: terms and answer as display
// text, whole numbers or the same integers shown with two decimals.
#pragma once

#include <cstdint>

#include "chains/chain_digits.h"
#include "tovak/tovak.h"

namespace tovak {

constexpr int kDecimalChainOffset = 5;

// The first `terms_written` terms with their signs and their sum as answer;
// `term_count` is what the record states. Every level states its term_count
// setting, the one source of that field. Levels 1 to 4 also make that many
// terms, held to the room of their term arrays, so the two always agree
// there; levels 5 to 9 make as many terms as their width patterns have
// widths and level 10 three, which the default settings match (the settings
// tests pin those defaults).
void WriteChain(ChainQuestion& chain, const int32_t* terms, int terms_written, int32_t term_count,
                bool two_decimals);

// One pair of a level 1 to 4 sheet: entry s in whole numbers, entry s + 5
// with two decimals.
void WriteChainPair(Worksheet& sheet, int s, const ChainTerms& whole, const ChainTerms& decimal);

}  // namespace tovak
