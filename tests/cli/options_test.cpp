// Command lines the tool accepts, and the one-line message for each it refuses.
#include "options.h"

#include <gtest/gtest.h>

#include "seeds.h"

namespace tovak::cli {
namespace {

TEST(CommandLine, AcceptsEveryOptionInBothSpellings) {
  const auto parsed = ParseCommandLine(
      {"--format=html", "4", "--seed", "77", "--count=3", "-o", "out.html", "--force", "--no-key"});
  ASSERT_EQ(parsed.action, Action::kRun) << parsed.error;
  const Options& o = parsed.options;
  EXPECT_EQ(o.level, 4);
  EXPECT_EQ(o.seed, 77u);
  EXPECT_EQ(o.format, Format::kHtml);
  EXPECT_EQ(o.count, 3);
  EXPECT_EQ(o.output, "out.html");
  EXPECT_TRUE(o.force);
  EXPECT_FALSE(o.key);

  const auto defaults = ParseCommandLine({"10"});
  ASSERT_EQ(defaults.action, Action::kRun);
  EXPECT_EQ(defaults.options.format, Format::kTerminal);
  EXPECT_EQ(defaults.options.count, 1);
  EXPECT_FALSE(defaults.options.seed.has_value());
  EXPECT_FALSE(defaults.options.output.has_value());
  EXPECT_TRUE(defaults.options.key);

  const auto long_output = ParseCommandLine({"--output=a.txt", "--", "2"});
  ASSERT_EQ(long_output.action, Action::kRun) << long_output.error;
  EXPECT_EQ(long_output.options.output, "a.txt");
  EXPECT_EQ(long_output.options.level, 2);
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
  EXPECT_EQ(ParseCommandLine({"--bogus", "--help"}).action, Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"-h"}).action, Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"99", "--version"}).action, Action::kVersion);
  EXPECT_EQ(ParseCommandLine({"--", "--help"}).action, Action::kUsageError);
}

TEST(CommandLine, SeedsCoverBothSignedAndUnsignedRanges) {
  struct Case {
    const char* text;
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
  for (const Case& c : cases) EXPECT_EQ(ParseSeed(c.text), c.seed) << "'" << c.text << "'";
  // Seed 0 asks for a clock seed, like no seed at all.
  EXPECT_FALSE(ParseCommandLine({"1", "--seed", "0"}).options.seed.has_value());
}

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
}

// One rule for every number: leading zeros never count, the value alone
// decides, however many digits are written (and a value too large for any
// integer type is refused, never wrapped into range).
TEST(CommandLine, NumbersAreJudgedByTheirValueWhateverTheirZeros) {
  const std::string zeros(40, '0');
  EXPECT_EQ(ParseLevel("0000000000000000001"), 1);
  EXPECT_EQ(ParseLevel(zeros + "10"), 10);
  EXPECT_EQ(ParseLevel(zeros), std::nullopt);
  EXPECT_EQ(ParseSeed(zeros + "4294967295"), 4294967295u);
  EXPECT_EQ(ParseSeed("-" + zeros + "2147483648"), 2147483648u);
  EXPECT_EQ(ParseSeed("-" + zeros), 0u);
  EXPECT_EQ(ParseCount(zeros + "10000"), 10000);
  // 2^64 + 1 and 2^64 + 5 must not come out as 1 and 5.
  for (const char* huge : {"18446744073709551617", "18446744073709551621",
                           "99999999999999999999999999999999999999"}) {
    EXPECT_EQ(ParseLevel(huge), std::nullopt) << huge;
    EXPECT_EQ(ParseSeed(huge), std::nullopt) << huge;
    EXPECT_EQ(ParseSeed(std::string("-") + huge), std::nullopt) << huge;
    EXPECT_EQ(ParseCount(huge), std::nullopt) << huge;
  }
  EXPECT_EQ(ParseCommandLine({zeros + "7", "--count", zeros + "2"}).options.count, 2);
}

TEST(CommandLine, RefusesWithOneClearLine) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{}, "missing LEVEL (a whole number from 1 to 10)"},
      {{"--seed", "5"}, "missing LEVEL (a whole number from 1 to 10)"},
      {{"0"}, "LEVEL must be a whole number from 1 to 10, not '0'"},
      {{"11"}, "LEVEL must be a whole number from 1 to 10, not '11'"},
      {{"-3"}, "LEVEL must be a whole number from 1 to 10, not '-3'"},
      {{"abc"}, "LEVEL must be a whole number from 1 to 10, not 'abc'"},
      {{"2.5"}, "LEVEL must be a whole number from 1 to 10, not '2.5'"},
      {{"3", "4"}, "unexpected argument '4'"},
      {{"3", "--seed"}, "option '--seed' needs a value"},
      {{"3", "--seed", "x"}, "seed must be a 32-bit integer, not 'x'"},
      {{"3", "--seed=4294967296"}, "seed must be a 32-bit integer, not '4294967296'"},
      {{"3", "--count", "0"}, "count must be a whole number from 1 to 10000, not '0'"},
      {{"3", "--count=-1"}, "count must be a whole number from 1 to 10000, not '-1'"},
      {{"3", "--count"}, "option '--count' needs a value"},
      {{"3", "--format", "pdf"}, "format must be terminal, text, json or html, not 'pdf'"},
      {{"3", "--format"}, "option '--format' needs a value"},
      {{"3", "-o"}, "option '-o' needs a value"},
      {{"3", "--output="}, "output file name is empty"},
      {{"3", "--force=yes"}, "option '--force' takes no value"},
      {{"3", "--colour"}, "unknown option '--colour'"},
      {{"3", "-x"}, "unknown option '-x'"},
      {{"3", "-5"}, "unknown option '-5'"},
      {{"3", "--format", "json", "--no-key"},
       "--no-key applies only to the terminal and html formats"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.action, Action::kUsageError) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(Seeds, ConsecutiveSeedsSkipZeroOnTheWrap) {
  EXPECT_EQ(NextSeed(5), 6u);
  EXPECT_EQ(NextSeed(4294967295u), 1u);
  EXPECT_EQ(FirstSeed(42u), 42u);
  EXPECT_NE(FirstSeed(std::nullopt), 0u);
  EXPECT_NE(FirstSeed(0u), 0u);
}

}  // namespace
}  // namespace tovak::cli
