/*
 * Holds the fixed table of page languages and finds entries in it, either by exact code or from a
 * looser locale name. MatchLanguage normalises the name's case and separator, then tries
 * FindLanguage with the territory, FindLanguage without it, and last a sole regional variant.
 * Results point into the static table, so callers never free them.
 */
#include "locale/languages.h"

#include <algorithm>
#include <cctype>

namespace tovak::page {
namespace {

constexpr std::string_view kLatinSans = "DejaVu Sans";
constexpr std::string_view kLatinPackage = "fonts-dejavu-core";

// English first; the rest sorted by code, as LanguageList prints them.
constexpr Language kLanguages[] = {
    {"en", "English", false, kLatinSans, kLatinPackage},
    {"ar", "Arabic", true, "Noto Sans Arabic, DejaVu Sans", "fonts-noto-core"},
    {"de", "German", false, kLatinSans, kLatinPackage},
    {"es", "Spanish", false, kLatinSans, kLatinPackage},
    {"fa", "Persian", true, "Noto Sans Arabic, DejaVu Sans", "fonts-noto-core"},
    {"fr", "French", false, kLatinSans, kLatinPackage},
    {"hi", "Hindi", false, "DejaVu Sans, Noto Sans Devanagari", "fonts-noto-core"},
    {"id", "Indonesian", false, kLatinSans, kLatinPackage},
    {"ja", "Japanese", false, "DejaVu Sans, Noto Sans CJK JP", "fonts-noto-cjk"},
    {"ms", "Malay", false, kLatinSans, kLatinPackage},
    {"pt_BR", "Portuguese (Brazil)", false, kLatinSans, kLatinPackage},
    {"tr", "Turkish", false, kLatinSans, kLatinPackage},
    {"zh_CN", "Chinese (simplified)", false, "DejaVu Sans, Noto Sans CJK SC", "fonts-noto-cjk"},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Chinese written in traditional characters is not the simplified catalog.
bool TraditionalChinese(std::string_view region) {
  return region == "TW" || region == "HK" || region == "MO" || region == "HANT";
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

// Relies on English being the table's first row.
const Language& English() { return kLanguages[0]; }

const Language* FindLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

const Language* MatchLanguage(std::string_view locale_name) {
  // "ll_TT.codeset@modifier": only the language and territory choose.
  const std::string_view name = locale_name.substr(0, locale_name.find_first_of(".@"));
  const size_t split = name.find_first_of("_-");
  const std::string language = Lower(name.substr(0, split));
  if (language.empty() || language == "c" || language == "posix") return nullptr;
  std::string region;
  if (split != std::string_view::npos) {
    const std::string_view rest = name.substr(split + 1);
    // Only the part right after the language counts: "zh-Hant-TW" gives HANT, and "pt-br" gives
    // BR, to match the table's "pt_BR".
    region = Upper(rest.substr(0, rest.find_first_of("_-")));
  }
  // Has to come before the fallbacks, or "zh_TW" would end at zh_CN as the only Chinese variant.
  if (language == "zh" && TraditionalChinese(region)) return nullptr;
  if (!region.empty()) {
    if (const Language* exact = FindLanguage(language + "_" + region)) return exact;
  }
  // An unlisted territory falls through to here: "de_AT" finds no "de_AT" and settles for "de".
  if (const Language* plain = FindLanguage(language)) return plain;
  const Language* only = nullptr;
  for (const Language& candidate : kLanguages) {
    // The underscore keeps a code from matching a longer one that merely begins with the same
    // letters. "pt_PT" arrives here and gets pt_BR.
    if (candidate.code.starts_with(language + "_")) {
      if (only != nullptr) return nullptr;  // two variants: the territory must choose
      only = &candidate;
    }
  }
  return only;
}

std::string LanguageList() {
  std::string list;
  for (const Language& language : kLanguages) {
    if (!list.empty()) list += ", ";
    list += std::string(language.code) + " (" + std::string(language.name) + ")";
  }
  return list;
}

}  // namespace tovak::page
