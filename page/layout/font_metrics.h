// How wide numbers print in the sheet's proportional font, and the largest
// type that fits a given room. Estimates err toward smaller type, so that a
// long number shrinks its table instead of running out of its cell.
#pragma once

#include <string_view>

namespace tovak::page {

// Widths of DejaVu Sans, the widest of the usual sans-serif fonts for digits.
inline constexpr double kDigitEm = 0.636;
inline constexpr double kPointEm = 0.318;  // also the comma
inline constexpr double kMinusEm = 0.838;
inline constexpr double kOtherEm = 0.75;
// Estimates are 3% generous: the PDF draws in DejaVu Sans itself, and a
// browser without it falls back to fonts with narrower digits (Liberation
// Sans and Arial: 0.556 em); the margin covers rounding in the browser.
inline constexpr double kWidthMargin = 1.03;

// The printed width of a number text in em (an upper estimate).
double NumberWidthEm(std::string_view text);

// The printed width of a text in DejaVu Sans Bold in em: ASCII at the
// font's own advances, any other character as TextWidthEm reckons it. Wide
// letters (W, m) pass TextWidthEm's estimate, which suits most text.
double BoldTextWidthEm(std::string_view utf8);
// The printed width of a line of words in em, an upper estimate by
// character (not byte): digits and spaces as DejaVu Sans has them, small
// letters and capitals a little wider than its average ones, the wide
// characters of East Asian scripts one em.
double TextWidthEm(std::string_view utf8, bool bold);

// The width of a label in em: `latin_em` for each letter of an alphabet,
// a whole em for each Chinese or Japanese character, nothing for marks that
// join the letter before them.
double LabelWidthEm(std::string_view text, double latin_em, double wide_em = 1.0);

// The largest type up to `max_mm` at which `em` fits `room_mm`.
double FittingFont(double em, double room_mm, double max_mm);

// Every character of DejaVu Sans Mono, in which the reprint line prints.
inline constexpr double kCodeEm = 0.602;

}  // namespace tovak::page
