/*
 * Reads a list of classes, one "name, level, sheets" per line, into records for a run. Reading the
 * file and parsing its text are separate, so the parser also works on text from elsewhere. Parsing
 * stops at the first faulty line, and a non-empty error marks the whole result as unusable, even
 * if earlier classes are already in it.
 */
#include "class_list.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "options.h"
#include "output/message_quoting.h"
#include "title_text.h"

namespace tovak::cli {
namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  // For "\t3B \r" the first kept index is 1 and the last 2, giving length 2. Removing "\r" lets
  // files with CRLF line ends parse, as lines are split at "\n" alone.
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

ClassList ParseClassList(std::string_view text) {
  ClassList list;
  int total = 0;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines are counted too, so the number in a message matches the one an
    // editor shows.
    ++number;
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "class list line " + std::to_string(number) + ": ";
    const size_t last = line.rfind(',');
    // Splitting at the last two commas lets a name contain commas: "Room 2, blue, 3, 30" gives the
    // name "Room 2, blue". With the only comma at index 0, last - 1 would wrap around and find
    // that same comma again.
    const size_t middle = last == std::string_view::npos || last == 0 ? std::string_view::npos
                                                                      : line.rfind(',', last - 1);
    if (middle == std::string_view::npos) {
      list.error = where + "expected name, level, sheets (as in 3B, 3, 30), not " +
                   QuotedForMessage(std::string(line));
      return list;
    }
    const std::string name(Trimmed(line.substr(0, middle)));
    const std::string level_text(Trimmed(line.substr(middle + 1, last - middle - 1)));
    const std::string count_text(Trimmed(line.substr(last + 1)));
    const auto level = ParseLevel(level_text);
    const auto count = ParseCount(count_text);
    if (name.empty()) {
      list.error = where + "the class has no name";
    } else if (const auto fault = page::TitleFault(name)) {
      // The name is the title of the class's sheets: the same rule as --title.
      list.error = where + *fault;
    } else if (!level) {
      list.error =
          where + "level must be a whole number from 1 to 10, not " + QuotedForMessage(level_text);
    } else if (!count) {
      list.error = where + "sheets must be a whole number from 1 to " + std::to_string(kMaxCount) +
                   ", not " + QuotedForMessage(count_text);
    } else if (total + *count > kMaxCount) {
      list.error = where + "a run makes at most " + std::to_string(kMaxCount) + " sheets";
    }
    if (!list.error.empty()) return list;
    // The limit applies to the sum over all classes, so the total grows only after a line has
    // passed each check.
    total += *count;
    list.classes.push_back({name, *level, *count});
  }
  if (list.classes.empty()) list.error = "the class list names no class";
  return list;
}

ClassList ReadClassList(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file is not a read failure: it goes on to the parser, which reports that no class is
  // named.
  if (!in || in.bad()) {
    // Saved first, because building the message may change errno.
    const int error_number = errno;
    ClassList list;
    list.error = "cannot read the class list " + QuotedForMessage(path) + ": " +
                 std::strerror(error_number != 0 ? error_number : EIO);
    return list;
  }
  ClassList list = ParseClassList(text.str());
  if (!list.error.empty()) list.error = QuotedForMessage(path) + ", " + list.error;
  return list;
}

}  // namespace tovak::cli
