/*
 * Turns the words of a command line into Options, or into a one-line message saying why it cannot
 * run. ParseCommandLine first looks for a request for help or the version, then ReadArguments
 * takes the words from left to right, and last CheckAcrossOptions judges them together. The last
 * step needs every word read, and it settles the output format before testing which options fit
 * it. The small Parse functions each read one value and return nothing when it does not fit; the
 * message is left to their callers.
 */
#include "options.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "locale/languages.h"
#include "output/message_quoting.h"
#include "output/path_parts.h"
#include "title_text.h"

namespace tovak::cli {
namespace {

// Digits only. Leading zeros never count: the value alone decides whether a
// number is in range, however it is written. A value beyond every range the
// tool takes is kept at kBeyondEveryRange instead of overflowing.
constexpr uint64_t kBeyondEveryRange = uint64_t{1} << 40;

// An empty text, a sign or a space gives nothing, so a caller that allows a minus must take it off
// first. "007" gives 7.
std::optional<uint64_t> ParseDigits(const std::string& text) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capped at each digit, so the sum never passes 2^40 * 10 + 9 and stays well inside 64 bits. A
    // value at the cap stays there whatever digits follow.
    value = std::min(value * 10 + static_cast<uint64_t>(c - '0'), kBeyondEveryRange);
  }
  return value;
}

// A whole number from 1 to `most`.
std::optional<int> ParseWholeNumber(const std::string& text, int most) {
  // The cap is above the largest int, so a number of any length fails the range test here before
  // the cast could cut it down.
  const auto value = ParseDigits(text);
  if (!value || *value < 1 || *value > static_cast<uint64_t>(most)) return std::nullopt;
  return static_cast<int>(*value);
}

// True for "-5", not for "-" or "-o".
bool LooksLikeNegativeNumber(const std::string& text) {
  return text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

// Why a command line cannot be run (one line), or nothing.
using Problem = std::optional<std::string>;

ParsedCommandLine UsageError(std::string message) {
  ParsedCommandLine parsed;
  parsed.action = Action::kUsageError;
  parsed.error = std::move(message);
  return parsed;
}

}  // namespace

std::optional<int> ParseLevel(const std::string& text) { return ParseWholeNumber(text, 10); }

// Signed and unsigned writings of the same 32 bits give the same seed: "-1" and "4294967295" are
// both 4294967295. A lone "-" or a second minus, as in "--5", is refused by ParseDigits.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  const auto magnitude = ParseDigits(negative ? text.substr(1) : text);
  if (!magnitude) return std::nullopt;
  if (negative) {
    // 2^31, the magnitude of the lowest signed 32-bit number; -2147483648 gives 2147483648.
    if (*magnitude > 2147483648ull) return std::nullopt;
    return static_cast<uint32_t>(0x100000000ull - *magnitude);  // -0 wraps to 0
  }
  if (*magnitude > 0xffffffffull) return std::nullopt;
  return static_cast<uint32_t>(*magnitude);
}

std::optional<int> ParseCount(const std::string& text) { return ParseWholeNumber(text, kMaxCount); }

std::optional<int> ParseJobs(const std::string& text) { return ParseWholeNumber(text, kMaxJobs); }

// Compares with FormatName, so the spellings stand in one place, and case counts. A new format is
// accepted only once it is in this list too.
std::optional<Format> ParseFormat(const std::string& text) {
  for (Format format :
       {Format::kTerminal, Format::kText, Format::kJson, Format::kHtml, Format::kPdf}) {
    if (text == FormatName(format)) return format;
  }
  return std::nullopt;
}

const char* FormatName(Format format) {
  switch (format) {
    case Format::kText:
      return "text";
    case Format::kJson:
      return "json";
    case Format::kHtml:
      return "html";
    case Format::kPdf:
      return "pdf";
    case Format::kTerminal:
      break;
  }
  return "terminal";
}

// Splits at the commas: "7,8" reads one character from 0, then from 2 to the end. An empty part,
// as in "7," or "7,,8", fails in ParseLevel and the whole text with it. Repeated levels are kept,
// in the order given.
std::optional<std::vector<int>> ParseLevels(const std::string& text) {
  std::vector<int> levels;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    const auto level =
        ParseLevel(text.substr(from, comma == std::string::npos ? comma : comma - from));
    // Tested before adding, so exactly kMaxLevels levels pass and one more fails.
    if (!level || levels.size() == static_cast<size_t>(kMaxLevels)) return std::nullopt;
    levels.push_back(*level);
    if (comma == std::string::npos) return levels;
    from = comma + 1;
  }
}

