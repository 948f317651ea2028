// The page library's table of number symbols against CLDR as ICU carries it:
// every shipped language, each choice of digits, numbers of every form the
// record holds.
#include <gtest/gtest.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>

#include <memory>
#include <random>
#include <string>

#include "locale/languages.h"
#include "locale/number_symbols.h"

namespace tovak::page {
namespace {

struct DigitsChoice {
  Digits digits;
  std::string_view keyword;  // ICU's locale keyword for it
};
constexpr DigitsChoice kChoices[] = {{Digits::kLanguage, ""},
                                     {Digits::kLatin, "@numbers=latn"},
                                     {Digits::kNative, "@numbers=native"}};

std::string IcuFormatted(const icu::Locale& locale, const std::string& plain, int decimals) {
  UErrorCode status = U_ZERO_ERROR;
  const auto formatter = icu::number::NumberFormatter::withLocale(locale).precision(
      icu::number::Precision::fixedFraction(decimals));
  std::string out;
  formatter.formatDecimal(plain.c_str(), status).toString(status).toUTF8String(out);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  return out;
}

// "-1234.56" and "-1,234.56" of the same number: ICU's input and the record's text.
struct Drawn {
  std::string plain, record;
  int decimals;
};

Drawn Draw(std::mt19937& random) {
  const int digits = std::uniform_int_distribution<int>(1, 8)(random);
  const int decimals = std::uniform_int_distribution<int>(0, 2)(random);
  const auto digit = [&random](char from) {
    return static_cast<char>(from +
                             static_cast<char>(random() % static_cast<unsigned>('9' - from + 1)));
  };
  // A whole part of 0 a quarter of the time, as "0.05" has; built a digit at
  // a time (GCC 12 warns falsely, -Wrestrict, when a string is assigned a
  // literal here).
  std::string whole(1, random() % 4 == 0 ? '0' : digit('1'));
  while (whole != "0" && static_cast<int>(whole.size()) < digits) whole += digit('0');
  std::string fraction;
  for (int i = 0; i < decimals; ++i) fraction += digit('0');
  const bool negative = random() % 3 == 0;
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  const std::string sign = negative ? "-" : "";
  const std::string tail = decimals > 0 ? "." + fraction : "";
  return {sign + whole + tail, sign + grouped + tail, decimals};
}

TEST(NumberSymbols, EqualCldrForEveryLanguageAndDigits) {
  const unsigned seed = 20261224;
  std::mt19937 random(seed);
  for (const Language& language : Languages()) {
    for (const DigitsChoice& choice : kChoices) {
      // Chinese "native" digits are number words, not printed on sheets
      // (number_symbols.cpp): its sheets keep Latin digits, as ICU gives them.
      const bool chinese_native = language.code == "zh_CN" && choice.digits == Digits::kNative;
      const std::string id = std::string(language.code) +
                             std::string(chinese_native ? "@numbers=latn" : choice.keyword);
      const icu::Locale locale(id.c_str());
      const NumberSymbols& symbols = SymbolsOf(language.code, choice.digits);
      UErrorCode status = U_ZERO_ERROR;
      const std::unique_ptr<icu::NumberingSystem> numbering(
          icu::NumberingSystem::createInstance(locale, status));
      ASSERT_TRUE(U_SUCCESS(status)) << id;
      EXPECT_EQ(symbols.numbering, numbering->getName()) << id;
      for (int i = 0; i < 400; ++i) {
        const Drawn n = Draw(random);
        ASSERT_EQ(LocalizedNumber(n.record, symbols), IcuFormatted(locale, n.plain, n.decimals))
            << id << " " << n.record << " (seed " << seed << ", draw " << i << ")";
      }
    }
  }
}

}  // namespace
}  // namespace tovak::page
