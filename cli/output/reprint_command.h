// The command printed on every sheet that prints that page again: the
// level, the seed, the options that change the page (--paper, --title) and
// the output file, so that typed as printed it writes a file instead of
// filling the terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "options.h"

namespace tovak::cli {

// What of a run's command line the reprint of one of its pages repeats.
struct ReprintOptions {
  Format format = Format::kPdf;
  std::optional<Paper> paper;
  std::optional<std::string> title;
  std::optional<std::string> output;  // absent: the run wrote to standard output
  std::optional<std::string> date;    // the day printed on the sheets
  std::string lang{};                 // the pages' language; repeated unless English
  page::Digits digits = page::Digits::kLanguage;
};

ReprintOptions ReprintOptionsOf(const Options& options);

// "tovak 3 --seed 1037 -o sheet-seed1037.pdf": the run's file name with the
// seed added, so the reprint never writes over the set. A run that wrote to
// standard output is reprinted into a file named after the level and seed.
std::string ReprintCommand(const ReprintOptions& options, int level, uint32_t seed);

// "tovak 3 --seed 1037": the terminal's sheet again, on the terminal, in
// its language (the options' other words are for printed pages).
std::string TerminalReprintCommand(int level, uint32_t seed, const ReprintOptions& options = {});

// The command that prints the keys of a whole run alone, for the teacher:
// the run's levels, count, paper and title, its first seed and --key only,
// into the run's file name with "-key" added ("week-key.pdf").
std::string KeysCommand(const Options& options, uint32_t first_seed);

// `word` as one word for a shell: unchanged when it holds only characters no
// shell treats specially, else in single quotes; a word with bytes or
// characters that do not print as themselves (a file name that is not UTF-8,
// a control) in bash's $'...' with those bytes as \xHH, which bash, zsh and
// ksh read back as the same bytes.
std::string ShellWord(const std::string& word);

}  // namespace tovak::cli
