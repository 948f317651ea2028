// Whether the fonts that draw a text have all its characters. Pango picks a
// font for each character from fontconfig's character sets, and draws a box
// where none has it; a sheet must not go to the printer with boxes, so the
// PDF is refused instead, naming the character and the fonts to install.
#pragma once

#include <pango/pango.h>

#include <optional>
#include <string>
#include <string_view>

namespace tovak::page {

// The first character of `text`, in reading order, that no font draws when
// `layout` (with its font description) sets it. The layout's text is
// replaced.
std::optional<char32_t> FirstMissingCharacter(PangoLayout* layout, std::string_view text);

// "U+4E2D (中)": a character as the refusal names it.
std::string CharacterName(char32_t c);

// The Debian package whose fonts draw `c`.
std::string_view FontPackageFor(char32_t c);

}  // namespace tovak::page
