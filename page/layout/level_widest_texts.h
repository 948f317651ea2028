// The widest texts each level can put on a sheet, worked out from the
// level's rules rather than found in any one sheet, so that every sheet of
// a level can be laid out at one size: terms of the level's widest width
// (with grouping, two decimals in the decimal chains, a minus where terms
// are subtracted), chain answers as large as the level's widths can add up
// to (and below its bound on running totals), products and quotients of its
// widest width pairs. The tests check real sheets of many seeds against it.
#pragma once

#include <string>

namespace tovak::page {

struct OperationWidest {
  bool present = false;
  std::string left, right, answer;  // the widest of each column's texts
};

struct LevelWidest {
  int terms = 0;             // terms in each chain
  std::string term;          // the widest chain term, point-aligned width
  std::string chain_answer;  // the longest chain answer
  OperationWidest products, quotients;
  bool decimal_questions = false;  // rounded two-decimal questions (levels 1 to 4)
};

// For levels 1 to 10 (others are read as level 1, as the library does).
const LevelWidest& WidestTextsOf(int level);

// The longest text a number of `digits` digits can have when written whole
// (grouped in thousands) or with `places` decimals; with `negative` a
// leading minus.
std::string WidestWholeText(int digits, bool negative);
std::string WidestDecimalText(int digits, int places, bool negative);

}  // namespace tovak::page
