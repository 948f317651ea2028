// The command line of the tool, parsed by hand so that every message is ours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovak::cli {

enum class Format { kTerminal, kText, kJson, kHtml };

// The most sheets one run makes: a typo of a few extra digits in --count
// must not fill a disk.
inline constexpr int kMaxCount = 10000;

struct Options {
  int level = 0;
  std::optional<uint32_t> seed;  // absent (or given as 0): a clock seed
  Format format = Format::kTerminal;
  int count = 1;
  std::optional<std::string> output;  // -o FILE; absent: standard output
  bool force = false;
  bool key = true;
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
std::optional<Format> ParseFormat(const std::string& text);

}  // namespace tovak::cli
