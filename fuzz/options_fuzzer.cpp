// Fuzz target over the tool's command-line parser, in process. The input is
// the argument list, arguments separated by NUL bytes. Whatever it holds,
// the parser must answer with one action: a run whose options are all in
// range and read back the same from their canonical spelling, or a usage
// error with a message.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "options.h"

namespace {

using namespace tovak::cli;

[[noreturn]] void Fail(const std::string& fault) {
  std::fprintf(stderr, "%s\n", fault.c_str());
  std::abort();
}

const char* KeyName(KeyMode key) {
  switch (key) {
    case KeyMode::kNone:
      return "none";
    case KeyMode::kOnly:
      return "only";
    case KeyMode::kAfter:
      break;
  }
  return "after";
}

void CheckRun(const Options& o) {
  // A class list names the levels, counts and titles itself, read later.
  const bool class_list = o.classes_file.has_value();
  if (class_list ? !o.levels.empty() || o.count != 1 || o.title
                 : o.levels.empty() || o.levels.size() > static_cast<size_t>(kMaxLevels)) {
    Fail("levels " + std::to_string(o.levels.size()));
  }
  if (class_list && o.classes_file->empty()) Fail("empty class list name");
  std::string levels;
  for (int level : o.levels) {
    if (level < 1 || level > 10) Fail("level " + std::to_string(level));
    // Appended piece by piece: GCC 12 warns (-Wrestrict, falsely) about the
    // inlined `const char* + std::string` in optimised builds.
    if (!levels.empty()) levels += ',';
    levels += std::to_string(level);
  }
  if (o.count < 1 || o.count > kMaxCount) Fail("count " + std::to_string(o.count));
  if (o.total() > kMaxCount) Fail("total " + std::to_string(o.total()));
  if (o.seed && *o.seed == 0) Fail("seed 0 kept instead of the clock");
  if (o.output && o.output->empty()) Fail("empty output name");

  // Values inline, so that no value can be taken for an option of its own.
  std::vector<std::string> canonical = {std::string("--format=") + FormatName(o.format),
                                        std::string("--key=") + KeyName(o.key)};
  if (class_list) {
    canonical.push_back("--classes=" + *o.classes_file);
  } else {
    canonical.push_back(levels);
    canonical.push_back("--count=" + std::to_string(o.count));
  }
  if (o.date) canonical.push_back("--date=" + *o.date);
  if (o.date_today) canonical.emplace_back("--date");
  if (o.seed) canonical.push_back("--seed=" + std::to_string(*o.seed));
  if (o.output) canonical.push_back("--output=" + *o.output);
  if (o.force) canonical.emplace_back("--force");
  if (o.paper) canonical.emplace_back(o.paper == Paper::kLetter ? "--paper=letter" : "--paper=a4");
  if (o.title) canonical.push_back("--title=" + *o.title);
  if (!o.lang.empty()) canonical.push_back("--lang=" + o.lang);
  if (o.digits != tovak::page::Digits::kLanguage) {
    canonical.emplace_back(o.digits == tovak::page::Digits::kLatin ? "--digits=latin"
                                                                   : "--digits=native");
  }
  const ParsedCommandLine again = ParseCommandLine(canonical);
  if (again.action != Action::kRun) Fail("canonical spelling refused: " + again.error);
  const Options& a = again.options;
  if (a.levels != o.levels || a.count != o.count || a.format != o.format || a.seed != o.seed ||
      a.output != o.output || a.force != o.force || a.key != o.key || a.paper != o.paper ||
      a.title != o.title || a.lang != o.lang || a.digits != o.digits ||
      a.classes_file != o.classes_file || a.date != o.date || a.date_today != o.date_today) {
    Fail("canonical spelling reads back differently");
  }
}

// A value each number parser accepts reads back the same from its decimal
// spelling.
void CheckNumbers(const std::string& word) {
  if (const auto level = ParseLevel(word)) {
    if (*level < 1 || *level > 10 || ParseLevel(std::to_string(*level)) != level) {
      Fail("level '" + word + "'");
    }
  }
  if (const auto count = ParseCount(word)) {
    if (*count < 1 || *count > kMaxCount || ParseCount(std::to_string(*count)) != count) {
      Fail("count '" + word + "'");
    }
  }
  if (const auto seed = ParseSeed(word)) {
    if (ParseSeed(std::to_string(*seed)) != seed) Fail("seed '" + word + "'");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments;
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  if (size > 0) arguments.push_back(word);

  for (const std::string& argument : arguments) CheckNumbers(argument);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  switch (parsed.action) {
    case Action::kRun:
      if (!parsed.error.empty()) Fail("a run with an error: " + parsed.error);
      CheckRun(parsed.options);
      break;
    case Action::kUsageError:
      if (parsed.error.empty()) Fail("a usage error without a message");
      break;
    default:
      break;
  }
  return 0;
}
