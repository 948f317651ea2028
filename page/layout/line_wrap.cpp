#include "layout/line_wrap.h"

namespace tovak::page {
namespace {

// Bytes of the UTF-8 character that starts at `text[at]`.
size_t CharacterLength(std::string_view text, size_t at) {
  size_t length = 1;
  while (at + length < text.size() &&
         (static_cast<unsigned char>(text[at + length]) & 0xc0) == 0x80) {
    ++length;
  }
  return length;
}

}  // namespace

std::vector<std::string> WrapToWidth(std::string_view text, double room, const WidthOf& width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // The spaces a line was broken at are not carried to the next.
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    if (width(text) <= room) {
      lines.emplace_back(text);
      break;
    }
    // The longest start of the text that fits, by characters; then back to
    // its last space, unless the line's first word alone is wider.
    size_t fits = CharacterLength(text, 0);
    while (fits < text.size()) {
      const size_t next = fits + CharacterLength(text, fits);
      if (width(text.substr(0, next)) > room) break;
      fits = next;
    }
    size_t end = fits;
    if (fits < text.size() && text[fits] != ' ') {
      const size_t space = text.substr(0, fits).find_last_of(' ');
      if (space != std::string_view::npos) end = space;
    }
    size_t line_end = end;
    while (line_end > 0 && text[line_end - 1] == ' ') --line_end;
    lines.emplace_back(text.substr(0, line_end));
    text.remove_prefix(end);
  }
  return lines;
}

}  // namespace tovak::page
