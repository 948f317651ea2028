#include "formats/terminal_lines.h"

#include <algorithm>

namespace tovak::page {

std::string Blanks(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

std::string RightAligned(std::string_view text, int width) {
  return Blanks(width - static_cast<int>(text.size())) + std::string(text);
}

void AppendLine(std::string& out, std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out += line;
  out += '\n';
}

}  // namespace tovak::page