std::optional<KeyMode> ParseKeyMode(const std::string& text) {
  if (text == "after") return KeyMode::kAfter;
  if (text == "none") return KeyMode::kNone;
  if (text == "only") return KeyMode::kOnly;
  return std::nullopt;
}

std::optional<Paper> ParsePaper(const std::string& text) {
  if (text == "a4" || text == "A4") return Paper::kA4;
  if (text == "letter" || text == "Letter") return Paper::kLetter;
  return std::nullopt;
}

std::optional<page::Digits> ParseDigitsOption(const std::string& text) {
  if (text == "latin") return page::Digits::kLatin;
  if (text == "native") return page::Digits::kNative;
  return std::nullopt;
}

// Passes a day that exists and returns the text unchanged. "2023-02-29" fails, as February has 28
// days that year; "2024-02-29" passes.
std::optional<std::string> ParseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  // The loop above left only digits in these places, so std::stoi cannot throw.
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be in range before the next line uses it as an index.
  if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
  return text;
}

// Levels 7,8 with a count of 3 make 6. With a class file the sum is 0 until `classes` is filled.
int Options::total() const {
  int sheets = 0;
  for (const page::ClassSheets& group : Classes()) sheets += group.count;
  return sheets;
}

std::vector<page::ClassSheets> Options::Classes() const {
  // A run with a class file gets its list even while that is empty, never groups made from
  // `levels`.
  if (classes_file || !classes.empty()) return classes;
  std::vector<page::ClassSheets> groups;
  // Each level gets the full count and the same title, which is empty when none was given.
  for (int level : levels) groups.push_back({title.value_or(""), level, count});
  return groups;
}

// Returns nothing for a name without an extension or with one not listed here; CheckAcrossOptions
// then leaves the format as it is. Case is ignored: "Sheets.PDF" gives PDF.
std::optional<Format> FormatOfFileName(const std::string& path) {
  const size_t dot = ExtensionStart(path);
  if (dot == path.size()) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (extension == "pdf") return Format::kPdf;
  if (extension == "html" || extension == "htm") return Format::kHtml;
  if (extension == "json") return Format::kJson;
  if (extension == "txt") return Format::kText;
  return std::nullopt;
}

namespace {

// What --help and --version ask for: they answer whatever else the line
// holds.
std::optional<Action> HelpOrVersion(const std::vector<std::string>& arguments) {
  // Two passes, so --help wins even after --version. Words are compared without regard to their
  // place, so "--title --help" asks for help as well.
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return Action::kHelp;
  }
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--version") return Action::kVersion;
  }
  return std::nullopt;
}

