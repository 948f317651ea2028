// How the tool's messages show a word the user gave (a file name, an
// argument): in single quotes, on the message's one line, never driving the
// terminal. Readable text, UTF-8 included, is shown as it is; a newline, tab
// or carriage return as \n, \t, \r; any other control byte, a C1 control and
// a byte that is not part of well-formed UTF-8 as \xHH; a backslash as \\.
#pragma once

#include <string>
#include <string_view>

namespace tovak::cli {

std::string QuotedForMessage(std::string_view text);

}  // namespace tovak::cli
