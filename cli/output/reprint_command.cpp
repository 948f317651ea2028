#include "output/reprint_command.h"

#include <string_view>

#include "output/path_parts.h"
#include "title_text.h"

namespace tovak::cli {
namespace {

bool ShellSafe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '/' || c == ',' || c == '+' || c == ':' || c == '=' ||
         c == '@' || c == '%';
}

// "week.pdf" becomes "week-seed1037.pdf": the reprint of one page must not
// write over the set it came from. A name already ending in its seed (the
// reprint of a reprint) stays as it is.
std::string ReprintFileName(const std::string& output, uint32_t seed) {
  const std::string mark = "-seed" + std::to_string(seed);
  const size_t dot = ExtensionStart(output);
  const std::string stem = output.substr(0, dot);
  if (stem.size() >= mark.size() &&
      stem.compare(stem.size() - mark.size(), mark.size(), mark) == 0) {
    return output;
  }
  std::string file = stem;
  file += mark;
  file += output.substr(dot);
  return file;
}

// Whether every character of `word` prints as itself (page::TitleFault's
// rule), so that the word shown is the word typed.
bool PrintsAsItself(std::string_view word) {
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t length = page::PlainCharacterLength(word.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// bash's $'...': what does not print as itself (a byte that is not UTF-8, a
// control, a character that reorders the line or prints as nothing) as \xHH
// escapes of its bytes, read back as the same bytes.
std::string EscapedShellWord(std::string_view word) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "$'";
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t length = page::PlainCharacterLength(word.substr(at));
    if (length == 0) {
      const auto byte = static_cast<unsigned char>(word[at]);
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xfu];
      ++at;
    } else {
      if (word[at] == '\\' || word[at] == '\'') quoted += '\\';
      quoted += word.substr(at, length);
      at += length;
    }
  }
  return quoted + "'";
}

// "week.pdf" becomes "week-key.pdf".
std::string KeyFileName(const std::string& output) {
  const size_t name_start = output.find_last_of('/') + 1;  // npos + 1 is 0
  size_t dot = output.find_last_of('.');
  if (dot == std::string::npos || dot <= name_start) dot = output.size();
  return output.substr(0, dot) + "-key" + output.substr(dot);
}

std::string LevelList(const std::vector<int>& levels) {
  std::string list;
  for (int level : levels) {
    if (!list.empty()) list += ',';
    list += std::to_string(level);
  }
  return list;
}

// " -o FILE", with a name starting with "-" (which would read as an option)
// as "./-x.pdf".
std::string OutputWord(const std::string& file) {
  return " -o " + ShellWord(!file.empty() && file.front() == '-' ? "./" + file : file);
}

// " --lang de": the language of the pages, so that they come out the same
// wherever the command is typed again; nothing for English (the default
// where the environment names no other) with its own digits.
std::string LanguageWords(const std::string& lang, page::Digits digits) {
  std::string words;
  if (!lang.empty() && lang != "en") words += " --lang " + lang;
  if (digits == page::Digits::kLatin) words += " --digits latin";
  if (digits == page::Digits::kNative) words += " --digits native";
  return words;
}

}  // namespace

ReprintOptions ReprintOptionsOf(const Options& options) {
  return {options.format, options.paper, options.title, options.output,
          options.date,   options.lang,  options.digits};
}

std::string ShellWord(const std::string& word) {
  bool safe = !word.empty() && word.front() != '-';
  for (char c : word) safe = safe && ShellSafe(c);
  if (safe) return word;
  if (!PrintsAsItself(word)) return EscapedShellWord(word);
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string TerminalReprintCommand(int level, uint32_t seed, const ReprintOptions& options) {
  return "tovak " + std::to_string(level) + " --seed " + std::to_string(seed) +
         LanguageWords(options.lang, options.digits);
}

std::string ReprintCommand(const ReprintOptions& options, int level, uint32_t seed) {
  std::string command = "tovak " + std::to_string(level) + " --seed " + std::to_string(seed);
  const std::string file = options.output
                               ? ReprintFileName(*options.output, seed)
                               : "level" + std::to_string(level) + "-seed" + std::to_string(seed) +
                                     "." + FormatName(options.format);
  if (FormatOfFileName(file) != options.format) {
    command += std::string(" --format ") + FormatName(options.format);
  }
  if (options.paper) command += options.paper == Paper::kLetter ? " --paper letter" : " --paper a4";
  if (options.date) command += " --date " + *options.date;
  if (options.title) command += " --title " + ShellWord(*options.title);
  return command + LanguageWords(options.lang, options.digits) + OutputWord(file);
}

std::string KeysCommand(const Options& options, uint32_t first_seed) {
  std::string command = "tovak ";
  if (options.classes_file) {
    command += "--classes " + ShellWord(*options.classes_file);
  } else {
    command += LevelList(options.levels);
    if (options.count != 1) command += " --count " + std::to_string(options.count);
  }
  command += " --seed " + std::to_string(first_seed);
  const std::string file =
      options.output ? KeyFileName(*options.output)
                     : "keys-seed" + std::to_string(first_seed) + "." + FormatName(options.format);
  if (FormatOfFileName(file) != options.format) {
    command += std::string(" --format ") + FormatName(options.format);
  }
  if (options.paper) command += options.paper == Paper::kLetter ? " --paper letter" : " --paper a4";
  if (options.title) command += " --title " + ShellWord(*options.title);
  return command + " --key only" + LanguageWords(options.lang, options.digits) + OutputWord(file);
}

}  // namespace tovak::cli
