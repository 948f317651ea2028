/*
 * Builds the shell command that makes one sheet again, from the run's options and the sheet's own
 * level and seed. Free text goes through ShellWord, so a title with spaces stays one argument.
 */
#include "reprint_command.h"

namespace tovak::cli {
namespace {

bool ShellSafe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '_' || c == '.' || c == '/' || c == ',' || c == '+' || c == ':' ||
         c == '=' || c == '@' || c == '%';
}

}  // namespace

ReprintOptions ReprintOptionsOf(const Options& options) {
  return {options.format, options.paper, options.title, options.output};
}

// An empty word is quoted, as it would otherwise vanish from the command.
std::string ShellWord(const std::string& word) {
  bool safe = !word.empty() && word.front() != '-';
  for (char c : word) safe = safe && ShellSafe(c);
  if (safe) return word;
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // reopens them: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReprintCommand(const ReprintOptions& options, int level, uint32_t seed) {
  std::string command = "tovak " + std::to_string(level) + " --seed " + std::to_string(seed);
  // Without an output name, level 10 and seed 5 give level10-seed5 and the format's ending.
  const std::string file =
      options.output ? *options.output
                     : "level" + std::to_string(level) + "-seed" + std::to_string(seed) + "." +
                           FormatName(options.format);
  // The format is spelled out only where the file name does not already imply it.
  if (FormatOfFileName(file) != options.format) {
    command += std::string(" --format ") + FormatName(options.format);
  }
  if (options.paper) command += options.paper == Paper::kLetter ? " --paper letter" : " --paper a4";
  if (options.title) command += " --title " + ShellWord(*options.title);
  // A name starting with "-" would read as an option: "./-x.pdf" does not.
  const std::string shown = !file.empty() && file.front() == '-' ? "./" + file : file;
  return command + " -o " + ShellWord(shown);
}

}  // namespace tovak::cli
