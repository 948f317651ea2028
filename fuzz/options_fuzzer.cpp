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

std::optional<std::string> FormatName(Format format) {
  switch (format) {
    case Format::kTerminal: return "terminal";
    case Format::kText: return "text";
    case Format::kJson: return "json";
    case Format::kHtml: return "html";
    default: return std::nullopt;
  }
}

void CheckRun(const Options& o) {
  if (o.level < 1 || o.level > 10) Fail("level " + std::to_string(o.level));
  if (o.count < 1 || o.count > kMaxCount) Fail("count " + std::to_string(o.count));
  if (o.seed && *o.seed == 0) Fail("seed 0 kept instead of the clock");
  if (o.output && o.output->empty()) Fail("empty output name");

  const auto format = FormatName(o.format);
  if (!format) return;
  // Values inline, so that no value can be taken for an option of its own.
  std::vector<std::string> canonical = {std::to_string(o.level),
                                        "--count=" + std::to_string(o.count),
                                        "--format=" + *format};
  if (o.seed) canonical.push_back("--seed=" + std::to_string(*o.seed));
  if (o.output) canonical.push_back("--output=" + *o.output);
  if (o.force) canonical.emplace_back("--force");
  if (!o.key) canonical.emplace_back("--no-key");
  const ParsedCommandLine again = ParseCommandLine(canonical);
  if (again.action != Action::kRun) Fail("canonical spelling refused: " + again.error);
  const Options& a = again.options;
  if (a.level != o.level || a.count != o.count || a.format != o.format || a.seed != o.seed ||
      a.output != o.output || a.force != o.force || a.key != o.key) {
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
