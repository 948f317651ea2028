// How each language's schools write numbers, from CLDR: digits, decimal and
// group separators, the minus sign and where groups fall. The page library
// carries them as a table, because it also runs where ICU is absent; a test
// checks the table against ICU for every language.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tovak::page {

// Which digits a page prints: the language's default, Latin 0-9, or the
// language's native digits (CLDR's "native" numbering system).
enum class Digits { kLanguage, kLatin, kNative };

struct NumberSymbols {
  std::string_view numbering;  // CLDR numbering system: "latn", "arab", "deva", ...
  std::array<std::string_view, 10> digits;
  std::string_view decimal, group, minus;
  int secondary_group = 3;   // digits per group above the lowest three
  int minimum_grouping = 1;  // a number needs 3 + this many digits to be grouped
};

// The symbols of a shipped language's code; English's for any other.
const NumberSymbols& SymbolsOf(std::string_view code, Digits digits);

// A number as the record writes it ("-1,234.56": a hyphen-minus, comma
// groups of three, a point) in the given symbols. A text that is not such a
// number comes back unchanged.
std::string LocalizedNumber(std::string_view record_text, const NumberSymbols& symbols);

// Every ASCII digit of `text` in the symbols' digits, all else kept.
std::string LocalizedDigits(std::string_view text, const NumberSymbols& symbols);

}  // namespace tovak::page
