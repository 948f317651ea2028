// Command lines the tool accepts, and the one-line message for each it refuses.
#include "options.h"

#include <gtest/gtest.h>

#include "pipeline/seeds.h"

namespace tovak::cli {
namespace {

// Values come both after "=" and as the next word, and the level stands between options, so its
// position must not matter.
TEST(CommandLine, AcceptsEveryOptionInBothSpellings) {
  const auto parsed = ParseCommandLine(
      {"--format=html", "4", "--seed", "77", "--count=3", "-o", "out.html", "--force", "--no-key"});
  ASSERT_EQ(parsed.action, Action::kRun) << parsed.error;
  const Options& o = parsed.options;
  EXPECT_EQ(o.levels, std::vector<int>{4});
  EXPECT_EQ(o.seed, 77u);
  EXPECT_EQ(o.format, Format::kHtml);
  EXPECT_EQ(o.count, 3);
  EXPECT_EQ(o.output, "out.html");
  EXPECT_TRUE(o.force);
  EXPECT_EQ(o.key, KeyMode::kNone);

  // With a level alone, seed, output, paper and title stay empty instead of taking a default
  // value, which lets later code tell "not given" from a choice. Format, count and key do have
  // defaults.
  const auto defaults = ParseCommandLine({"10"});
  ASSERT_EQ(defaults.action, Action::kRun);
  EXPECT_EQ(defaults.options.format, Format::kTerminal);
  EXPECT_EQ(defaults.options.count, 1);
  EXPECT_FALSE(defaults.options.seed.has_value());
  EXPECT_FALSE(defaults.options.output.has_value());
  EXPECT_EQ(defaults.options.key, KeyMode::kAfter);
  EXPECT_FALSE(defaults.options.paper.has_value());
  EXPECT_FALSE(defaults.options.title.has_value());

  // After "--" no word is read as an option, but the level is still accepted there.
  const auto long_output = ParseCommandLine({"--output=a.txt", "--", "2"});
  ASSERT_EQ(long_output.action, Action::kRun) << long_output.error;
  EXPECT_EQ(long_output.options.output, "a.txt");
  EXPECT_EQ(long_output.options.levels, std::vector<int>{2});
  EXPECT_EQ(long_output.options.format, Format::kText);  // from the file's extension

  // The extension is matched whatever its case, so "k.PDF" selects pdf. That choice is also what
  // makes --paper and --title acceptable here, since no --format is given.
  const auto printed = ParseCommandLine(
      {"3", "--paper", "letter", "--title=Class 3B, week 12", "--key", "only", "-o", "k.PDF"});
  ASSERT_EQ(printed.action, Action::kRun) << printed.error;
  EXPECT_EQ(printed.options.paper, Paper::kLetter);
  EXPECT_EQ(printed.options.title, "Class 3B, week 12");
  EXPECT_EQ(printed.options.key, KeyMode::kOnly);
  EXPECT_EQ(printed.options.format, Format::kPdf);
}

// The count applies to each level of the list, so three levels with a count of 2 make 6 sheets.
TEST(CommandLine, LevelListsMakeMixedSets) {
  const auto mixed = ParseCommandLine({"7,8,9", "--count", "2"});
  ASSERT_EQ(mixed.action, Action::kRun) << mixed.error;
  EXPECT_EQ(mixed.options.levels, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(mixed.options.total(), 6);
  // Repeated levels are kept, in the order written; a list is not a set.
  EXPECT_EQ(ParseLevels("1,1,10"), (std::vector<int>{1, 1, 10}));
  // The refused forms are empty items, a wrong separator, an item out of range (11), eleven items
  // where ten is the most, and a space after the comma. One bad item refuses the whole list.
  for (const char* bad : {"1,", ",1", "1,,2", "1;2", "1,11", "1,2,3,4,5,6,7,8,9,10,1", "1, 2"}) {
    EXPECT_FALSE(ParseLevels(bad).has_value()) << bad;
  }
}

// Only the last part of the path is searched for an extension: "dir.v2/week.html" is html, but
// "a.pdf/week" has none and falls back to terminal. An explicit --format decides for a name whose
// extension is unknown, and terminal output may go into a .txt file.
TEST(CommandLine, FormatFollowsTheFileNameUnlessGiven) {
  struct Case {
    std::vector<std::string> arguments;
    Format format;
  };
  const Case cases[] = {
      {{"3", "-o", "week.pdf"}, Format::kPdf},
      {{"3", "-o", "dir.v2/week.html"}, Format::kHtml},
      {{"3", "-o", "week.htm"}, Format::kHtml},
      {{"3", "-o", "week.json"}, Format::kJson},
      {{"3", "-o", "week.txt"}, Format::kText},
      {{"3", "-o", "week"}, Format::kTerminal},
      {{"3", "-o", "a.pdf/week"}, Format::kTerminal},
      {{"3", "-o", "week.txt", "--format", "terminal"}, Format::kTerminal},
      {{"3", "-o", "week.out", "--format", "pdf"}, Format::kPdf},
      {{"3", "-o", "-", "--format", "pdf"}, Format::kPdf},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCommandLine(c.arguments);
    ASSERT_EQ(parsed.action, Action::kRun) << parsed.error;
    // The file name is the third argument in every case; a new case must keep that order for this
    // message to name it.
    EXPECT_EQ(parsed.options.format, c.format) << c.arguments[2];
  }
  // "-o -" is standard output.
  EXPECT_FALSE(ParseCommandLine({"3", "-o", "-"}).options.output.has_value());
}

// Help and version are found even after an unknown option or an invalid level, so a mistaken
// command line can still ask for them. After "--" the word "--help" is an ordinary argument, and
// it is refused.
TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
  EXPECT_EQ(ParseCommandLine({"--bogus", "--help"}).action, Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"-h"}).action, Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"99", "--version"}).action, Action::kVersion);
  EXPECT_EQ(ParseCommandLine({"--", "--help"}).action, Action::kUsageError);
}

