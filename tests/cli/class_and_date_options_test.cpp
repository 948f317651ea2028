// The options a school uses for a week's printing: --classes FILE with its
// class list, and --date with or without a day.
#include <gtest/gtest.h>

#include "class_list.h"
#include "options.h"

namespace tovak::cli {
namespace {

// The rows also cover what the reader must tolerate: a comment, an empty row, a CRLF ending, and
// spaces around any field, none of which may reach a title or a number.
TEST(ClassList, ReadsNameLevelAndSheetsOfEachClass) {
  // In the last row the name itself holds a comma, so the level and the sheets are the last two
  // fields and everything before them is the name: "Art club, Tuesdays", 10, 2.
  const ClassList list = ParseClassList(
      "# name, level, sheets\n"
      "3B, 3, 30\r\n"
      "\n"
      "  Mrs. Ito's 5A, 5 ,28  \n"
      "Art club, Tuesdays, 10, 2\n");
  ASSERT_EQ(list.error, "");
  // An ASSERT, because the loop below indexes three classes and would read past the end of a
  // shorter list.
  ASSERT_EQ(list.classes.size(), 3u);
  const page::ClassSheets expected[] = {
      {"3B", 3, 30}, {"Mrs. Ito's 5A", 5, 28}, {"Art club, Tuesdays", 10, 2}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list.classes[i].title, expected[i].title);
    EXPECT_EQ(list.classes[i].level, expected[i].level);
    EXPECT_EQ(list.classes[i].count, expected[i].count);
  }
}

// Rows are counted from 1. 6000 and 5000 sheets are each within range, but their sum of 11000
// passes 10000 at the second row, so that row is blamed. A list without classes has no row to
// blame, and its message names none.
TEST(ClassList, RefusesWithTheLineAtFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"3B, 3, 30\n3C 3 30\n",
       "class list line 2: expected name, level, sheets (as in 3B, 3, 30), not '3C 3 30'"},
      {", 3, 30\n", "class list line 1: the class has no name"},
      {"3B, 11, 30\n", "class list line 1: level must be a whole number from 1 to 10, not '11'"},
      {"3B, 3, 0\n", "class list line 1: sheets must be a whole number from 1 to 10000, not '0'"},
      {"3B, 3, 6000\n3C, 3, 5000\n", "class list line 2: a run makes at most 10000 sheets"},
      {"# nothing yet\n\n", "the class list names no class"},
      // A class's name is its sheets' title: the title rule holds.
      {"3B, 3, 2\ncaf\xe9, 3, 2\n",
       "class list line 2: a title must be UTF-8 text, and byte 0xe9 (byte 4 of the title) is not"},
      {"3B \xe2\x80\xae, 3, 2\n",
       "class list line 1: a title cannot hold U+202E (a bidirectional control)"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(ParseClassList(text).error, error) << text;
  // The message ends with the system's own reason, so this check needs a path that does not exist.
  EXPECT_EQ(ReadClassList("/nonexistent/classes.txt").error,
            "cannot read the class list '/nonexistent/classes.txt': No such file or directory");
}

TEST(CommandLine, ClassesComeInsteadOfLevelCountAndTitle) {
  const auto parsed = ParseCommandLine({"--classes", "week.txt", "-o", "week.pdf"});
  ASSERT_EQ(parsed.action, Action::kRun) << parsed.error;
  EXPECT_EQ(parsed.options.classes_file, "week.txt");
  // Each element spells out its type because a range-for cannot deduce one from nested braces.
  // Level, count and title are tried one at a time, so each must trigger the refusal alone.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--classes", "week.txt", "3"},
        std::vector<std::string>{"--classes", "week.txt", "--count", "3"},
        std::vector<std::string>{"--classes=week.txt", "--title", "3B"}}) {
    const auto refused = ParseCommandLine(args);
    EXPECT_EQ(refused.action, Action::kUsageError);
    EXPECT_EQ(refused.error,
              "--classes gives each class its level, count and title: "
              "LEVEL, --count and --title go without it");
  }
  // Without --classes a mixed set is one class per level.
  const auto mixed = ParseCommandLine({"3,5", "--count", "4", "--title", "3B", "-o", "x.pdf"});
  ASSERT_EQ(mixed.action, Action::kRun);
  const auto classes = mixed.options.Classes();
  // Guards the index 1 below. Two levels with a count of 4 make two classes of 4 sheets, 8 in
  // total, and both carry the same title.
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(classes[1].title, "3B");
  EXPECT_EQ(classes[1].level, 5);
  EXPECT_EQ(classes[1].count, 4);
  EXPECT_EQ(mixed.options.total(), 8);
}

// The day after --date is optional, so the next word decides: "3" stays the level, while
// "2026-12-4" is taken as a badly written day and refused. The calendar is checked too: 2028 is a
// leap year and has a February 29, 2027 does not.
TEST(CommandLine, DateIsTodayOrADayOfTheCalendar) {
  struct Case {
    std::vector<std::string> args;
    // Stays empty when --date has no day. The parser then only sets date_today, so these cases do
    // not depend on the clock.
    std::optional<std::string> date;
    bool today;
    const char* error;  // nullptr: accepted
  };
  const Case cases[] = {
      {{"3", "--date", "-o", "x.pdf"}, {}, true, nullptr},
      {{"--date", "3", "-o", "x.pdf"}, {}, true, nullptr},  // 3 is the level
      {{"3", "-o", "x.pdf", "--date"}, {}, true, nullptr},
      {{"3", "--date", "2026-12-24", "-o", "x.pdf"}, "2026-12-24", false, nullptr},
      {{"3", "--date=2028-02-29", "-o", "x.pdf"}, "2028-02-29", false, nullptr},
      {{"3", "--date", "2027-02-29", "-o", "x.pdf"},
       {},
       false,
       "date must be a day written YYYY-MM-DD, not '2027-02-29'"},
      {{"3", "--date", "2026-13-01", "-o", "x.pdf"},
       {},
       false,
       "date must be a day written YYYY-MM-DD, not '2026-13-01'"},
      {{"3", "--date=24.12.2026", "-o", "x.pdf"},
       {},
       false,
       "date must be a day written YYYY-MM-DD, not '24.12.2026'"},
      {{"3", "--date", "2026-12-4", "-o", "x.pdf"},
       {},
       false,
       "date must be a day written YYYY-MM-DD, not '2026-12-4'"},
      {{"3", "--date", "--format", "json"},
       {},
       false,
       "--date applies only to the pdf and html formats"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCommandLine(c.args);
    // Every case needs at least three arguments, or this index runs past the end.
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    if (c.error != nullptr) {
      EXPECT_EQ(parsed.action, Action::kUsageError);
      EXPECT_EQ(parsed.error, c.error);
      // A refused case ends here: its date and today fields are placeholders that nothing
      // compares.
      continue;
    }
    ASSERT_EQ(parsed.action, Action::kRun) << parsed.error;
    EXPECT_EQ(parsed.options.date, c.date);
    EXPECT_EQ(parsed.options.date_today, c.today);
  }
}

}  // namespace
}  // namespace tovak::cli
