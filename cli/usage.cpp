/*
 * Holds the messages the tool prints about itself and builds each as a string that ends its own
 * last line, so a caller adds no newline. The synopsis stands in both the short usage and the full
 * help, so a change to an option may need an edit in each. Only the limits on sheets and threads
 * and the version come from constants. The level range, format names, defaults and exit codes are
 * plain text here and have to be kept in step with the code that applies them.
 */
#include "usage.h"

#include "options.h"
#include "tovak/tovak.h"

namespace tovak::cli {

// Six lines: four for a run by level, one for a run from a class list, and a pointer to the full
// help. The continuation lines are indented so that the options stand under LEVEL, and the second
// form starts under the first tovak; keep that when adding an option.
std::string UsageText() {
  return "Usage: tovak LEVEL[,LEVEL...] [--seed N] [--count N] [--jobs N]\n"
         "             [--format terminal|text|json|html|pdf] [-o FILE] [--force]\n"
         "             [--key after|none|only] [--paper a4|letter] [--title TEXT]\n"
         "             [--date [YYYY-MM-DD]]\n"
         "       tovak --classes FILE [OPTION]...\n"
         "Try 'tovak --help' for more information.\n";
}

// One long expression: neighbouring literals merge into one, and the two limits are joined in with
// +, so each needs a + on both sides. Lines are broken by hand, and descriptions start at column
// 16, counted from 0; a limit with more digits lengthens its line instead of wrapping it. The
// text-format example quotes the start of the sheet for level 10 and seed 5, so it holds only
// while the library still makes that sheet.
std::string HelpText() {
  return "Usage: tovak LEVEL[,LEVEL...] [OPTION]...\n"
         "       tovak --classes FILE [OPTION]...\n"
         "Print worksheets of mental-arithmetic drill (abacus style) with their answers.\n"
         "\n"
         "LEVEL is a whole number from 1 (hardest) to 10 (easiest). Every sheet has ten\n"
         "addition-and-subtraction chains; levels 1 to 6 also have ten multiplications\n"
         "and ten divisions. Levels 1 to 5 mix five whole-number chains with five\n"
         "two-decimal chains; at levels 1 to 4 two multiplications and two divisions\n"
         "are decimal questions, their answers rounded to two places (a half up).\n"
         "A list of levels (7,8,9) makes a mixed set: --count sheets of each level in\n"
         "the order given, all of the first level's sheets first.\n"
         "Every sheet is printed with its seed: the same level and seed give the same\n"
         "sheet again.\n"
         "\n"
         "Options:\n"
         "  --seed N      start at seed N, a 32-bit integer (-2147483648 to 4294967295,\n"
         "                negative seeds taken as unsigned). Without it, or with 0, a\n"
         "                random seed is taken from the operating system and printed on\n"
         "                every sheet (on standard error too: for html and pdf with the\n"
         "                command that prints their keys alone).\n"
         "  --count N     make N sheets of each level; the sheets of a run have\n"
         "                consecutive seeds (at most " +
         std::to_string(kMaxCount) +
         " sheets a run).\n"
         "  --jobs N      make the sheets on N threads (1 to " +
         std::to_string(kMaxJobs) +
         "; default: one per\n"
         "                processor). They are written in seed order as they are\n"
         "                made, the same as with --jobs 1.\n"
         "  --format F    terminal  the sheet laid out as text for the screen (default)\n"
         "                text      the library's encoded text, one line per sheet\n"
         "                json      one JSON object per sheet, one per line\n"
         "                html      a document to print from a browser\n"
         "                pdf       a PDF to print: one sheet per page, then the keys\n"
         "                Without --format, a FILE ending in .pdf, .html, .json or .txt\n"
         "                names the format.\n"
         "  -o, --output FILE\n"
         "                write to FILE instead of standard output (- is standard\n"
         "                output). FILE appears whole or not at all; an existing FILE\n"
         "                is not replaced without --force.\n"
         "  --force       replace FILE if it exists.\n"
         "  --key K       after  the answer keys after all sheets (default)\n"
         "                none   no keys (--no-key says the same)\n"
         "                only   only the keys, for the teacher\n"
         "                (terminal, html and pdf formats)\n"
         "  --paper P     a4 (the PDF's default) or letter (pdf and html formats).\n"
         "  --title TEXT  the title of every sheet and key (pdf and html formats), on\n"
         "                one line or two; a title too long for two is refused.\n"
         "  --classes FILE\n"
         "                a set for each class of a school in one run, instead of\n"
         "                LEVEL, --count and --title: FILE has one class a line, its\n"
         "                name, level and number of sheets, as in \"3B, 3, 30\" (lines\n"
         "                starting with # are skipped). Each class's sheets and keys\n"
         "                carry its name and are counted within it.\n"
         "  --date [DAY]  print the date on every sheet: today's, or DAY written\n"
         "                YYYY-MM-DD (pdf and html formats).\n"
         "  -h, --help    print this help and exit.\n"
         "  --version     print the version and exit.\n"
         "\n"
         "Examples:\n"
         "  tovak 10                              a level 10 sheet on the screen\n"
         "  tovak 3 --seed 77                     the level 3 sheet of seed 77\n"
         "  tovak 3 --count 30 --title \"Class 3B\" -o week.pdf\n"
         "                                        thirty sheets to print, keys after them\n"
         "  tovak 3 --count 30 --seed 1037 --key only -o week-key.pdf\n"
         "                                        the keys of the set that began at 1037\n"
         "  tovak 7,8,9 --count 2 -o mixed.pdf    two sheets each of levels 7, 8 and 9\n"
         "  tovak 5 --paper letter -o sheet.html  a sheet for a browser, on Letter\n"
         "  tovak --classes classes.txt --date -o school.pdf\n"
         "                                        a set for each class, dated today\n"
         "  tovak 10 --seed 5 --format text       10#1@5@8@14#5@6@1@12#...\n"
         "  tovak 8 --count 3 --format json       three sheets as JSON lines\n"
         "\n"
         "Exit status: 0 on success, 1 when the output cannot be written,\n"
         "2 for a bad command line.\n";
}

// The literals are joined by the compiler, so TOVAK_VERSION_STRING has to be a macro for a string
// literal; a variable would not compile here. It gives the version of the header the tool was
// built with.
std::string VersionText() { return "tovak " TOVAK_VERSION_STRING "\n"; }

}  // namespace tovak::cli
