#include "locale/number_symbols.h"

#include <optional>

namespace tovak::page {
namespace {

constexpr std::array<std::string_view, 10> kLatin = {"0", "1", "2", "3", "4",
                                                     "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 10> kArabicIndic = {"\u0660", "\u0661", "\u0662", "\u0663",
                                                           "\u0664", "\u0665", "\u0666", "\u0667",
                                                           "\u0668", "\u0669"};
constexpr std::array<std::string_view, 10> kExtendedArabicIndic = {
    "\u06f0", "\u06f1", "\u06f2", "\u06f3", "\u06f4",
    "\u06f5", "\u06f6", "\u06f7", "\u06f8", "\u06f9"};
constexpr std::array<std::string_view, 10> kDevanagari = {"\u0966", "\u0967", "\u0968", "\u0969",
                                                          "\u096a", "\u096b", "\u096c", "\u096d",
                                                          "\u096e", "\u096f"};
constexpr NumberSymbols kPointComma{"latn", kLatin, ".", ",", "-"};
constexpr NumberSymbols kCommaPoint{"latn", kLatin, ",", ".", "-"};
constexpr NumberSymbols kSpanish{"latn", kLatin, ",", ".", "-", 3, 2};
constexpr NumberSymbols kFrench{"latn", kLatin, ",", "\u202f", "-"};
// The minus signs of Persian and Arabic begin with a mark that keeps the
// sign on the left of its digits in a right-to-left line.
constexpr NumberSymbols kPersian{"arabext", kExtendedArabicIndic, "\u066b", "\u066c",
                                 "\u200e\u2212"};
constexpr NumberSymbols kPersianLatin{"latn", kLatin, ".", ",", "\u200e\u2212"};
constexpr NumberSymbols kArabic{"arab", kArabicIndic, "\u066b", "\u066c", "\u061c-"};
constexpr NumberSymbols kArabicLatin{"latn", kLatin, ".", ",", "\u200e-"};
constexpr NumberSymbols kHindi{"latn", kLatin, ".", ",", "-", 2};
constexpr NumberSymbols kHindiNative{"deva", kDevanagari, ".", ",", "-", 2};

struct LanguageSymbols {
  std::string_view code;
  const NumberSymbols *language, *latin, *native;
};

constexpr LanguageSymbols kTable[] = {
    {"en", &kPointComma, &kPointComma, &kPointComma},
    {"ar", &kArabic, &kArabicLatin, &kArabic},
    {"de", &kCommaPoint, &kCommaPoint, &kCommaPoint},
    {"es", &kSpanish, &kSpanish, &kSpanish},
    {"fa", &kPersian, &kPersianLatin, &kPersian},
    {"fr", &kFrench, &kFrench, &kFrench},
    {"hi", &kHindi, &kHindi, &kHindiNative},
    {"id", &kCommaPoint, &kCommaPoint, &kCommaPoint},
    {"ja", &kPointComma, &kPointComma, &kPointComma},
    {"ms", &kPointComma, &kPointComma, &kPointComma},
    {"pt_BR", &kCommaPoint, &kCommaPoint, &kCommaPoint},
    {"tr", &kCommaPoint, &kCommaPoint, &kCommaPoint},
    // CLDR's native digits of Chinese are its number words (〇一二三), which
    // no school writes a column sum in; as for Japanese, whose CLDR native
    // digits are Latin, the sheets keep 0 to 9.
    {"zh_CN", &kPointComma, &kPointComma, &kPointComma},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct ParsedNumber {
  bool negative = false;
  std::string whole, fraction;  // ASCII digits
  bool point = false;
};

// "-1,234.56": a sign, digits in comma groups of three, a point and digits.
std::optional<ParsedNumber> Parse(std::string_view text) {
  ParsedNumber n;
  size_t i = 0;
  if (i < text.size() && text[i] == '-') n.negative = true, ++i;
  size_t group = 0;
  bool grouped = false;
  for (; i < text.size() && text[i] != '.'; ++i) {
    if (IsDigit(text[i])) {
      n.whole += text[i];
      ++group;
    } else if (text[i] == ',' && group > 0 && (!grouped || group == 3)) {
      grouped = true;
      group = 0;
    } else {
      return std::nullopt;
    }
  }
  if (n.whole.empty() || (grouped && group != 3)) return std::nullopt;
  if (i < text.size()) {
    n.point = true;
    for (++i; i < text.size(); ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
      n.fraction += text[i];
    }
    if (n.fraction.empty()) return std::nullopt;
  }
  return n;
}

}  // namespace

const NumberSymbols& SymbolsOf(std::string_view code, Digits digits) {
  const LanguageSymbols* row = &kTable[0];
  for (const LanguageSymbols& candidate : kTable) {
    if (candidate.code == code) row = &candidate;
  }
  switch (digits) {
    case Digits::kLatin:
      return *row->latin;
    case Digits::kNative:
      return *row->native;
    case Digits::kLanguage:
      break;
  }
  return *row->language;
}

std::string LocalizedDigits(std::string_view text, const NumberSymbols& symbols) {
  std::string out;
  for (char c : text) {
    if (IsDigit(c)) {
      out += symbols.digits[static_cast<size_t>(c - '0')];
    } else {
      out += c;
    }
  }
  return out;
}

std::string LocalizedNumber(std::string_view record_text, const NumberSymbols& symbols) {
  // The record's own symbols: its text as it stands, grouped or not.
  if (&symbols == &kPointComma) return std::string(record_text);
  const std::optional<ParsedNumber> n = Parse(record_text);
  if (!n) return std::string(record_text);
  const std::string& whole = n->whole;
  const size_t length = whole.size();
  const bool grouped = length >= 3 + static_cast<size_t>(symbols.minimum_grouping);
  std::string out = n->negative ? std::string(symbols.minus) : std::string();
  for (size_t i = 0; i < length; ++i) {
    out += symbols.digits[static_cast<size_t>(whole[i] - '0')];
    // Digits still to come after this one: a separator falls after the
    // lowest three, then after every `secondary_group`.
    const size_t after = length - 1 - i;
    const auto secondary = static_cast<size_t>(symbols.secondary_group);
    if (grouped && after >= 3 && (after - 3) % secondary == 0) out += symbols.group;
  }
  if (n->point) out += std::string(symbols.decimal) + LocalizedDigits(n->fraction, symbols);
  return out;
}

}  // namespace tovak::page
