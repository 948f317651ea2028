// The reprint line: a command a shell runs as printed, repeating what
// changes the page and naming a file to write.
#include "output/reprint_command.h"

#include <gtest/gtest.h>

#include "pipeline/seeds.h"

namespace tovak::cli {
namespace {

TEST(ReprintCommand, RepeatsWhatChangesThePageAndWritesAFile) {
  struct Case {
    ReprintOptions options;
    int level;
    uint32_t seed;
    const char* command;
  };
  const Case cases[] = {
      {{Format::kPdf, {}, {}, "sheet.pdf"}, 3, 1037, "tovak 3 --seed 1037 -o sheet-seed1037.pdf"},
      {{Format::kPdf, Paper::kLetter, "Class 3B, week 12", "week.pdf"}, 1, 5,
       "tovak 1 --seed 5 --paper letter --title 'Class 3B, week 12' -o week-seed5.pdf"},
      {{Format::kPdf, Paper::kA4, "3B", "out/week.pdf"}, 9, 4294967295u,
       "tovak 9 --seed 4294967295 --paper a4 --title 3B -o out/week-seed4294967295.pdf"},
      // Standard output: a file named after the sheet.
      {{Format::kPdf, {}, {}, {}}, 7, 12, "tovak 7 --seed 12 -o level7-seed12.pdf"},
      {{Format::kHtml, {}, {}, {}}, 7, 12, "tovak 7 --seed 12 -o level7-seed12.html"},
      // A name whose extension does not say the format.
      {{Format::kPdf, {}, {}, "sheet"}, 2, 8, "tovak 2 --seed 8 --format pdf -o sheet-seed8"},
      {{Format::kHtml, {}, {}, "-x.html"}, 2, 8, "tovak 2 --seed 8 -o ./-x-seed8.html"},
      {{Format::kPdf, {}, {}, "it's here.pdf"}, 2, 8, "tovak 2 --seed 8 -o 'it'\\''s here-seed8.pdf'"},
      // The reprint of a reprint keeps its name; a dot in a folder is no extension.
      {{Format::kPdf, {}, {}, "week-seed8.pdf"}, 2, 8, "tovak 2 --seed 8 -o week-seed8.pdf"},
      {{Format::kPdf, {}, {}, "out.d/week"}, 2, 8, "tovak 2 --seed 8 --format pdf -o out.d/week-seed8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReprintCommand(c.options, c.level, c.seed), c.command);
  }
}

TEST(ReprintCommand, ShellWordsQuoteEverythingAShellReads) {
  EXPECT_EQ(ShellWord("week-12_v2.pdf"), "week-12_v2.pdf");
  EXPECT_EQ(ShellWord(""), "''");
  EXPECT_EQ(ShellWord("-x"), "'-x'");
  for (const char* special : {"a b", "$HOME", "`ls`", "a;b", "a|b", "a&b", "*", "?", "~x", "a\"b",
                              "(x)", "x>y", "!x", "caf\xc3\xa9", "#x", "a\\b"}) {
    std::string quoted = "'";  // appended: GCC 12 warns falsely on "'" + std::string
    quoted += special;
    quoted += '\'';
    EXPECT_EQ(ShellWord(special), quoted) << special;
  }
  EXPECT_EQ(ShellWord("3B's"), "'3B'\\''s'");
}

TEST(Seeds, RandomSeedsAreNonZeroAndVary) {
  // Two equal draws in a row happen once in four billion.
  const uint32_t a = RandomSeed();
  const uint32_t b = RandomSeed();
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace tovak::cli
