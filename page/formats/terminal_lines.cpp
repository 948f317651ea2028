/*
 * Pads and joins text by terminal columns rather than bytes, so that translated labels and digits
 * still line up.
 */
#include "formats/terminal_lines.h"

#include <algorithm>

#include "layout/font_metrics.h"

namespace tovak::page {

std::string Blanks(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

int DisplayWidth(std::string_view text) { return static_cast<int>(LabelWidthEm(text, 1.0, 2.0)); }

std::string RightAligned(std::string_view text, int width) {
  // Text wider than `width` gets no blanks and is not cut.
  return Blanks(width - DisplayWidth(text)) + std::string(text);
}

void AppendLine(std::string& out, std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out += line;
  out += '\n';
}

}  // namespace tovak::page
