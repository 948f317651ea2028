#include "formats/terminal_key.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "formats/terminal_lines.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

constexpr int kKeyEntriesPerLine = 5;

// Numbered answers, a few to a line, each right-aligned to the widest.
void AddKeyEntries(std::string& out, std::string_view title,
                   const std::vector<std::string_view>& answers) {
  if (answers.empty()) return;
  int width = 1;
  for (std::string_view answer : answers) width = std::max(width, static_cast<int>(answer.size()));
  const int index_width = static_cast<int>(std::to_string(answers.size()).size());
  AppendLine(out, std::string(title));
  std::string line;
  for (size_t i = 0; i < answers.size(); ++i) {
    line += Blanks(kTerminalIndent) + RightAligned(std::to_string(i + 1), index_width) + ". " +
            RightAligned(answers[i], width);
    if ((i + 1) % kKeyEntriesPerLine == 0 || i + 1 == answers.size()) {
      AppendLine(out, line);
      line.clear();
    }
  }
}

}  // namespace

std::string FormatTerminalKey(const Sheet& sheet) {
  std::string out;
  AppendLine(out, "Answer key: level " + std::to_string(sheet.level) + ", seed " +
                      std::to_string(sheet.seed));
  AddKeyEntries(out, kChainSectionTitle, ChainAnswerTexts(sheet));
  AddKeyEntries(out, kProductSectionTitle, ProductTexts(sheet).answers);
  AddKeyEntries(out, kQuotientSectionTitle, QuotientTexts(sheet).answers);
  return out;
}

}  // namespace tovak::page
