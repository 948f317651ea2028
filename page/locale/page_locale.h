// The language of a run's printed pages: its labels, read from the built-in
// catalogs, and its numbers, written in the language's symbols. English, the
// default, prints every label and number exactly as the source has them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "locale/languages.h"
#include "locale/number_symbols.h"

namespace tovak::page {

// Marks an English label kept in a constant, so that xgettext finds it for
// the catalogs as it finds the texts of PageLocale::Tr (--keyword=Label).
constexpr std::string_view Label(std::string_view english) { return english; }

class PageLocale {
 public:
  PageLocale() : PageLocale(English(), Digits::kLanguage) {}
  PageLocale(const Language& language, Digits digits);

  const Language& language() const { return *language_; }
  bool right_to_left() const { return language_->right_to_left; }
  const NumberSymbols& symbols() const { return *symbols_; }

  // The label `english` in the page's language, its placeholders {1}, {2},
  // ... replaced by `args`, in whatever order the translation puts them.
  // Every English text is in po/tovak.pot (xgettext --keyword=Tr).
  std::string Tr(std::string_view english, std::initializer_list<std::string_view> args = {}) const;

  // A number of the record ("-1,234.56") as the page prints it: in the
  // language's symbols, read from the left in every language.
  std::string Number(std::string_view record_text) const;
  // A count or index (chain 7, 30 questions, level 3): digits only.
  template <typename Integer>
  std::string Count(Integer value) const {
    return LocalizedDigits(std::to_string(value), *symbols_);
  }

 private:
  const Language* language_;
  const NumberSymbols* symbols_;
};

// The locale of a language code or locale name (MatchLanguage); English
// for one that matches no language.
PageLocale LocaleOf(std::string_view lang, Digits digits);

// The positional placeholders {1} to {9} of `pattern` replaced by `args`;
// a placeholder without an argument is kept as it stands.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> args);

}  // namespace tovak::page
