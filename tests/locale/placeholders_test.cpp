#include <gtest/gtest.h>

#include "locale/page_locale.h"

namespace tovak::page {
namespace {

TEST(FillPlaceholders, InTheTranslationsOrder) {
  EXPECT_EQ(FillPlaceholders("Sheet {1} of {2}", {"2", "30"}), "Sheet 2 of 30");
  EXPECT_EQ(FillPlaceholders("{2}枚中{1}枚目", {"2", "30"}), "30枚中2枚目");
  EXPECT_EQ(FillPlaceholders("{1} and {1}", {"x"}), "x and x");
  // Kept as they stand: a placeholder without its argument, and braces
  // that are no placeholder.
  EXPECT_EQ(FillPlaceholders("{1} {2}", {"a"}), "a {2}");
  EXPECT_EQ(FillPlaceholders("{0} {x} {12} {", {"a"}), "{0} {x} {12} {");
}

TEST(PageLocale, TranslatesOrKeepsTheEnglish) {
  const PageLocale english;
  EXPECT_EQ(english.Tr("Sheet {1} of {2}", {"2", "30"}), "Sheet 2 of 30");
  const PageLocale german(*FindLanguage("de"), Digits::kLanguage);
  EXPECT_EQ(german.Tr("Sheet {1} of {2}", {"2", "30"}), "Blatt 2 von 30");
  // A text no catalog has stays English rather than printing nothing.
  EXPECT_EQ(german.Tr("Not a label {1}", {"7"}), "Not a label 7");
  const PageLocale persian(*FindLanguage("fa"), Digits::kLanguage);
  EXPECT_EQ(persian.Tr("Level {1}", {persian.Count(7)}), "سطح ۷");
  EXPECT_EQ(PageLocale(*FindLanguage("fa"), Digits::kLatin).Count(30), "30");
}

}  // namespace
}  // namespace tovak::page
