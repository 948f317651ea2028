// Display text of the numbers of a worksheet, and the digit tests that keep
// neighbouring terms of a chain from looking alike.
#pragma once

#include <cstdint>

#include "tovak/tovak.h"

namespace tovak {

using NumberText = char[TOVAK_NUMBER_TEXT_SIZE];

// Comma-grouped whole number ("-1,005"); cut to 9 characters. Writes all 10
// bytes: the text, its NUL and zeros, so a field written twice keeps no
// trace of the longer first text.
void FormatGrouped(int32_t value, NumberText& destination);

// The most decimals a fixed-point text is written with; the library asks
// for 2 and 4.
constexpr int kMaxDecimals = 9;

// A value scaled by 10^decimals ("-1,234.56" for -123456 and 2), decimals 0
// to kMaxDecimals (others are taken as the nearest of those; 0 gives one
// decimal zero: "12.0"). The integer part is cut to 9 characters as in
// FormatGrouped; the whole text is then cut to 9 characters so it always
// fits its field. Writes all 10 bytes.
void FormatFixedPoint(NumberText& destination, int32_t value, int decimals);

// FormatGrouped for 0 decimals, FormatFixedPoint for more: the one choice
// of every field that may be shown either way.
void FormatNumber(NumberText& destination, int32_t value, int decimals);

// First decimal digit of |n|; 0 for 0.
int LeadingDigit(int32_t n);

// True when a and b have the same leading digit, are equal, or have the same
// digit at a position counted from the units that both numbers have.
bool SharesDigit(int32_t a, int32_t b);

}  // namespace tovak
