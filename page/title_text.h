// What a title may hold, the same for every format and every host: text that
// prints as it reads and reads back as it was typed. It must be well-formed
// UTF-8, one line, and free of what does not print as itself: control
// characters, line and paragraph separators, the controls that reorder text
// right to left, characters that print as nothing, and noncharacters. A host
// refuses any other title before a page is laid out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovak::page {

// Why `title` may not be a title, naming its first offending byte (as hex)
// or character (as U+XXXX), e.g. "a title cannot hold U+202E (a
// bidirectional control)"; nullopt when it may be one.
std::optional<std::string> TitleFault(std::string_view title);

// The length of the character at the start of `text` when a title may hold
// it; 0 when not (or when `text` is empty). A text is shown as it is, in a
// title or in a printed command, only if it consists of such characters.
std::size_t PlainCharacterLength(std::string_view text);

// The length of the character at the start of `text` when a PDF can draw it:
// well-formed UTF-8, neither a control nor a noncharacter (which cairo
// refuses). Unlike a title, a page's own text may hold bidirectional and
// invisible marks (numbers on right-to-left pages do). 0 otherwise.
std::size_t DrawableCharacterLength(std::string_view text);

}  // namespace tovak::page
