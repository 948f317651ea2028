/*
 * Builds worksheets and answer keys as plain text, handing on each sheet or key as one piece. Each
 * section is measured over all its questions before it is printed, so its columns fit their
 * longest entry. A section without questions prints nothing, not even its title. Sheets and keys
 * both number each section from 1, which is how an answer is matched to its question.
 */
#include "terminal_format.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "number_column.h"

namespace tovak::cli {
namespace {

constexpr int kIndent = 2;
constexpr int kColumnGap = 3;
constexpr int kKeyEntriesPerLine = 5;

// A negative count gives no blanks; without the clamp, the cast to size_t would ask for a huge
// string. RightAligned relies on this for text wider than its column, which it leaves uncut.
std::string Spaces(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

std::string RightAligned(std::string_view text, int width) {
  return Spaces(width - static_cast<int>(text.size())) + std::string(text);
}

// Terminals show trailing blanks as nothing; leave them out.
void AddLine(std::string& out, std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out += line;
  out += '\n';
}

// Texts of one column placed so that their points line up, each exactly
// `column.width` characters wide.
std::vector<std::string> PlacedTexts(const std::vector<std::string_view>& texts) {
  const NumberColumn column = PlaceColumn(texts);
  std::vector<std::string> placed;
  for (size_t i = 0; i < texts.size(); ++i) {
    const ColumnPlacement& p = column.placements[i];
    placed.push_back(Spaces(p.lead) + std::string(texts[i]) + Spaces(p.trail));
  }
  return placed;
}

std::string Heading(const Sheet& sheet) {
  const std::string level = std::to_string(sheet.record.level);
  const std::string seed = std::to_string(sheet.seed);
  std::string out;
  AddLine(out, "Level " + level + " worksheet, seed " + seed);
  AddLine(out, "Reprint: tovak " + level + " --seed " + seed);
  return out;
}

void AddChains(std::string& out, const Worksheet& record) {
  const auto chains = Chains(record);
  if (chains.empty()) return;
  const int count = static_cast<int>(chains.size());

  std::vector<std::vector<std::string>> columns;
  // Starts at the digits of the highest question number, so that it fits above even one-digit
  // terms: 10 chains need at least 2.
  int width = static_cast<int>(std::to_string(count).size());
  int rows_of_terms = 0;
  for (const ChainQuestion& chain : chains) {
    std::vector<std::string_view> texts;
    for (const auto& term : Terms(chain)) texts.push_back(FieldText(term));
    columns.push_back(PlacedTexts(texts));
    // One width serves all chains. The terms of a chain are already padded to equal length, so
    // right-aligning them later adds the same blanks to each and keeps their points in line.
    width = std::max(width, PlaceColumn(texts).width);
    rows_of_terms = std::max(rows_of_terms, TermCount(chain));
  }

  // As few rows of columns as fit the terminal, with the columns spread evenly.
  int per_row = count;
  // Rounds up: 10 chains of width 5 take 2 + 50 + 27 = 79 characters and stay on one row; width 6
  // would take 89, so they go to two rows of 5, each 2 + 30 + 12 = 44. If nothing fits, the loop
  // ends with one chain per row, which may still be too wide.
  for (int rows = 1; rows <= count; ++rows) {
    per_row = (count + rows - 1) / rows;
    if (kIndent + per_row * width + (per_row - 1) * kColumnGap <= kTerminalWidth) break;
  }

  AddLine(out, "Addition and subtraction");
  for (int first = 0; first < count; first += per_row) {
    const int last = std::min(count, first + per_row);
    // Each cell must come back at the full common width, or the chains to its right would shift.
    const auto add_row = [&](auto cell) {
      std::string line = Spaces(kIndent);
      for (int c = first; c < last; ++c) line += (c > first ? Spaces(kColumnGap) : "") + cell(c);
      AddLine(out, line);
    };
    AddLine(out, "");
    add_row([&](int c) { return RightAligned(std::to_string(c + 1), width); });
    for (int r = 0; r < rows_of_terms; ++r) {
      add_row([&](int c) {
        const auto& column = columns[static_cast<size_t>(c)];
        // A chain with fewer terms than the longest gets blank cells below its last term, which
        // keeps the rules of a row on one line.
        return RightAligned(
            r < static_cast<int>(column.size()) ? column[static_cast<size_t>(r)] : std::string(),
            width);
      });
    }
    add_row([&](int) { return std::string(static_cast<size_t>(width), '-'); });
    AddLine(out, "");  // room for the answer under the rule
  }
}

// One question per line: "  1.   793 x   4 = ________".
void AddRows(std::string& out, std::string_view title, std::string_view sign,
             const std::vector<std::string_view>& lefts,
             const std::vector<std::string_view>& rights,
             const std::vector<std::string_view>& answers) {
  if (lefts.empty()) return;
  // Separate questions: right-aligned, without lining up their points.
  const auto right_aligned = [](const std::vector<std::string_view>& texts) {
    size_t width = 0;
    for (std::string_view text : texts) width = std::max(width, text.size());
    std::vector<std::string> aligned;
    aligned.reserve(texts.size());
    for (std::string_view text : texts)
      aligned.push_back(RightAligned(text, static_cast<int>(width)));
    return aligned;
  };
  const std::vector<std::string> left = right_aligned(lefts);
  const std::vector<std::string> right = right_aligned(rights);
  // The blank is two longer than the longest answer but at least 8: a longest answer of 7
  // characters gives 9, one of 6 or fewer gives 8. Blanks in a section are equal, so none hints at
  // the length of its own answer.
  int answer_width = 8;
  for (std::string_view answer : answers) {
    answer_width = std::max(answer_width, static_cast<int>(answer.size()) + 2);
  }
  const int index_width = static_cast<int>(std::to_string(lefts.size()).size());
  AddLine(out, "");
  AddLine(out, std::string(title));
  AddLine(out, "");
  for (size_t i = 0; i < lefts.size(); ++i) {
    AddLine(out, Spaces(kIndent) + RightAligned(std::to_string(i + 1), index_width) + ".  " +
                     left[i] + " " + std::string(sign) + " " + right[i] + " = " +
                     std::string(static_cast<size_t>(answer_width), '_'));
  }
}

// Numbered answers, a few to a line, each right-aligned to the widest.
void AddKeyEntries(std::string& out, std::string_view title,
                   const std::vector<std::string_view>& answers) {
  if (answers.empty()) return;
  int width = 1;
  for (std::string_view answer : answers) width = std::max(width, static_cast<int>(answer.size()));
  const int index_width = static_cast<int>(std::to_string(answers.size()).size());
  AddLine(out, std::string(title));
  std::string line;
  for (size_t i = 0; i < answers.size(); ++i) {
    line += Spaces(kIndent) + RightAligned(std::to_string(i + 1), index_width) + ". " +
            RightAligned(answers[i], width);
    // Ends the line after every fifth entry and after the last, so a short final group is printed
    // too: 7 answers give lines of 5 and 2.
    if ((i + 1) % kKeyEntriesPerLine == 0 || i + 1 == answers.size()) {
      AddLine(out, line);
      line.clear();
    }
  }
}

}  // namespace

std::string FormatTerminalSheet(const Sheet& sheet) {
  const Worksheet& record = sheet.record;
  std::string out = Heading(sheet);
  AddLine(out, "Name: ______________________   Date: ____________");
  AddLine(out, "");
  AddChains(out, record);

  std::vector<std::string_view> a, b, answers;
  for (const ProductQuestion& q : Products(record)) {
    a.push_back(FieldText(q.multiplicand));
    b.push_back(FieldText(q.multiplier));
    answers.push_back(FieldText(q.product));
  }
  AddRows(out, "Multiplication", "x", a, b, answers);
  // The lists are reused; without clearing, the multiplications would be printed again under the
  // division title.
  a.clear();
  b.clear();
  answers.clear();
  for (const QuotientQuestion& q : Quotients(record)) {
    a.push_back(FieldText(q.dividend));
    b.push_back(FieldText(q.divisor));
    answers.push_back(FieldText(q.quotient));
  }
  AddRows(out, "Division", "/", a, b, answers);
  return out;
}

std::string FormatTerminalKey(const Sheet& sheet) {
  const Worksheet& record = sheet.record;
  std::string out;
  AddLine(out, "Answer key: level " + std::to_string(record.level) + ", seed " +
                   std::to_string(sheet.seed));
  std::vector<std::string_view> answers;
  for (const ChainQuestion& chain : Chains(record)) answers.push_back(FieldText(chain.answer));
  AddKeyEntries(out, "Addition and subtraction", answers);
  answers.clear();
  for (const ProductQuestion& q : Products(record)) answers.push_back(FieldText(q.product));
  AddKeyEntries(out, "Multiplication", answers);
  answers.clear();
  for (const QuotientQuestion& q : Quotients(record)) answers.push_back(FieldText(q.quotient));
  AddKeyEntries(out, "Division", answers);
  return out;
}

// The separator goes between pieces, not before the first or after the last: two sheets with keys
// give sheet, separator, sheet, separator, key, separator, key. What was written before a failure
// stays written.
bool WriteTerminalDocument(std::span<const Sheet> sheets, bool key, const WritePiece& write) {
  const std::string separator = "\n" + std::string(kTerminalWidth, '=') + "\n\n";
  for (size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0 && !write(separator)) return false;
    if (!write(FormatTerminalSheet(sheets[i]))) return false;
  }
  if (!key) return true;
  for (const Sheet& sheet : sheets) {
    if (!write(separator) || !write(FormatTerminalKey(sheet))) return false;
  }
  return true;
}

std::string FormatTerminalDocument(std::span<const Sheet> sheets, bool key) {
  std::string out;
  // This writer cannot refuse a piece, so the result needs no check.
  WriteTerminalDocument(sheets, key, [&](std::string_view piece) {
    out += piece;
    return true;
  });
  return out;
}

}  // namespace tovak::cli
