// The terminal layout read back the way a person reads it: columns found
// from their numbers, terms under them, points lined up, nothing wider than
// the terminal.
#include "formats/terminal_format.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/terminal_key.h"
#include "formats/terminal_lines.h"
#include "formats/terminal_sheet.h"
#include "layout/number_column.h"
#include "made_sheets.h"
#include "record_fixtures.h"
#include "sheet_texts.h"

#ifndef TOVAK_GOLDEN_DIR
#error "TOVAK_GOLDEN_DIR must name the folder of golden sheets"
#endif

namespace tovak::page {
namespace {

std::string FormatTerminalDocument(std::span<const Sheet> sheets, KeyMode key) {
  return testing::FormatMadeSheets<TerminalWriter>(sheets, testing::TestPageOptions(sheets, key));
}

std::string FormatTerminalSheet(const Sheet& sheet) { return page::FormatTerminalSheet(sheet, ""); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text of `line` in the `width` characters that end at column `right`.
std::string Cell(const std::string& line, size_t right, size_t width) {
  std::string padded =
      line + std::string(right + 1 > line.size() ? right + 1 - line.size() : 0, ' ');
  return padded.substr(right + 1 - width, width);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads the chain blocks of a sheet back into columns of texts, checking that
// every block's terms stand right-aligned to a common right edge (the points
// one above the other) under their chain number.
void ExpectChainsReadBack(const std::string& sheet_text, const Worksheet& record) {
  const std::vector<std::string> lines = Lines(sheet_text);
  for (const std::string& line : lines) EXPECT_LE(line.size(), size_t{kTerminalWidth}) << line;

  int chains_found = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A block starts with the row of chain numbers; the rule follows the terms.
    const std::string label_row = lines[i];
    if (Trimmed(label_row).empty() ||
        label_row.find_first_not_of(" 0123456789") != std::string::npos) {
      continue;
    }
    std::istringstream labels(label_row);
    std::vector<std::pair<int, size_t>> columns;  // chain number, right edge
    size_t search = 0;
    for (int number; labels >> number;) {
      const std::string shown = std::to_string(number);
      const size_t at = label_row.find(shown, search);
      columns.emplace_back(number, at + shown.size() - 1);
      search = at + shown.size();
    }
    size_t rule = i + 1;
    while (rule < lines.size() && lines[rule].find("--") == std::string::npos) ++rule;
    ASSERT_LT(rule, lines.size());
    const size_t width = Trimmed(lines[rule]).find(' ') == std::string::npos
                             ? Trimmed(lines[rule]).size()
                             : Trimmed(lines[rule]).find(' ');
    for (const auto& [number, right] : columns) {
      ASSERT_GE(number, 1);
      ASSERT_LE(number, record.chain_count);
      const ChainQuestion& chain = record.chains[number - 1];
      std::vector<std::string_view> expected;
      for (int t = 0; t < chain.term_count; ++t) expected.push_back(chain.terms[t]);
      const NumberColumn placed = PlaceColumn(expected);
      for (size_t t = 0; t < expected.size(); ++t) {
        const std::string cell = Cell(lines[i + 1 + t], right, width);
        // Right edge of the cell minus the room after the text is where the
        // text ends: the same place for every term with as many decimals.
        const size_t end = width - static_cast<size_t>(placed.placements[t].trail);
        EXPECT_EQ(Trimmed(cell.substr(0, end)), std::string(expected[t]))
            << "chain " << number << " term " << t;
        EXPECT_EQ(Trimmed(cell.substr(end)), "") << "chain " << number << " term " << t;
      }
      EXPECT_EQ(Trimmed(Cell(lines[rule], right, width)), std::string(width, '-'));
      ++chains_found;
    }
    i = rule;
  }
  EXPECT_EQ(chains_found, record.chain_count);
}

TEST(TerminalSheet, GoldenSheetsOfEveryLevelReadBackColumnByColumn) {
  for (int level = 1; level <= 10; ++level) {
    const Worksheet record = testing::RecordFromText(testing::ReadTextFile(
        std::string(TOVAK_GOLDEN_DIR) + "/L" + std::to_string(level) + "_S1.txt"));
    SCOPED_TRACE("level " + std::to_string(level));
    ExpectChainsReadBack(FormatTerminalSheet(read_sheet(record, 1)), record);
  }
}

// As on the printed pages: what to do with the chains, and where answers are
// rounded (levels 1 to 4) how, once, before the questions it concerns.
TEST(TerminalSheet, RoundingInstructionStandsAboveRoundedQuestions) {
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Worksheet record = testing::RecordFromText(testing::ReadTextFile(
        std::string(TOVAK_GOLDEN_DIR) + "/L" + std::to_string(level) + "_S1.txt"));
    const std::string text = FormatTerminalSheet(read_sheet(record, 1));
    // What to do with the chains, under their heading, at every level.
    EXPECT_EQ(text.find(std::string(kChainSectionTitle) + "\n" + std::string(kChainInstruction)),
              text.find(kChainSectionTitle));
    const size_t instruction = text.find(kRoundingInstruction);
    if (level > 4) {
      EXPECT_EQ(instruction, std::string::npos);
      continue;
    }
    ASSERT_NE(instruction, std::string::npos) << text;
    EXPECT_EQ(text.find(kRoundingInstruction, instruction + 1), std::string::npos);
    EXPECT_LT(text.find(kChainSectionTitle), instruction);
    EXPECT_LT(instruction, text.find(kProductSectionTitle));
    for (const std::string& line : Lines(text)) EXPECT_LE(line.size(), size_t{kTerminalWidth});
  }
}

TEST(TerminalSheet, WidestRecordWrapsIntoRowsThatFitTheTerminal) {
  const Worksheet record = testing::WidestRecord();
  const std::string text = FormatTerminalSheet(read_sheet(record, 9));
  ExpectChainsReadBack(text, record);
  // Ten columns of nine characters do not fit 80; two rows of five do.
  EXPECT_NE(text.find("    1           2"), std::string::npos) << text;
}

TEST(TerminalSheet, MixedColumnLinesUpThePoints) {
  const Worksheet record = testing::MixedRecord();
  const Sheet sheet = read_sheet(record, 3);
  ExpectChainsReadBack(FormatTerminalSheet(sheet), record);
  const std::vector<std::string> lines = Lines(FormatTerminalSheet(sheet));
  std::vector<size_t> points;
  for (const std::string& line : lines) {
    for (const char* term : {"7.05", "-1,234.56", "0.5"}) {
      const size_t at = line.find(term);
      if (at != std::string::npos && Trimmed(line) == term) points.push_back(line.find('.', at));
    }
    if (Trimmed(line) == "12") points.push_back(line.find("12") + 2);  // where its point would be
  }
  ASSERT_EQ(points.size(), 4u);
  for (size_t p : points) EXPECT_EQ(p, points[0]);
  // Rows: operands lined up too, and the answer left for the pupil.
  bool row_found = false;
  for (const std::string& line : lines) {
    if (line.find("9.15 x 6.31 = ________") != std::string::npos) row_found = true;
    EXPECT_EQ(line.find("57.74"), std::string::npos) << "answer shown on the sheet";
  }
  EXPECT_TRUE(row_found);
}

TEST(TerminalSheet, HeadingCarriesLevelAndSeedAndTheHostsReprintLine) {
  const Sheet sheets[] = {read_sheet(testing::MixedRecord(), 4294967295u)};
  const std::string text = FormatTerminalDocument(sheets, KeyMode::kNone);
  EXPECT_EQ(text.rfind("Level 3 worksheet, seed 4294967295\n"
                       "Reprint: again: level 3, seed 4294967295\nName:",
                       0),
            0u)
      << text;
  EXPECT_EQ(FormatTerminalSheet(sheets[0]).rfind("Level 3 worksheet, seed 4294967295\nName:", 0),
            0u);
}

TEST(TerminalKey, ListsEveryAnswerNumberedAfterAllSheets) {
  const Worksheet first =
      testing::RecordFromText(testing::ReadTextFile(std::string(TOVAK_GOLDEN_DIR) + "/L1_S1.txt"));
  const Sheet sheets[] = {read_sheet(first, 1), read_sheet(testing::MixedRecord(), 2)};
  const std::string document = FormatTerminalDocument(sheets, KeyMode::kAfter);
  const size_t first_key = document.find("Answer key: level 1, seed 1");
  const size_t second_key = document.find("Answer key: level 3, seed 2");
  ASSERT_NE(first_key, std::string::npos);
  ASSERT_NE(second_key, std::string::npos);
  EXPECT_GT(first_key, document.find("Level 3 worksheet, seed 2")) << "keys come after the sheets";
  const std::string key = document.substr(first_key, second_key - first_key);
  for (const ChainQuestion& chain : std::span(first.chains, first.chain_count)) {
    EXPECT_NE(key.find(chain.answer), std::string::npos);
  }
  EXPECT_NE(key.find(" 1.   3,172"), std::string::npos) << key;         // first product, aligned
  EXPECT_NE(key.find(" 9.   46  10.   25"), std::string::npos) << key;  // quotients, aligned
  EXPECT_EQ(FormatTerminalDocument(sheets, KeyMode::kNone).find("Answer key"), std::string::npos);
}

}  // namespace
}  // namespace tovak::page
