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

// The printed width of any text in DejaVu Sans Bold in em (an upper
// estimate): ASCII at the font's own advances, any other character as wide as
// the widest (1.2 em, wider than a CJK ideograph or an emoji).
double BoldTextWidthEm(std::string_view text);

// The largest type up to `max_mm` at which `em` fits `room_mm`.
double FittingFont(double em, double room_mm, double max_mm);

// Other texts (headings, titles, the reprint line) are measured by an
// average width per character of their style, the widest they run to in
// the texts a sheet prints.
inline constexpr double kBoldLetterEm = 0.72;   // DejaVu Sans Bold
inline constexpr double kSeedLineEm = 0.62;     // "Sheet 2 of 30 · Seed 1037"
inline constexpr double kPlainLetterEm = 0.52;  // DejaVu Sans
inline constexpr double kCodeEm = 0.602;        // every character of DejaVu Sans Mono

// The width in mm of `text` in type of `size_mm` at `em_per_char`.
double TextWidthMm(std::string_view text, double em_per_char, double size_mm);

// Type no larger than `size_mm` at which `text`, at `em_per_char`, takes at
// most `room_mm`.
double FittedSize(std::string_view text, double em_per_char, double size_mm, double room_mm);

}  // namespace tovak::page
