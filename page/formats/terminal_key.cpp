/*
 * Builds one sheet's key as a single string: a heading line, then the chain, product and quotient
 * answers, each list formatted by AddKeyEntries in its own column widths. A section without
 * answers leaves no title behind.
 */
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
                   const std::vector<std::string_view>& answers, const PageLocale& locale) {
  if (answers.empty()) return;
  int width = 1;
  std::vector<std::string> printed;
  for (std::string_view answer : answers) {
    // Measured after the locale has formatted it, since that is the text the columns must hold.
    printed.push_back(locale.Number(answer));
    width = std::max(width, DisplayWidth(printed.back()));
  }
  // Digits of the largest number: with 10 answers it is 2, so 1 is padded to line up with 10.
  const int index_width = static_cast<int>(std::to_string(answers.size()).size());
  AppendLine(out, locale.Tr(title));
  std::string line;
  for (size_t i = 0; i < answers.size(); ++i) {
    line += Blanks(kTerminalIndent) + RightAligned(locale.Count(i + 1), index_width) + ". " +
            RightAligned(printed[i], width);
    // Flushes a full line or the last partial one: 7 answers give lines of 5 and 2.
    if ((i + 1) % kKeyEntriesPerLine == 0 || i + 1 == answers.size()) {
      AppendLine(out, line);
      line.clear();
    }
  }
}

}  // namespace

std::string FormatTerminalKey(const Sheet& sheet, const PageLocale& locale) {
  std::string out;
  // TRANSLATORS: First line of a key in a terminal.
  AppendLine(out, locale.Tr("Answer key: level {1}, seed {2}",
                            {locale.Count(sheet.level), std::to_string(sheet.seed)}));
  AddKeyEntries(out, kChainSectionTitle, ChainAnswerTexts(sheet), locale);
  AddKeyEntries(out, kProductSectionTitle, ProductTexts(sheet).answers, locale);
  AddKeyEntries(out, kQuotientSectionTitle, QuotientTexts(sheet).answers, locale);
  return out;
}

}  // namespace tovak::page
