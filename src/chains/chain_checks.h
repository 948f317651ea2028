// The tests a composed chain must pass, shared by the chain sections of
// every level. None of them draws: a failed test only decides that the
// section draws again.
#pragma once

#include <cstdint>

namespace tovak {

struct TermGrid;

// True when no two neighbouring terms of the first n share a digit
// (SharesDigit: the same leading digit, equal, or the same digit at a place
// that both have).
bool NeighbouringTermsShareNoDigit(const int32_t* terms, int n);

// True when every running total of the first n terms lies in [0, limit).
bool RunningTotalsWithin(const int32_t* terms, int n, int32_t limit);

// RunningTotalsWithin for the first `terms` terms of chains first to last - 1.
bool ChainTotalsWithin(const TermGrid& grid, int first, int last, int terms, int32_t limit);

// True when no chain from first + 1 to last - 1 of `grid` has a term of the
// same magnitude at the same place as the chain before it, over the first
// `terms` places.
bool NoTermRepeatsInPlace(const TermGrid& grid, int first, int last, int terms);

}  // namespace tovak
