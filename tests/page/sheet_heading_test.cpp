// The head and foot of a sheet page: titles on one line or wrapped to two at
// no less than 10 pt (or refused), the reprint command never below 7.4 pt,
// the pupil's lines for name, date, time and score, and the line that tells
// a child what to do with the chains.
#include "layout/sheet_heading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/font_metrics.h"
#include "layout/line_wrap.h"
#include "layout/printed_page.h"
#include "layout/sheet_page_layout.h"
#include "real_sheets.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

// A point is 1/72 inch and an inch 25.4 mm, so 10 pt is about 3.53 mm.
constexpr double kTenPointMm = 10.0 * 25.4 / 72;

// Joins copies of the word with single spaces until the length is reached, then cuts to exactly
// that many bytes, often inside a word: "Class 3B week" at 40 grows to 41 and ends in "wee". The
// word must not be empty, or the loop would not end.
std::string Repeated(std::string_view word, size_t length) {
  std::string text;
  while (text.size() < length) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text.substr(0, length);
}

// Returns the first sheet of the level from the shared list, which lives as long as the test
// program, so the reference stays valid. A test that changes a sheet must copy it first.
const Sheet& Level(int level) {
  for (const Sheet& sheet : testing::RealSheets()) {
    if (sheet.level == level) return sheet;
  }
  throw std::runtime_error("no sheet of level " + std::to_string(level));
}

// The heading's title lines: bold texts above the rule but "Level N".
std::vector<const PrintedText*> TitleLines(const PrintedPage& page) {
  // The pointers lead into page.texts, so the page must outlive the result and stay unchanged.
  std::vector<const PrintedText*> lines;
  for (const PrintedText& t : page.texts) {
    if (t.style == TextStyle::kBold && t.baseline_mm < 10.8 && t.text.rfind("Level ", 0) != 0) {
      lines.push_back(&t);
    }
  }
  return lines;
}

// Each title is first put to TitleFits, and those accepted are then laid out for real, so the
// check and the layout can't disagree unnoticed about what fits.
TEST(SheetHeading, TitlesWrapToTwoLinesAtTenPointOrAreRefused) {
  struct Case {
    std::string title;
    size_t lines;  // 0: refused
  };
  const Case cases[] = {
      {"Class 3B", 1},
      {Repeated("Class 3B week", 40), 2},
      {Repeated("Wednesday", 120), 0},
      {Repeated("Wednesday", 200), 0},
      // No spaces to break at: between characters, never inside one.
      {"\xe6\x9c\xa8\xe6\x9b\x9c\xe6\x97\xa5\xe3\x81\xae\xe3\x82\xaf\xe3\x83\xa9\xe3\x82\xb9"
       "\xe6\x9c\xa8\xe6\x9b\x9c\xe6\x97\xa5\xe3\x81\xae\xe3\x82\xaf\xe3\x83\xa9\xe3\x82\xb9"
       "\xe6\x9c\xa8\xe6\x9b\x9c\xe6\x97\xa5\xe3\x81\xae\xe3\x82\xaf\xe3\x83\xa9\xe3\x82\xb9",
       2},  // 18 CJK characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(TitleFits(c.title, 30), c.lines > 0);
    if (c.lines == 0) continue;
    // The heading also shows the level, and "Level 10" takes more room than "Level 1".
    for (int level : {1, 10}) {
      PageHeading heading;
      heading.title = c.title;
      heading.position = "Sheet 30 of 30";
      // The widest heading: a ten-digit seed.
      Sheet sheet = Level(level);
      // The largest 32-bit seed, set on a copy because the shared sheets are const and serve other
      // tests.
      sheet.seed = 4294967295u;
      const PrintedPage page = LayOutSheetPage(sheet, heading);
      const auto lines = TitleLines(page);
      ASSERT_EQ(lines.size(), c.lines) << "level " << level;
      std::string joined;
      for (const PrintedText* line : lines) {
        EXPECT_GE(line->size_mm, kTenPointMm - 1e-9);
        // Clear of the seed line at the right and of the rule below.
        const double right = line->x_mm + TextWidthEm(line->text, true) * line->size_mm;
        EXPECT_LT(right, kPrintWidthMm - 40.0) << line->text;
        // Allows 0.24 of the type size for strokes below the baseline and keeps 0.25 mm clear of
        // the rule at 10.8 mm. At 10 pt those strokes take about 0.85 mm, so the baseline must lie
        // above roughly 9.7 mm.
        EXPECT_LT(line->baseline_mm + 0.24 * line->size_mm, 10.8 - 0.25);
        // Wrapping drops the space at a break, so it is put back here. A title without spaces is
        // broken between characters, and its pieces join directly. Equality with the title then
        // proves that nothing was lost, repeated or reordered.
        if (!joined.empty() && c.title.find(' ') != std::string::npos) joined += ' ';
        joined += line->text;
      }
      EXPECT_EQ(joined, c.title);
    }
  }
}

