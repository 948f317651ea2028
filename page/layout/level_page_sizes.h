// The sizes of a level's printed sheet and key, chosen once per level from
// the widest texts the level can produce (never from one sheet), so that
// every sheet of a level, and of a set, looks alike: type as large as the
// page allows for the level's widest sheet, answer boxes with room for the
// level's longest answer in a child's hand, and the rest of the page given
// to larger type and more room between lines.
#pragma once

namespace tovak::page {

// Room per handwritten character in an answer box.
inline constexpr double kHandwritingMmPerCharacter = 5.0;
inline constexpr double kCellPaddingMm = 1.0;  // each side of a number in its column

// The fixed parts of a sheet page, top to bottom. The header: the heading's
// baseline, the rule under it, the pupil's line (name, date, score), and
// the room the header takes with the space under that line.
inline constexpr double kHeadingBaselineMm = 7.0;
inline constexpr double kHeadingRuleMm = 10.8;
inline constexpr double kPupilLineBaselineMm = 19.0;
inline constexpr double kSheetHeaderMm = kPupilLineBaselineMm + 5.0;
inline constexpr double kSheetFooterMm = 10.0;      // the reprint command, on up to three lines
inline constexpr double kSectionHeadingMm = 8.0;    // a section's name
inline constexpr double kChainInstructionMm = 6.0;  // the line under the chains' name
inline constexpr double kInstructionMm = 7.0;       // the rounding instruction
inline constexpr double kSectionGapMm = 5.0;
inline constexpr double kChainBlockGapMm = 6.0;
inline constexpr double kOperationsGapMm = 8.0;  // between the two tables side by side
inline constexpr double kIndexColumnMm = 9.0;    // "10." before a question
inline constexpr double kSignColumnMm = 8.0;     // "x", "=" between the numbers

struct ChainSizes {
  int per_row = 10;  // chains side by side
  int blocks = 1;    // rows of chains: the ten chains in blocks of per_row
  double column_mm = 0;
  double font_mm = 0;         // the terms
  double line_mm = 0;         // from one term's baseline to the next
  double number_font_mm = 0;  // the chain's number above it
  double number_row_mm = 0;
  // Each chain's box directly under its terms, never wider than its column.
  double box_width_mm = 0, box_height_mm = 0;
  int block_terms = 0;  // term rows of a block: the level's terms per chain
  double block_mm = 0;  // one block of chains with its boxes
};

struct OperationSizes {
  bool present = false;
  double table_width_mm = 0;  // each of the two tables side by side
  double font_mm = 0;         // the chains' size: one size for the numbers of a page
  double row_mm = 0;
  double index_font_mm = 0;
  // Columns of each table: index, left number, sign, right number, "=", box.
  double product_left_mm = 0, product_right_mm = 0, product_box_mm = 0;
  double quotient_left_mm = 0, quotient_right_mm = 0, quotient_box_mm = 0;
  double box_height_mm = 0;
  bool instruction = false;  // "Round decimal answers ..." above the tables
  double block_mm = 0;       // gap, instruction, headings and ten rows
};

struct KeySizes {
  double font_mm = 0;         // answers
  double number_font_mm = 0;  // question numbers
  double chain_row_mm = 0;    // one row of chain numbers with their answers
  double operation_row_mm = 0;
  double answer_column_mm = 0;  // of an answer in the tables side by side
};

struct LevelPageSizes {
  ChainSizes chains;
  OperationSizes operations;
  KeySizes key;
};

// For levels 1 to 10 (others are read as level 1).
const LevelPageSizes& PageSizesOf(int level);

}  // namespace tovak::page