// The words of the command line, one by one, into `options`: the first that
// cannot be read ends the reading with its message.
Problem ReadArguments(const std::vector<std::string>& arguments, Options& options) {
  bool have_level = false;
  bool options_ended = false;

  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" is no option. A word like "-5" before LEVEL is taken as a wrong LEVEL and gets
    // that message; after it, it is an unknown option. A negative seed does not come this way, as
    // --seed has already taken it.
    const bool is_option = !options_ended && argument.size() > 1 && argument[0] == '-' &&
                           !(LooksLikeNegativeNumber(argument) && !have_level);
    if (!options_ended && argument == "--") {
      options_ended = true;
      continue;
    }
    if (!is_option) {
      // Several levels go in one word, so a second plain word is an error.
      if (have_level) return Problem("unexpected argument " + QuotedForMessage(argument));
      const auto levels = ParseLevels(argument);
      if (!levels) {
        return Problem("LEVEL must be a whole number from 1 to 10 (or up to " +
                       std::to_string(kMaxLevels) + " of them, as in 7,8,9), not " +
                       QuotedForMessage(argument));
      }
      options.levels = *levels;
      have_level = true;
      continue;
    }

    // Split "--name=value"; a short option takes its value from the next word.
    std::string name = argument;
    std::optional<std::string> inline_value;
    // The first "=" splits, so "--title=a=b" has the value "a=b", and "--seed=" has an empty
    // value, not a missing one. "-o=x" is not split and ends as an unknown option.
    if (argument.rfind("--", 0) == 0) {
      const size_t equals = argument.find('=');
      if (equals != std::string::npos) {
        name = argument.substr(0, equals);
        inline_value = argument.substr(equals + 1);
      }
    }
    // Moving `i` on keeps the loop from reading the value again as a word of its own. The next
    // word is taken whatever it looks like: in "--seed --count" the seed is "--count", which
    // ParseSeed then refuses.
    const auto take_value = [&]() -> std::optional<std::string> {
      if (inline_value) return inline_value;
      if (i + 1 < arguments.size()) return arguments[++i];
      return std::nullopt;
    };
    // False when a value was attached, as in "--force=yes"; `target` is then left alone.
    const auto flag = [&](bool& target) -> bool {
      if (inline_value) return false;
      target = true;
      return true;
    };
    // The option's value read by `parse`; when there is none, `error` says why.
    std::string error;
    const auto value_as = [&](auto parse, std::string_view must_be) {
      const auto value = take_value();
      // The optional that `parse` returns, empty at first. It stays empty on both failures, and
      // `error` is set in just those cases, so callers read it only after an empty result.
      decltype(parse(std::string())) parsed;
      if (!value) {
        error = "option " + QuotedForMessage(name) + " needs a value";
      } else if (parsed = parse(*value); !parsed) {
        error = std::string(must_be) + ", not " + QuotedForMessage(*value);
      }
      return parsed;
    };

    if (name == "--seed") {
      const auto seed = value_as(ParseSeed, "seed must be a 32-bit integer");
      if (!seed) return Problem(error);
      // Seed 0, also written "-0", is stored as no seed at all and undoes an earlier --seed.
      options.seed = *seed == 0 ? std::nullopt : std::optional<uint32_t>(*seed);
    } else if (name == "--format") {
      const auto format = value_as(ParseFormat, "format must be terminal, text, json, html or pdf");
      if (!format) return Problem(error);
      options.format = *format;
      // Kept apart from the value, so that CheckAcrossOptions lets a file name choose the format
      // only when the user did not.
      options.format_given = true;
    } else if (name == "--count") {
      const auto count = value_as(
          ParseCount, "count must be a whole number from 1 to " + std::to_string(kMaxCount));
      if (!count) return Problem(error);
      options.count = *count;
    } else if (name == "--jobs") {
      const auto jobs =
          value_as(ParseJobs, "jobs must be a whole number from 1 to " + std::to_string(kMaxJobs));
      if (!jobs) return Problem(error);
      options.jobs = *jobs;
    } else if (name == "-o" || name == "--output") {
      const auto value = take_value();
      if (!value) return Problem("option " + QuotedForMessage(name) + " needs a value");
      if (value->empty()) return Problem("output file name is empty");
      // "-" means no output file and undoes an earlier -o.
      options.output = *value == "-" ? std::nullopt : std::optional<std::string>(*value);
    } else if (name == "--force") {
      if (!flag(options.force)) return Problem("option '--force' takes no value");
    } else if (name == "--no-key") {
      // Needed only so that flag() can refuse an attached value; the result goes into `key`, where
      // the later of --no-key and --key decides.
      bool no_key = false;
      if (!flag(no_key)) return Problem("option '--no-key' takes no value");
      options.key = KeyMode::kNone;
    } else if (name == "--key") {
      const auto mode = value_as(ParseKeyMode, "key must be after, none or only");
      if (!mode) return Problem(error);
      options.key = *mode;
    } else if (name == "--paper") {
      const auto paper = value_as(ParsePaper, "paper must be a4 or letter");
      if (!paper) return Problem(error);
      options.paper = *paper;
    } else if (name == "--classes") {
      const auto value = take_value();
      if (!value) return Problem("option '--classes' needs a value");
      if (value->empty()) return Problem("class list file name is empty");
      options.classes_file = *value;
    } else if (name == "--date") {
      // A value only when it is a day: "--date 3" is today's date and level 3.
      const bool next_is_day = !inline_value && i + 1 < arguments.size() &&
                               arguments[i + 1].size() >= 5 && arguments[i + 1][4] == '-' &&
                               arguments[i + 1][0] >= '0' && arguments[i + 1][0] <= '9';
      // A word that merely starts like a day is taken too, so "2024-13-01" is reported as a bad
      // date and not as a bad LEVEL. "--date=3" is refused the same way.
      if (inline_value || next_is_day) {
        const auto date = value_as(ParseDate, "date must be a day written YYYY-MM-DD");
        if (!date) return Problem(error);
        options.date = *date;
        // Each form clears the other, so the last --date on the line decides and the two are not
        // set together.
        options.date_today = false;
      } else {
        options.date_today = true;
        options.date.reset();
      }
    } else if (name == "--title") {
      const auto value = take_value();
      if (!value) return Problem("option '--title' needs a value");
      if (const auto fault = page::TitleFault(*value)) return Problem(*fault);
      options.title = *value;
    } else if (name == "--lang") {
      const auto value = take_value();
      if (!value) return Problem("option '--lang' needs a value");
      const page::Language* language = page::MatchLanguage(*value);
      if (language == nullptr) {
        return Problem("unknown language " + QuotedForMessage(*value) + "; the languages are " +
                       page::LanguageList());
      }
      // The code of the language that matched, not the word the user typed.
      options.lang = language->code;
      options.lang_given = true;
    } else if (name == "--digits") {
      const auto digits = value_as(ParseDigitsOption, "digits must be latin or native");
      if (!digits) return Problem(error);
      options.digits = *digits;
      // Shares the mark with --lang, since both are refused for the same formats.
      options.lang_given = true;
    } else {
      return Problem("unknown option " + QuotedForMessage(argument));
    }
  }

  // Tested after the loop because --classes may stand before or after the words it excludes. The
  // count is compared by value, so "--count 1" passes.
  if (options.classes_file) {
    if (have_level || options.count != 1 || options.title) {
      return Problem(
          "--classes gives each class its level, count and title: "
          "LEVEL, --count and --title go without it");
    }
  } else if (!have_level) {
    return Problem("missing LEVEL (a whole number from 1 to 10)");
  }
  return std::nullopt;
}