TEST(SheetFooter, ReprintCommandsWrapAtLegibleSizeOrAreRefused) {
  // Long options and a ten-digit seed leave the title's length as the main thing that differs
  // between the cases below.
  const std::string base = "tovak 3 --seed 4294967295 --paper letter --title ";
  struct Case {
    std::string command;
    bool fits;
  };
  const Case cases[] = {
      {"tovak 3 --seed 1037 -o week-seed1037.pdf", true},
      {base + "'" + Repeated("Class 3B", 60) + "' -o week-seed4294967295.pdf", true},
      {base + "'" + Repeated("Class 3B", 150) + "' -o week-seed4294967295.pdf", true},
      {base + "'" + Repeated("Class 3B", 400) + "' -o week-seed4294967295.pdf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(ReprintFits(c.command), c.fits);
    if (!c.fits) continue;
    // The page holds nothing but the footer, so its code-style texts are the lines of the command.
    PrintedPage page;
    AddSheetFooter(page, c.command);
    std::string joined;
    for (const PrintedText& t : page.texts) {
      if (t.style != TextStyle::kCode) continue;
      EXPECT_GE(t.size_mm, 2.6 - 1e-9);  // 7.4 pt
      // Takes each character as 0.602 of the type size wide, as in a fixed-width face: at 2.6 mm
      // that is about 1.57 mm, so a line of 100 characters is nearly 157 mm long.
      EXPECT_LE(t.x_mm + 0.602 * static_cast<double>(t.text.size()) * t.size_mm,
                kPrintWidthMm + 1e-9);
      EXPECT_LE(t.baseline_mm, kPrintHeightMm);
      // One space is put back per break. A command broken inside a word would gain a space here
      // and fail the comparison, so this also proves that the lines break only at spaces.
      if (!joined.empty()) joined += ' ';
      joined += t.text;
    }
    EXPECT_EQ(joined, c.command);
  }
}

TEST(SheetHeading, PupilLinesHoldNameDateTimeAndScoreInOneRow) {
  // Without a date the line is a blank to write on, with one it is printed text. The two differ in
  // width, so both must clear their neighbours.
  for (const std::string date : {"", "2026-12-24"}) {
    PageHeading heading;
    heading.date = date;
    const PrintedPage page = LayOutSheetPage(Level(3), heading);
    // Filled in the order the parts should stand from left to right, whatever their order in
    // page.texts, so that the loop below can compare each with its right-hand neighbour.
    std::vector<const PrintedText*> row;
    for (const std::string& start :
         {std::string("Name _"), DateLine(date), std::string(kTimeLine), std::string("Score ")}) {
      for (const PrintedText& t : page.texts) {
        if (t.text.rfind(start, 0) == 0) row.push_back(&t);
      }
    }
    // Fails when a part is missing and also when one is printed twice.
    ASSERT_EQ(row.size(), 4u) << date;
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      EXPECT_DOUBLE_EQ(row[i]->baseline_mm, row[0]->baseline_mm);
      EXPECT_DOUBLE_EQ(row[i]->size_mm, row[0]->size_mm);
      const double end = row[i]->x_mm + TextWidthEm(row[i]->text, false) * row[i]->size_mm;
      // For a right-aligned text x_mm is its right end, so its width is taken off to find where it
      // starts.
      const double next_start =
          row[i + 1]->align == TextAlign::kRight
              ? row[i + 1]->x_mm - TextWidthEm(row[i + 1]->text, false) * row[i + 1]->size_mm
              : row[i + 1]->x_mm;
      EXPECT_LT(end, next_start) << row[i]->text << " runs into " << row[i + 1]->text;
    }
  }
  EXPECT_EQ(DateLine("2026-12-24"), "Date 2026-12-24");
  EXPECT_EQ(DateLine(""), "Date ______________");
}

TEST(SheetChains, EveryLevelTellsWhatToDoAboveTheChains) {
  for (int level = 1; level <= 10; ++level) {
    const PrintedPage page = LayOutSheetPage(Level(level), {});
    const PrintedText* instruction = nullptr;
    // Starts beyond any place on the page. Since y grows downwards, the smallest baseline found is
    // that of the topmost number.
    double first_term = 1e9;
    for (const PrintedText& t : page.texts) {
      if (t.text == kChainInstruction) instruction = &t;
      if (t.style == TextStyle::kNumber) first_term = std::min(first_term, t.baseline_mm);
    }
    // Must be an ASSERT, because the lines after it read through the pointer.
    ASSERT_NE(instruction, nullptr) << "level " << level;
    EXPECT_LT(instruction->baseline_mm, first_term - 5.0) << "level " << level;
    EXPECT_LE(TextWidthEm(instruction->text, false) * instruction->size_mm, kPrintWidthMm);
  }
}

TEST(LineWrap, BreaksAtSpacesAndInsideWordsTooLongForALine) {
  // Measures each byte as one unit, so the room in these cases is simply a count of bytes, and a
  // two-byte character is 2 wide.
  const auto chars = [](std::string_view t) { return static_cast<double>(t.size()); };
  struct Case {
    std::string text;
    double room;
    std::vector<std::string> lines;
  };
  // With room for 8, "one two" takes 7 and adding " three" would make 13, so "three" starts a new
  // line. A word too long for a line also starts on a new one: after "ab" with room for 4,
  // "abcdefgh" is not begun in the space left but cut into "abcd" and "efgh". Text of spaces alone
  // gives no lines.
  const Case cases[] = {
      {"one two three", 20, {"one two three"}},
      {"one two three", 8, {"one two", "three"}},
      {"one  two three", 9, {"one  two", "three"}},  // spaces inside a line kept
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"ab abcdefgh", 4, {"ab", "abcd", "efgh"}},
      {"  ", 4, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapToWidth(c.text, c.room, chars), c.lines) << c.text;
  // A multi-byte character is never cut.
  EXPECT_EQ(WrapToWidth("\xc3\xa9\xc3\xa9", 2, chars),
            (std::vector<std::string>{"\xc3\xa9", "\xc3\xa9"}));
}

}  // namespace
}  // namespace tovak::page
