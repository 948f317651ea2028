#include "formats/terminal_sheet.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "formats/terminal_lines.h"
#include "layout/number_column.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

constexpr int kColumnGap = 3;

// Texts of one column placed so that their points line up, each exactly
// `column.width` characters wide.
std::vector<std::string> PointAlignedTexts(const std::vector<std::string_view>& texts,
                                           const NumberColumn& column) {
  std::vector<std::string> placed;
  for (size_t i = 0; i < texts.size(); ++i) {
    const ColumnPlacement& p = column.placements[i];
    placed.push_back(Blanks(p.lead) + std::string(texts[i]) + Blanks(p.trail));
  }
  return placed;
}

std::string Heading(const Sheet& sheet, const std::string& reprint) {
  const std::string level = std::to_string(sheet.level);
  const std::string seed = std::to_string(sheet.seed);
  std::string out;
  AppendLine(out, "Level " + level + " worksheet, seed " + seed);
  if (!reprint.empty()) AppendLine(out, "Reprint: " + reprint);
  return out;
}

void AddChainColumns(std::string& out, const Sheet& sheet) {
  const auto chains = ChainTermTexts(sheet);
  if (chains.empty()) return;
  const int count = static_cast<int>(chains.size());

  std::vector<std::vector<std::string>> columns;
  int width = static_cast<int>(std::to_string(count).size());
  int rows_of_terms = 0;
  for (const auto& texts : chains) {
    const NumberColumn column = PlaceColumn(texts);
    columns.push_back(PointAlignedTexts(texts, column));
    width = std::max(width, column.width);
    rows_of_terms = std::max(rows_of_terms, static_cast<int>(texts.size()));
  }

  // As few rows of columns as fit the terminal, with the columns spread evenly.
  int per_row = count;
  for (int rows = 1; rows <= count; ++rows) {
    per_row = (count + rows - 1) / rows;
    if (kTerminalIndent + per_row * width + (per_row - 1) * kColumnGap <= kTerminalWidth) break;
  }

  AppendLine(out, std::string(kChainSectionTitle));
  AppendLine(out, std::string(kChainInstruction));
  for (int first = 0; first < count; first += per_row) {
    const int last = std::min(count, first + per_row);
    const auto add_row = [&](auto cell) {
      std::string line = Blanks(kTerminalIndent);
      for (int c = first; c < last; ++c) line += (c > first ? Blanks(kColumnGap) : "") + cell(c);
      AppendLine(out, line);
    };
    AppendLine(out, "");
    add_row([&](int c) { return RightAligned(std::to_string(c + 1), width); });
    for (int r = 0; r < rows_of_terms; ++r) {
      add_row([&](int c) {
        const auto& column = columns[static_cast<size_t>(c)];
        return RightAligned(
            r < static_cast<int>(column.size()) ? column[static_cast<size_t>(r)] : std::string(),
            width);
      });
    }
    add_row([&](int) { return std::string(static_cast<size_t>(width), '-'); });
    AppendLine(out, "");  // room for the answer under the rule
  }
}

// Separate questions: right-aligned, without lining up their points.
std::vector<std::string> RightAlignedTexts(const std::vector<std::string_view>& texts) {
  size_t width = 0;
  for (std::string_view text : texts) width = std::max(width, text.size());
  std::vector<std::string> aligned;
  aligned.reserve(texts.size());
  for (std::string_view text : texts)
    aligned.push_back(RightAligned(text, static_cast<int>(width)));
  return aligned;
}

// One question per line: "  1.   793 x   4 = ________".
void AddOperationLines(std::string& out, std::string_view title, std::string_view sign,
                       const OperationTexts& texts) {
  if (texts.lefts.empty()) return;
  const std::vector<std::string> left = RightAlignedTexts(texts.lefts);
  const std::vector<std::string> right = RightAlignedTexts(texts.rights);
  int answer_width = 8;
  for (std::string_view answer : texts.answers) {
    answer_width = std::max(answer_width, static_cast<int>(answer.size()) + 2);
  }
  const int index_width = static_cast<int>(std::to_string(texts.lefts.size()).size());
  AppendLine(out, "");
  AppendLine(out, std::string(title));
  AppendLine(out, "");
  for (size_t i = 0; i < texts.lefts.size(); ++i) {
    AppendLine(out, Blanks(kTerminalIndent) + RightAligned(std::to_string(i + 1), index_width) +
                        ".  " + left[i] + " " + std::string(sign) + " " + right[i] + " = " +
                        std::string(static_cast<size_t>(answer_width), '_'));
  }
}

// Whether any answer of the multiplications and divisions is rounded: then
// the sheet says how, as the printed pages do.
bool HasRoundedAnswer(const Sheet& sheet) {
  for (const Product& p : sheet.products) {
    if (p.rounded != Rounded::no) return true;
  }
  for (const Quotient& q : sheet.quotients) {
    if (q.rounded != Rounded::no) return true;
  }
  return false;
}

}  // namespace

std::string FormatTerminalSheet(const Sheet& sheet, const std::string& reprint) {
  std::string out = Heading(sheet, reprint);
  AppendLine(out, "Name: ______________________   Date: ____________");
  AppendLine(out, "");
  AddChainColumns(out, sheet);
  if (HasRoundedAnswer(sheet)) {
    AppendLine(out, "");
    AppendLine(out, std::string(kRoundingInstruction));
  }
  AddOperationLines(out, kProductSectionTitle, "x", ProductTexts(sheet));
  AddOperationLines(out, kQuotientSectionTitle, "/", QuotientTexts(sheet));
  return out;
}

}  // namespace tovak::page
