// The languages pages are printed in: English, the source of every label,
// and one for each catalog in po/. A language knows which way its lines run
// and which fonts draw its script.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovak::page {

struct Language {
  std::string_view code;  // as --lang takes it and po/ names it: "de", "pt_BR"
  std::string_view name;  // in English, for lists of languages
  bool right_to_left = false;
  // The fonts that draw the language's labels and numbers, a family list
  // ("DejaVu Sans, Noto Sans CJK JP") for Pango and CSS: the script's own
  // font first where it also draws the digits and punctuation it goes with,
  // after DejaVu Sans where DejaVu's digits and Latin letters should stay.
  std::string_view sans_family;
  std::string_view font_package;  // Debian's package of those fonts
};

std::span<const Language> Languages();  // English first, then by code
const Language& English();

// The language of an exact code ("pt_BR"); null when none is shipped.
const Language* FindLanguage(std::string_view code);

// The language a locale name asks for, in POSIX form ("de_DE.UTF-8",
// "pt_BR", "sr@latin") or BCP 47 ("pt-BR"): the language and territory when
// shipped, else the language alone, else the language's only shipped
// variant ("pt" is pt_BR). Null for C, POSIX and what matches nothing.
const Language* MatchLanguage(std::string_view locale_name);

// "de (German), es (Spanish), ...": every code with its name.
std::string LanguageList();

}  // namespace tovak::page
