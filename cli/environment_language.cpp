#include "environment_language.h"

#include "locale/languages.h"

namespace tovak::cli {

std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& variable) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') continue;
    // The first one set decides, even when it names no language of ours:
    // LC_ALL=C means English whatever LANG says.
    const page::Language* language = page::MatchLanguage(value);
    return std::string(language != nullptr ? language->code : page::English().code);
  }
  return std::string(page::English().code);
}

}  // namespace tovak::cli
