#include "locale/page_locale.h"

#include "locale/catalogs.h"

namespace tovak::page {

PageLocale::PageLocale(const Language& language, Digits digits)
    : language_(&language), symbols_(&SymbolsOf(language.code, digits)) {}

std::string PageLocale::Tr(std::string_view english,
                           std::initializer_list<std::string_view> args) const {
  const std::string_view translated = Translation(language_->code, english);
  return FillPlaceholders(translated.empty() ? english : translated, args);
}

std::string PageLocale::Number(std::string_view record_text) const {
  std::string text = LocalizedNumber(record_text, *symbols_);
  // Arabic's minus begins with a right-to-left mark, which would put the
  // sign at the right of the digits; a page's numbers read from the left,
  // the sign first, so that they line up by place value in their columns.
  constexpr std::string_view kArabicLetterMark = "\u061c";
  if (text.starts_with(kArabicLetterMark)) {
    text.replace(0, kArabicLetterMark.size(), "\u200e");
  }
  return text;
}

PageLocale LocaleOf(std::string_view lang, Digits digits) {
  const Language* language = MatchLanguage(lang);
  return PageLocale(language != nullptr ? *language : English(), digits);
}

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
      const auto index = static_cast<size_t>(pattern[i + 1] - '1');
      if (index < args.size()) {
        out += *(args.begin() + index);
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace tovak::page
