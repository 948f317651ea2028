#include <gtest/gtest.h>

#include "locale/number_symbols.h"

namespace tovak::page {
namespace {

TEST(LocalizedNumber, RecordTextsInEachLanguagesSymbols) {
  struct Case {
    std::string_view code;
    Digits digits;
    std::string_view record, printed;
  };
  const Case cases[] = {
      {"de", Digits::kLanguage, "1,234.56", "1.234,56"},
      {"de", Digits::kLanguage, "-0.05", "-0,05"},
      {"es", Digits::kLanguage, "1,234", "1234"},  // four digits stay ungrouped
      {"es", Digits::kLanguage, "12,345.6", "12.345,6"},
      {"fr", Digits::kLanguage, "-1,234", "-1\u202f234"},
      {"hi", Digits::kLanguage, "1,234,567", "12,34,567"},
      {"hi", Digits::kNative, "123,456.7", "\u0967,\u0968\u0969,\u096a\u096b\u096c.\u096d"},
      {"fa", Digits::kLanguage, "-1,234.5",
       "\u200e\u2212\u06f1\u066c\u06f2\u06f3\u06f4\u066b\u06f5"},
      {"fa", Digits::kLatin, "1,234.5", "1,234.5"},
      {"ar", Digits::kLanguage, "-90", "\u061c-\u0669\u0660"},
      {"ar", Digits::kLatin, "-90", "\u200e-90"},
      {"ja", Digits::kNative, "1,234", "1,234"},
      {"zh_CN", Digits::kNative, "305", "305"},   // number words are no digits for a sheet
      {"en", Digits::kLanguage, "1234", "1234"},  // English keeps the record's text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalizedNumber(c.record, SymbolsOf(c.code, c.digits)), c.printed)
        << c.code << " " << c.record;
  }
}

// What is not a number of the record's form is printed as it stands, in
// every language: a hand-made record may hold anything.
TEST(LocalizedNumber, OtherTextsUnchanged) {
  const NumberSymbols& german = SymbolsOf("de", Digits::kLanguage);
  for (std::string_view text :
       {"", "-", "12a", "1,23", "1,2345", ",123", "1.", ".5", "1.2.3", "--1", "1,234,56", "½"}) {
    EXPECT_EQ(LocalizedNumber(text, german), text);
  }
}

}  // namespace
}  // namespace tovak::page