// Accepted values run from -2147483648 to 4294967295. A negative one becomes the unsigned number
// with the same 32 bits, 2^32 plus the value: -1 gives 4294967295 and -2147483648 gives
// 2147483648.
TEST(CommandLine, SeedsCoverBothSignedAndUnsignedRanges) {
  struct Case {
    const char* text;
    // Empty means the text is refused, which differs from a parsed seed of 0.
    std::optional<uint32_t> seed;
  };
  const Case cases[] = {
      {"5", 5u},
      {"4294967295", 4294967295u},
      {"-1", 4294967295u},
      {"-2147483648", 2147483648u},
      {"007", 7u},
      {"4294967296", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {"5x", std::nullopt},
      {" 5", std::nullopt},
      {"0x10", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  // The quotes in the message make the empty text and the leading space visible when a case fails.
  for (const Case& c : cases) EXPECT_EQ(ParseSeed(c.text), c.seed) << "'" << c.text << "'";
  // Seed 0 asks for a random seed, like no seed at all.
  EXPECT_FALSE(ParseCommandLine({"1", "--seed", "0"}).options.seed.has_value());
}

// Each range is tested at both ends and just outside them, since both ends are included: 1 to 10
// for levels, 1 to 10000 for counts, 1 to 1024 for jobs. Signs, fractions and exponents are
// refused even where the value would fit, as in "+3" or "1e1".
TEST(CommandLine, LevelsAndCountsAreWholeNumbersInRange) {
  EXPECT_EQ(ParseLevel("1"), 1);
  EXPECT_EQ(ParseLevel("10"), 10);
  EXPECT_EQ(ParseLevel("05"), 5);
  for (const char* bad : {"0", "11", "-1", "1.5", "", "ten", "1e1", "+3"}) {
    EXPECT_FALSE(ParseLevel(bad).has_value()) << bad;
  }
  EXPECT_EQ(ParseCount("1"), 1);
  EXPECT_EQ(ParseCount("10000"), 10000);
  for (const char* bad : {"0", "10001", "-2", "3.0", "", "many"}) {
    EXPECT_FALSE(ParseCount(bad).has_value()) << bad;
  }
  EXPECT_EQ(ParseJobs("1"), 1);
  EXPECT_EQ(ParseJobs("1024"), 1024);
  EXPECT_EQ(ParseJobs("008"), 8);
  for (const char* bad : {"0", "1025", "-4", "2.5", "", "all"}) {
    EXPECT_FALSE(ParseJobs(bad).has_value()) << bad;
  }
  EXPECT_EQ(ParseCommandLine({"9", "--jobs", "6"}).options.jobs, 6);
  EXPECT_EQ(ParseCommandLine({"9", "--jobs=2"}).options.jobs, 2);
  // No number of jobs is filled in when none is given, so the choice is left to the code that uses
  // the options.
  EXPECT_FALSE(ParseCommandLine({"9"}).options.jobs.has_value());
}

// One rule for every number: leading zeros never count, the value alone
// decides, however many digits are written (and a value too large for any
// integer type is refused, never wrapped into range).
TEST(CommandLine, NumbersAreJudgedByTheirValueWhateverTheirZeros) {
  // Forty zeros are more digits than any 64-bit number has, so a parser that limits the length of
  // the text instead of its value fails here.
  const std::string zeros(40, '0');
  EXPECT_EQ(ParseLevel("0000000000000000001"), 1);
  EXPECT_EQ(ParseLevel(zeros + "10"), 10);
  // Zeros alone have the value 0, which is below the lowest level, so this is refused for its
  // value and not for its length.
  EXPECT_EQ(ParseLevel(zeros), std::nullopt);
  EXPECT_EQ(ParseSeed(zeros + "4294967295"), 4294967295u);
  EXPECT_EQ(ParseSeed("-" + zeros + "2147483648"), 2147483648u);
  // ParseSeed returns 0 as an ordinary value; turning seed 0 into "no seed given" happens in
  // ParseCommandLine.
  EXPECT_EQ(ParseSeed("-" + zeros), 0u);
  EXPECT_EQ(ParseCount(zeros + "10000"), 10000);
  // 2^64 + 1 and 2^64 + 5 must not come out as 1 and 5.
  for (const char* huge :
       {"18446744073709551617", "18446744073709551621", "99999999999999999999999999999999999999"}) {
    EXPECT_EQ(ParseLevel(huge), std::nullopt) << huge;
    EXPECT_EQ(ParseSeed(huge), std::nullopt) << huge;
    // The size must be checked before the sign is applied: 2^64 + 1 wrapped to 1 and then negated
    // would pass as seed 4294967295.
    EXPECT_EQ(ParseSeed(std::string("-") + huge), std::nullopt) << huge;
    EXPECT_EQ(ParseCount(huge), std::nullopt) << huge;
  }
  // The expected 2 differs from the default count of 1, so a count that was dropped on the way
  // would show.
  EXPECT_EQ(ParseCommandLine({zeros + "7", "--count", zeros + "2"}).options.count, 2);
}

// The messages are compared whole, so any change of wording must be made here too.
TEST(CommandLine, RefusesWithOneClearLine) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  // A word such as "-3" is judged as a level while none has been given, but after a level "-5" is
  // an unknown option. Whether --key, --paper and --title apply depends on the format finally
  // chosen, so "-o k.json" refuses --key without any --format, and --paper alone fails because the
  // default is terminal. The limit on a run counts all levels together: 5 levels of 2001 sheets
  // are 10005, although 2001 is a valid count.
  const Case cases[] = {
      {{}, "missing LEVEL (a whole number from 1 to 10)"},
      {{"--seed", "5"}, "missing LEVEL (a whole number from 1 to 10)"},
      {{"0"},
       "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '0'"},
      {{"11"},
       "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '11'"},
      {{"-3"},
       "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '-3'"},
      {{"abc"},
       "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not 'abc'"},
      {{"2.5"},
       "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '2.5'"},
      {{"1,2,"},
       "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '1,2,'"},
      {{"3", "4"}, "unexpected argument '4'"},
      {{"3", "--seed"}, "option '--seed' needs a value"},
      {{"3", "--seed", "x"}, "seed must be a 32-bit integer, not 'x'"},
      {{"3", "--seed=4294967296"}, "seed must be a 32-bit integer, not '4294967296'"},
      {{"3", "--count", "0"}, "count must be a whole number from 1 to 10000, not '0'"},
      {{"3", "--count=-1"}, "count must be a whole number from 1 to 10000, not '-1'"},
      {{"3", "--count"}, "option '--count' needs a value"},
      {{"3", "--format", "ps"}, "format must be terminal, text, json, html or pdf, not 'ps'"},
      {{"3", "--format"}, "option '--format' needs a value"},
      {{"3", "-o"}, "option '-o' needs a value"},
      {{"3", "--output="}, "output file name is empty"},
      {{"3", "--force=yes"}, "option '--force' takes no value"},
      {{"3", "--colour"}, "unknown option '--colour'"},
      {{"3", "-x"}, "unknown option '-x'"},
      {{"3", "-5"}, "unknown option '-5'"},
      {{"3", "--format", "json", "--no-key"},
       "--key and --no-key apply only to the terminal, html and pdf formats"},
      {{"3", "-o", "k.json", "--key", "only"},
       "--key and --no-key apply only to the terminal, html and pdf formats"},
      {{"3", "--key", "all"}, "key must be after, none or only, not 'all'"},
      {{"3", "--key"}, "option '--key' needs a value"},
      {{"3", "--paper", "a5", "-o", "x.pdf"}, "paper must be a4 or letter, not 'a5'"},
      {{"3", "--paper", "a4"}, "--paper applies only to the pdf and html formats"},
      {{"3", "--title", "x", "--format", "text"},
       "--title applies only to the pdf and html formats"},
      {{"3", "--title", "two\nlines", "-o", "x.pdf"},
       "a title is one line, without U+000A (a line break)"},
      {{"3", "--title", "caf\xe9", "-o", "x.html"},
       "a title must be UTF-8 text, and byte 0xe9 (byte 4 of the title) is not"},
      {{"3", "--title", "3B \xe2\x80\xae", "-o", "x.pdf"},
       "a title cannot hold U+202E (a bidirectional control)"},
      {{"3", "--format", "html", "-o", "x.pdf"}, "--format html contradicts the file name 'x.pdf'"},
      {{"3", "--format", "pdf", "-o", "x.txt"}, "--format pdf contradicts the file name 'x.txt'"},
      {{"1,2,3,4,5", "--count", "2001"}, "a run makes at most 10000 sheets, not 10005"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCommandLine(c.arguments);
    // EXPECT rather than ASSERT, so that one wrong message does not hide the cases after it.
    EXPECT_EQ(parsed.action, Action::kUsageError) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
}

// Seed 0 stands for a random seed and so cannot be given to a sheet. One step after 4294967295
// would wrap to 0, and SeedAt gives 1 instead.
TEST(Seeds, ConsecutiveSeedsSkipZeroOnTheWrap) {
  EXPECT_EQ(SeedAt(5, 1), 6u);
  EXPECT_EQ(SeedAt(4294967295u, 1), 1u);
  EXPECT_EQ(FirstSeed(42u), 42u);
  // With no seed, or with 0, the first seed is not known beforehand, so the test can only require
  // that it is not 0.
  EXPECT_NE(FirstSeed(std::nullopt), 0u);
  EXPECT_NE(FirstSeed(0u), 0u);
}

}  // namespace
}  // namespace tovak::cli
