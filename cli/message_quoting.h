// How the tool's messages show a word the user gave (a file name, an
// argument): in single quotes.
#pragma once

#include <string>
#include <string_view>

namespace tovak::cli {

std::string QuotedForMessage(std::string_view text);

}  // namespace tovak::cli
