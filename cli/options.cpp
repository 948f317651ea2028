#include "options.h"

#include <algorithm>
#include <cstdint>

#include "message_quoting.h"

namespace tovak::cli {
namespace {

// Digits only. Leading zeros never count: the value alone decides whether a
// number is in range, however it is written. A value beyond every range the
// tool takes is kept at kBeyondEveryRange instead of overflowing.
constexpr uint64_t kBeyondEveryRange = uint64_t{1} << 40;

std::optional<uint64_t> ParseDigits(const std::string& text) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(value * 10 + static_cast<uint64_t>(c - '0'), kBeyondEveryRange);
  }
  return value;
}

bool LooksLikeNegativeNumber(const std::string& text) {
  return text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

ParsedCommandLine UsageError(std::string message) {
  ParsedCommandLine parsed;
  parsed.action = Action::kUsageError;
  parsed.error = std::move(message);
  return parsed;
}

}  // namespace

std::optional<int> ParseLevel(const std::string& text) {
  const auto value = ParseDigits(text);
  if (!value || *value < 1 || *value > 10) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<uint32_t> ParseSeed(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  const auto magnitude = ParseDigits(negative ? text.substr(1) : text);
  if (!magnitude) return std::nullopt;
  if (negative) {
    if (*magnitude > 2147483648ull) return std::nullopt;
    return static_cast<uint32_t>(0x100000000ull - *magnitude);  // -0 wraps to 0
  }
  if (*magnitude > 0xffffffffull) return std::nullopt;
  return static_cast<uint32_t>(*magnitude);
}

std::optional<int> ParseCount(const std::string& text) {
  const auto value = ParseDigits(text);
  if (!value || *value < 1 || *value > static_cast<uint64_t>(kMaxCount)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<Format> ParseFormat(const std::string& text) {
  if (text == "terminal") return Format::kTerminal;
  if (text == "text") return Format::kText;
  if (text == "json") return Format::kJson;
  if (text == "html") return Format::kHtml;
  return std::nullopt;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  // --help and --version answer whatever else the line holds.
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return {Action::kHelp, {}, {}};
  }
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--version") return {Action::kVersion, {}, {}};
  }

  ParsedCommandLine parsed;
  Options& options = parsed.options;
  bool have_level = false;
  bool options_ended = false;

  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool is_option = !options_ended && argument.size() > 1 && argument[0] == '-' &&
                           !(LooksLikeNegativeNumber(argument) && !have_level);
    if (!options_ended && argument == "--") {
      options_ended = true;
      continue;
    }
    if (!is_option) {
      if (have_level) return UsageError("unexpected argument " + QuotedForMessage(argument));
      const auto level = ParseLevel(argument);
      if (!level) {
        return UsageError("LEVEL must be a whole number from 1 to 10, not " +
                          QuotedForMessage(argument));
      }
      options.level = *level;
      have_level = true;
      continue;
    }

    // Split "--name=value"; a short option takes its value from the next word.
    std::string name = argument;
    std::optional<std::string> inline_value;
    if (argument.rfind("--", 0) == 0) {
      const size_t equals = argument.find('=');
      if (equals != std::string::npos) {
        name = argument.substr(0, equals);
        inline_value = argument.substr(equals + 1);
      }
    }
    const auto take_value = [&]() -> std::optional<std::string> {
      if (inline_value) return inline_value;
      if (i + 1 < arguments.size()) return arguments[++i];
      return std::nullopt;
    };
    const auto flag = [&](bool& target) -> bool {
      if (inline_value) return false;
      target = true;
      return true;
    };

    if (name == "--seed") {
      const auto value = take_value();
      if (!value) return UsageError("option '--seed' needs a value");
      const auto seed = ParseSeed(*value);
      if (!seed)
        return UsageError("seed must be a 32-bit integer, not " + QuotedForMessage(*value));
      options.seed = *seed == 0 ? std::nullopt : std::optional<uint32_t>(*seed);
    } else if (name == "--format") {
      const auto value = take_value();
      if (!value) return UsageError("option '--format' needs a value");
      const auto format = ParseFormat(*value);
      if (!format) {
        return UsageError("format must be terminal, text, json or html, not " +
                          QuotedForMessage(*value));
      }
      options.format = *format;
    } else if (name == "--count") {
      const auto value = take_value();
      if (!value) return UsageError("option '--count' needs a value");
      const auto count = ParseCount(*value);
      if (!count) {
        return UsageError("count must be a whole number from 1 to " + std::to_string(kMaxCount) +
                          ", not " + QuotedForMessage(*value));
      }
      options.count = *count;
    } else if (name == "-o" || name == "--output") {
      const auto value = take_value();
      if (!value) return UsageError("option " + QuotedForMessage(name) + " needs a value");
      if (value->empty()) return UsageError("output file name is empty");
      options.output = *value;
    } else if (name == "--force") {
      if (!flag(options.force)) return UsageError("option '--force' takes no value");
    } else if (name == "--no-key") {
      bool no_key = false;
      if (!flag(no_key)) return UsageError("option '--no-key' takes no value");
      options.key = false;
    } else {
      return UsageError("unknown option " + QuotedForMessage(argument));
    }
  }

  if (!have_level) return UsageError("missing LEVEL (a whole number from 1 to 10)");
  if (!options.key && options.format != Format::kTerminal && options.format != Format::kHtml) {
    return UsageError("--no-key applies only to the terminal and html formats");
  }
  return parsed;
}

}  // namespace tovak::cli