// What only the options together decide: the run's size, the format a file
// name gives, and the options that apply only to some formats.
Problem CheckAcrossOptions(Options& options) {
  // A class list counts its own sheets once it is read.
  if (!options.classes_file && options.total() > kMaxCount) {
    return Problem("a run makes at most " + std::to_string(kMaxCount) + " sheets, not " +
                   std::to_string(options.total()));
  }
  // The file's extension names the format when --format does not.
  if (options.output) {
    if (const auto named = FormatOfFileName(*options.output)) {
      // Terminal output may go to a .txt file: "--format terminal -o sheets.txt" passes, while
      // "--format html -o sheets.pdf" contradicts itself.
      const bool text_file = *named == Format::kText && options.format == Format::kTerminal;
      if (!options.format_given) {
        options.format = *named;
      } else if (*named != options.format && !text_file) {
        return Problem(std::string("--format ") + FormatName(options.format) +
                       " contradicts the file name " + QuotedForMessage(*options.output));
      }
    }
  }
  // From here on the format is final; these tests would judge the wrong one if they came before
  // the file name was read.
  const bool printed_keys = options.format == Format::kTerminal ||
                            options.format == Format::kHtml || options.format == Format::kPdf;
  // Looks at the mode and not at whether the option was given, so "--key after" passes with every
  // format.
  if (options.key != KeyMode::kAfter && !printed_keys) {
    return Problem("--key and --no-key apply only to the terminal, html and pdf formats");
  }
  const bool printed = options.format == Format::kPdf || options.format == Format::kHtml;
  if (options.paper && !printed) {
    return Problem("--paper applies only to the pdf and html formats");
  }
  if (options.title && !printed) {
    return Problem("--title applies only to the pdf and html formats");
  }
  if (options.lang_given && !printed_keys) {
    return Problem("--lang and --digits apply only to the terminal, html and pdf formats");
  }
  if ((options.date || options.date_today) && !printed) {
    return Problem("--date applies only to the pdf and html formats");
  }
  return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  // Returned before anything else is read, so a mistake elsewhere on the line does not keep the
  // user from the help.
  if (const auto action = HelpOrVersion(arguments)) return {*action, {}, {}};
  ParsedCommandLine parsed;
  if (auto problem = ReadArguments(arguments, parsed.options)) return UsageError(*problem);
  if (auto problem = CheckAcrossOptions(parsed.options)) return UsageError(*problem);
  return parsed;
}

}  // namespace tovak::cli
