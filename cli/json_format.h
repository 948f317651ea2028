// One worksheet as one line of JSON: the level, the seed that made it, and
// every question with its texts and answer.
#pragma once

#include <string>
#include <string_view>

#include "sheet.h"

namespace tovak::cli {

// A JSON string literal of `text`, quotes included.
std::string JsonString(std::string_view text);

// One object and a newline, e.g.
// {"level":10,"seed":5,"chains":[{"terms":["1","5","8"],"answer":"14"},...],
//  "products":[],"quotients":[]}
std::string FormatJsonLine(const Sheet& sheet);

}  // namespace tovak::cli
