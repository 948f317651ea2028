/*
 * Checks how a locale name or an exact code leads to a language, and that the list of languages
 * and the list of catalogs fit together. English is the special case throughout: it is in the
 * language list but has no catalog, and an empty translation is how its absence shows.
 */
#include "locale/languages.h"

#include <gtest/gtest.h>

#include <string>

#include "locale/catalogs.h"

namespace tovak::page {
namespace {

// Region, encoding and modifier are passed over where one form of the language serves all, so
// "de_AT" gives "de". Chinese is the exception: "zh_TW" and "zh-Hant" give no language instead of
// "zh_CN".
TEST(MatchLanguage, LocaleNamesOfTheEnvironmentAndOfBrowsers) {
  struct Case {
    std::string_view name, code;  // an empty code: no language
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de", "de"},
      {"de_AT", "de"},
      {"fr_CA.utf8", "fr"},
      {"es_MX", "es"},
      {"es-419", "es"},
      {"pt_BR", "pt_BR"},
      {"pt", "pt_BR"},
      {"pt_PT.UTF-8", "pt_BR"},
      {"pt-BR", "pt_BR"},
      {"zh_CN.UTF-8", "zh_CN"},
      {"zh", "zh_CN"},
      {"zh-Hans-CN", "zh_CN"},
      {"zh_TW.UTF-8", ""},
      {"zh-Hant", ""},
      {"fa_IR", "fa"},
      {"ar_EG.UTF-8", "ar"},
      {"hi_IN", "hi"},
      {"ja_JP.eucJP", "ja"},
      {"ms_MY", "ms"},
      {"id_ID", "id"},
      {"tr_TR@euro", "tr"},
      {"en_GB.UTF-8", "en"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"xx_YY", ""},
      {"sr@latin", ""},
      {"_DE", ""},
  };
  for (const Case& c : cases) {
    const Language* language = MatchLanguage(c.name);
    // A null result becomes an empty code, so that finding no language can be compared like any
    // other case.
    EXPECT_EQ(language == nullptr ? std::string_view() : language->code, c.code) << c.name;
  }
}

// Exact codes only: "pt" or "de_DE" name a language through MatchLanguage.
TEST(FindLanguage, OnlyTheCodesOfTheList) {
  EXPECT_EQ(FindLanguage("pt_BR")->code, "pt_BR");
  EXPECT_EQ(FindLanguage("en"), &English());
  EXPECT_EQ(FindLanguage("pt"), nullptr);
  EXPECT_EQ(FindLanguage("de_DE"), nullptr);
  EXPECT_EQ(FindLanguage("DE"), nullptr);
}

// A language without its catalog would print English under another name,
// and a catalog without its language could never be chosen.
TEST(Languages, EachHasItsCatalogAndEachCatalogItsLanguage) {
  for (const Language& language : Languages()) {
    // Compares addresses, so the loop has to go by reference; a copy would never equal English().
    if (&language == &English()) continue;
    EXPECT_NE(Translation(language.code, "Answer key"), "") << language.code;
  }
  for (const Catalog& catalog : Catalogs()) {
    EXPECT_NE(FindLanguage(catalog.code), nullptr) << catalog.code;
  }
  // The one extra language is English. A code entered twice in just one of the lists would pass
  // both loops but upset this sum.
  EXPECT_EQ(Catalogs().size() + 1, Languages().size());
  EXPECT_EQ(Translation("en", "Answer key"), "");
}

TEST(Languages, RightToLeftAreExactlyPersianAndArabic) {
  for (const Language& language : Languages()) {
    EXPECT_EQ(language.right_to_left, language.code == "fa" || language.code == "ar")
        << language.code;
  }
}

TEST(LanguageList, NamesEveryCode) {
  const std::string list = LanguageList();
  for (const Language& language : Languages()) {
    // Code and name are searched for together, as a short code alone could also turn up inside
    // another word.
    EXPECT_NE(list.find(std::string(language.code) + " (" + std::string(language.name) + ")"),
              std::string::npos)
        << list;
  }
}

}  // namespace
}  // namespace tovak::page
