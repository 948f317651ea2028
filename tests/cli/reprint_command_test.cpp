// The reprint line: a command a shell runs as printed, repeating what
// changes the page and naming a file to write.
#include "output/reprint_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/seeds.h"
#include "title_text.h"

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
      {{Format::kPdf, {}, {}, "sheet.pdf", {}},
       3,
       1037,
       "tovak 3 --seed 1037 -o sheet-seed1037.pdf"},
      {{Format::kPdf, Paper::kLetter, "Class 3B, week 12", "week.pdf", {}},
       1,
       5,
       "tovak 1 --seed 5 --paper letter --title 'Class 3B, week 12' -o week-seed5.pdf"},
      {{Format::kPdf, Paper::kA4, "3B", "out/week.pdf", {}},
       9,
       4294967295u,
       "tovak 9 --seed 4294967295 --paper a4 --title 3B -o out/week-seed4294967295.pdf"},
      // Standard output: a file named after the sheet.
      {{Format::kPdf, {}, {}, {}, {}}, 7, 12, "tovak 7 --seed 12 -o level7-seed12.pdf"},
      {{Format::kHtml, {}, {}, {}, {}}, 7, 12, "tovak 7 --seed 12 -o level7-seed12.html"},
      // A name whose extension does not say the format.
      {{Format::kPdf, {}, {}, "sheet", {}}, 2, 8, "tovak 2 --seed 8 --format pdf -o sheet-seed8"},
      {{Format::kHtml, {}, {}, "-x.html", {}}, 2, 8, "tovak 2 --seed 8 -o ./-x-seed8.html"},
      {{Format::kPdf, {}, {}, "it's here.pdf", {}},
       2,
       8,
       "tovak 2 --seed 8 -o 'it'\\''s here-seed8.pdf'"},
      // The reprint of a reprint keeps its name; a dot in a folder is no extension.
      {{Format::kPdf, {}, {}, "week-seed8.pdf", {}}, 2, 8, "tovak 2 --seed 8 -o week-seed8.pdf"},
      {{Format::kPdf, {}, {}, "out.d/week", {}},
       2,
       8,
       "tovak 2 --seed 8 --format pdf -o out.d/week-seed8"},
      // A dated sheet is reprinted with its date.
      {{Format::kPdf, {}, "3B", "week.pdf", "2026-12-24"},
       3,
       9,
       "tovak 3 --seed 9 --date 2026-12-24 --title 3B -o week-seed9.pdf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReprintCommand(c.options, c.level, c.seed), c.command);
  }
}

// The run's file name and the reprint's are split at the same dot: a name
// whose extension named the run's format names it for the reprint too.
TEST(ReprintCommand, TheReprintsFileKeepsTheExtensionThatNamedTheFormat) {
  struct Case {
    const char* output;
    const char* reprint_file;
  };
  const Case cases[] = {
      {"week.pdf", "week-seed5.pdf"},
      {"week.v2.HTML", "week.v2-seed5.HTML"},
      {"a.b/week.htm", "a.b/week-seed5.htm"},
      {"out/.pdf", "out/-seed5.pdf"},
      {".html", "./-seed5.html"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine({"3", "--seed", "5", "-o", c.output});
    ASSERT_EQ(parsed.action, Action::kRun) << c.output;
    const std::string command = ReprintCommand(ReprintOptionsOf(parsed.options), 3, 5);
    EXPECT_EQ(command, std::string("tovak 3 --seed 5 -o ") + c.reprint_file) << c.output;
    EXPECT_EQ(FormatOfFileName(c.reprint_file), parsed.options.format) << c.output;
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

// Each word as bash reads it back: `printf '%s\0'` over the quoted words.
std::vector<std::string> ReadByBash(const std::vector<std::string>& words) {
  std::string script = "printf '%s\\0'";
  for (const std::string& word : words) {
    script += ' ';
    script += ShellWord(word);
  }
  const std::string path = ::testing::TempDir() + "shell_words.sh";
  {
    std::ofstream file(path, std::ios::binary);
    file << script;
  }
  std::vector<std::string> read;
  FILE* bash = popen(("bash " + path).c_str(), "r");
  if (bash == nullptr) return read;
  std::string word;
  for (int c = std::fgetc(bash); c != EOF; c = std::fgetc(bash)) {
    if (c == 0) {
      read.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(c);
    }
  }
  pclose(bash);
  return read;
}

bool PrintsAsItself(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = page::PlainCharacterLength(std::string_view(text).substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

TEST(ReprintCommand, NamesThatDoNotPrintAsThemselvesAreEscapedAndReadBackTheSame) {
  EXPECT_EQ(ShellWord("caf\xe9.pdf"), "$'caf\\xe9.pdf'");
  EXPECT_EQ(ShellWord("a\xe2\x80\xae"
                      "b's\\.pdf"),
            "$'a\\xe2\\x80\\xaeb\\'s\\\\.pdf'");
  EXPECT_EQ(ReprintCommand({Format::kPdf, {}, {}, "caf\xe9.pdf", {}}, 3, 1),
            "tovak 3 --seed 1 -o $'caf\\xe9-seed1.pdf'");
  // Every byte but NUL, alone and between letters and hex digits; the
  // invalid and invisible forms of the title rule; random byte strings.
  std::vector<std::string> words;
  for (int byte = 1; byte < 256; ++byte) {
    // Appended: GCC 12 warns falsely (-Wrestrict) on "a" + std::string.
    std::string between = "a";
    between += static_cast<char>(byte);
    between += "ff'\\";
    words.emplace_back(1, static_cast<char>(byte));
    words.push_back(between);
  }
  for (const char* word : {"\xc0\x80", "\xed\xa0\x80x", "\xef\xbf\xbf", "\xe2\x80\x8b",
                           "\xe2\x80\xa8", "\xc2\x85", "-\xe9", "\xf4\x90\x80\x80"}) {
    words.emplace_back(word);
  }
  std::mt19937 random(22);
  for (int i = 0; i < 300; ++i) {
    std::string word;
    const int length = static_cast<int>(random() % 12) + 1;
    for (int j = 0; j < length; ++j) word += static_cast<char>(random() % 255 + 1);
    words.push_back(word);
  }
  const std::vector<std::string> read = ReadByBash(words);
  ASSERT_EQ(read.size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(read[i], words[i]) << ShellWord(words[i]);
    EXPECT_TRUE(PrintsAsItself(ShellWord(words[i]))) << ShellWord(words[i]);
  }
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
