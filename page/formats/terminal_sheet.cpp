#include "formats/terminal_sheet.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "formats/terminal_lines.h"
#include "layout/line_wrap.h"
#include "layout/number_column.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

constexpr int kColumnGap = 3;

// Texts of one column in the page's numbers, placed so that their points
// line up, each exactly as wide as the widest; its width in `width`. The
// room after a text is that of the record's text, whose decimals are the
// printed ones.
std::vector<std::string> PointAlignedTexts(const std::vector<std::string_view>& texts,
                                           const NumberColumn& column, const PageLocale& locale,
                                           int& width) {
  std::vector<std::string> placed;
  width = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    placed.push_back(locale.Number(texts[i]) + Blanks(column.placements[i].trail));
    width = std::max(width, DisplayWidth(placed.back()));
  }
  for (std::string& text : placed) text = RightAligned(text, width);
  return placed;
}

// A sentence on as many lines as the terminal's width needs: the English
// ones fit one, some translations take two.
void AppendWrapped(std::string& out, std::string_view sentence) {
  const auto width = [](std::string_view text) { return static_cast<double>(DisplayWidth(text)); };
  for (const std::string& line : WrapToWidth(sentence, kTerminalWidth, width)) {
    AppendLine(out, line);
  }
}

std::string Heading(const Sheet& sheet, const std::string& reprint, const PageLocale& locale) {
  const std::string seed = std::to_string(sheet.seed);
  std::string out;
  // TRANSLATORS: First line of a sheet in a terminal.
  AppendLine(out, locale.Tr("Level {1} worksheet, seed {2}", {locale.Count(sheet.level), seed}));
  // TRANSLATORS: In a terminal, before the command that prints the sheet again.
  if (!reprint.empty()) AppendLine(out, locale.Tr("Reprint:") + " " + reprint);
  return out;
}

void AddChainColumns(std::string& out, const Sheet& sheet, const PageLocale& locale) {
  const auto chains = ChainTermTexts(sheet);
  if (chains.empty()) return;
  const int count = static_cast<int>(chains.size());

  std::vector<std::vector<std::string>> columns;
  int width = static_cast<int>(std::to_string(count).size());
  int rows_of_terms = 0;
  for (const auto& texts : chains) {
    int column_width = 0;
    columns.push_back(PointAlignedTexts(texts, PlaceColumn(texts), locale, column_width));
    width = std::max(width, column_width);
    rows_of_terms = std::max(rows_of_terms, static_cast<int>(texts.size()));
  }

  // As few rows of columns as fit the terminal, with the columns spread evenly.
  int per_row = count;
  for (int rows = 1; rows <= count; ++rows) {
    per_row = (count + rows - 1) / rows;
    if (kTerminalIndent + per_row * width + (per_row - 1) * kColumnGap <= kTerminalWidth) break;
  }

  AppendLine(out, locale.Tr(kChainSectionTitle));
  AppendWrapped(out, locale.Tr(kChainInstruction));
  for (int first = 0; first < count; first += per_row) {
    const int last = std::min(count, first + per_row);
    const auto add_row = [&](auto cell) {
      std::string line = Blanks(kTerminalIndent);
      for (int c = first; c < last; ++c) line += (c > first ? Blanks(kColumnGap) : "") + cell(c);
      AppendLine(out, line);
    };
    AppendLine(out, "");
    add_row([&](int c) { return RightAligned(locale.Count(c + 1), width); });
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
std::vector<std::string> RightAlignedTexts(const std::vector<std::string_view>& texts,
                                           const PageLocale& locale) {
  std::vector<std::string> aligned;
  int width = 0;
  for (std::string_view text : texts) {
    aligned.push_back(locale.Number(text));
    width = std::max(width, DisplayWidth(aligned.back()));
  }
  for (std::string& text : aligned) text = RightAligned(text, width);
  return aligned;
}

// One question per line: "  1.   793 x   4 = ________".
void AddOperationLines(std::string& out, std::string_view title, std::string_view sign,
                       const OperationTexts& texts, const PageLocale& locale) {
  if (texts.lefts.empty()) return;
  const std::vector<std::string> left = RightAlignedTexts(texts.lefts, locale);
  const std::vector<std::string> right = RightAlignedTexts(texts.rights, locale);
  int answer_width = 8;
  for (std::string_view answer : texts.answers) {
    answer_width = std::max(answer_width, static_cast<int>(answer.size()) + 2);
  }
  const int index_width = static_cast<int>(std::to_string(texts.lefts.size()).size());
  AppendLine(out, "");
  AppendLine(out, locale.Tr(title));
  AppendLine(out, "");
  for (size_t i = 0; i < texts.lefts.size(); ++i) {
    AppendLine(out, Blanks(kTerminalIndent) + RightAligned(locale.Count(i + 1), index_width) +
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

std::string FormatTerminalSheet(const Sheet& sheet, const std::string& reprint,
                                const PageLocale& locale) {
  std::string out = Heading(sheet, reprint, locale);
  const auto labelled = [&locale](std::string_view label) {
    // TRANSLATORS: A label {1} followed by its colon, before a line to write on.
    return locale.Tr("{1}:", {locale.Tr(label)});
  };
  AppendLine(out, labelled(Label("Name")) + " ______________________   " + labelled(Label("Date")) +
                      " ____________");
  AppendLine(out, "");
  AddChainColumns(out, sheet, locale);
  if (HasRoundedAnswer(sheet)) {
    AppendLine(out, "");
    AppendWrapped(out, RoundingInstruction(locale));
  }
  AddOperationLines(out, kProductSectionTitle, "x", ProductTexts(sheet), locale);
  AddOperationLines(out, kQuotientSectionTitle, "/", QuotientTexts(sheet), locale);
  return out;
}

}  // namespace tovak::page
