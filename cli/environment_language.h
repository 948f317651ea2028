// The language a run prints in when --lang does not say: the one the
// environment asks for, as other command-line tools read it.
#pragma once

#include <functional>
#include <string>

namespace tovak::cli {

// The code of the language named by the first non-empty of LC_ALL,
// LC_MESSAGES and LANG (read with `variable`, which gives null for an unset
// one); "en" for C, POSIX, a language not shipped, or none set.
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& variable);

}  // namespace tovak::cli
