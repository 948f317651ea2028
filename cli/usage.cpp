#include "usage.h"

#include "options.h"
#include "tovak/tovak.h"

namespace tovak::cli {

std::string UsageText() {
  return "Usage: tovak LEVEL [--seed N] [--count N] [--format terminal|text|json|html]\n"
         "             [-o FILE] [--force] [--no-key]\n"
         "Try 'tovak --help' for more information.\n";
}

std::string HelpText() {
  return "Usage: tovak LEVEL [OPTION]...\n"
         "Print worksheets of mental-arithmetic drill (abacus style) with their answers.\n"
         "\n"
         "LEVEL is a whole number from 1 (hardest) to 10 (easiest). Every sheet has ten\n"
         "addition-and-subtraction chains; levels 1 to 6 also have ten multiplications\n"
         "and ten divisions. Every sheet is printed with its seed: the same level and seed\n"
         "give the same sheet again.\n"
         "\n"
         "Options:\n"
         "  --seed N      make the sheet of seed N, a 32-bit integer (-2147483648 to\n"
         "                4294967295, negative seeds taken as unsigned). Without it,\n"
         "                or with 0, the seed is taken from the clock and printed.\n"
         "  --count N     make N sheets (1 to " +
         std::to_string(kMaxCount) +
         ") of consecutive seeds.\n"
         "  --format F    terminal  the sheet laid out as text for the screen (default)\n"
         "                text      the library's encoded text, one line per sheet\n"
         "                json      one JSON object per sheet, one per line\n"
         "                html      a printable document (A4 or Letter): one sheet per\n"
         "                          page, answer keys on their own pages after them\n"
         "  -o, --output FILE\n"
         "                write to FILE instead of standard output. FILE appears whole\n"
         "                or not at all; an existing FILE is not replaced without --force.\n"
         "  --force       replace FILE if it exists.\n"
         "  --no-key      leave out the answer keys (terminal and html formats).\n"
         "  -h, --help    print this help and exit.\n"
         "  --version     print the version and exit.\n"
         "\n"
         "Examples:\n"
         "  tovak 10                              a level 10 sheet on the screen\n"
         "  tovak 3 --seed 77                     the level 3 sheet of seed 77\n"
         "  tovak 5 --format html -o sheet.html   a sheet and its key to print\n"
         "  tovak 5 --seed 9 --format html --no-key -o pupil.html\n"
         "                                        the same kind of sheet without its key\n"
         "  tovak 1 --count 20 --format html -o class.html --force\n"
         "                                        twenty sheets for a class, then keys\n"
         "  tovak 10 --seed 5 --format text       10#1@5@8@14#5@6@1@12#...\n"
         "  tovak 8 --count 3 --format json       three sheets as JSON lines\n"
         "\n"
         "Exit status: 0 on success, 1 when the output cannot be written,\n"
         "2 for a bad command line.\n";
}

std::string VersionText() { return "tovak " TOVAK_VERSION_STRING "\n"; }

}  // namespace tovak::cli
