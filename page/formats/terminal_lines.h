// Lines of monospaced text as the terminal layouts build them.
#pragma once

#include <string>
#include <string_view>

namespace tovak::page {

// The widest line the layout aims for; chains wrap into further rows of
// columns rather than exceed it.
inline constexpr int kTerminalWidth = 80;
// Where the questions start, under their section's title.
inline constexpr int kTerminalIndent = 2;

// `count` spaces (none for a negative count).
std::string Blanks(int count);
// The columns `text` takes on a terminal: two for a Chinese or Japanese
// character, none for a joining or zero-width mark, one for any other.
int DisplayWidth(std::string_view text);

// `text` after enough spaces to end at `width` columns.
std::string RightAligned(std::string_view text, int width);
// `line` and a newline onto `out`, without trailing blanks: terminals show
// them as nothing.
void AppendLine(std::string& out, std::string line);

}  // namespace tovak::page
