// The command line of the tool, parsed by hand so that every message is ours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "locale/number_symbols.h"
#include "page_options.h"

namespace tovak::cli {

enum class Format { kTerminal, kText, kJson, kHtml, kPdf };

using page::KeyMode;
using page::Paper;

// The most sheets one run makes: a typo of a few extra digits in --count
// must not fill a disk.
inline constexpr int kMaxCount = 10000;

// The most levels one LEVEL list names.
inline constexpr int kMaxLevels = 10;

// The most threads --jobs asks for.
inline constexpr int kMaxJobs = 1024;

struct Options {
  // The levels of the set, in the order given ("7,8,9"); `count` sheets of
  // each, the first level's sheets first.
  std::vector<int> levels;
  // --classes FILE: a class list (class_list.h) instead of LEVEL, --count
  // and --title; read into `classes` before the run.
  std::optional<std::string> classes_file;
  std::vector<page::ClassSheets> classes;
  std::optional<uint32_t> seed;  // absent (or given as 0): a random seed
  Format format = Format::kTerminal;
  bool format_given = false;          // --format on the command line
  int count = 1;                      // sheets of each level
  std::optional<std::string> output;  // -o FILE; absent (or "-"): standard output
  bool force = false;
  KeyMode key = KeyMode::kAfter;
  std::optional<Paper> paper;  // --paper; the PDF is A4 without it
  std::optional<std::string> title;
  std::optional<int> jobs;  // threads making sheets; absent: one per processor
  // The language of the printed pages: a code of the page library's
  // languages (--lang); empty: the environment's (environment_language.h).
  std::string lang;
  page::Digits digits = page::Digits::kLanguage;  // --digits
  bool lang_given = false;                        // --lang or --digits
  // --date: "2026-12-24" as given; --date alone asks for today's date, which
  // the run fills in here.
  std::optional<std::string> date;
  bool date_today = false;
  // Not from the command line: the date a PDF is stamped with (source_date.h).
  std::optional<std::string> creation_date;

  // Sheets in the whole run.
  int total() const;
  // The run's classes: those of --classes (or a host's own), else one per
  // level, each of `count` sheets under --title.
  std::vector<page::ClassSheets> Classes() const;
};

enum class Action { kRun, kHelp, kVersion, kUsageError };

struct ParsedCommandLine {
  Action action = Action::kRun;
  Options options;
  std::string error;  // for kUsageError: one line, without "tovak: " or newline
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Values as the command line gives them; nullopt when malformed or out of range.
// A level is a whole number 1 to 10; a seed any 32-bit integer, signed
// (-2147483648 up) or unsigned (up to 4294967295), taken as unsigned 32-bit the
// way the library takes it; a count a whole number 1 to kMaxCount.
std::optional<int> ParseLevel(const std::string& text);
std::optional<uint32_t> ParseSeed(const std::string& text);
std::optional<int> ParseCount(const std::string& text);
// A number of threads, 1 to kMaxJobs.
std::optional<int> ParseJobs(const std::string& text);
std::optional<Format> ParseFormat(const std::string& text);
// "3" or "7,8,9": levels separated by commas, at most kMaxLevels.
std::optional<std::vector<int>> ParseLevels(const std::string& text);
std::optional<KeyMode> ParseKeyMode(const std::string& text);
std::optional<Paper> ParsePaper(const std::string& text);
std::optional<page::Digits> ParseDigitsOption(const std::string& text);
// A day written YYYY-MM-DD, checked against the calendar ("2027-02-29" is not).
std::optional<std::string> ParseDate(const std::string& text);
// The format a file name's extension names (.pdf, .html, .htm, .json, .txt).
std::optional<Format> FormatOfFileName(const std::string& path);
// The option's own word for a format ("pdf").
const char* FormatName(Format format);

}  // namespace tovak::cli
