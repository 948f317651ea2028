// What a printed sheet holds and how large: its sections, their questions
// and the sizes of type, columns and answer boxes, in millimetres. Printed
// formats read this model and only draw it, so every printed format lays a
// sheet out alike.
//
// Every page is laid out for a printable area of 186 mm x 250 mm, which A4
// and Letter both hold with 12 mm margins. The type of each table is chosen
// from the widest text it holds.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "number_column.h"
#include "sheet.h"

namespace tovak::cli {

inline constexpr double kPageWidthMm = 186.0;
inline constexpr double kCellPaddingMm = 1.5;  // each side of a number cell

// One column of numbers placed for print: the texts (views into the
// record), where each sits, and the widest printed width in em.
struct PrintedColumn {
  std::vector<std::string_view> texts;
  NumberColumn column;
  double width_em = 0;
};

// Decimal points are lined up within a column of one chain; the operands of
// separate questions in rows are only right-aligned (`align_points` false).
PrintedColumn PlacePrintedColumn(std::vector<std::string_view> texts, bool align_points);

// The chains side by side, one column each, a rule and an answer box under.
struct ChainTableLayout {
  std::vector<PrintedColumn> columns;
  int term_rows = 0;  // the longest chain's terms
  double column_mm = 0;
  double font_mm = 0;
  double box_height_mm = 0;
};

enum class Operation { kMultiply, kDivide };

// Questions "n.  a op b = [box]", one a row; the sections stand side by side
// in type of one size.
struct OperationTableLayout {
  std::string_view title;
  Operation operation = Operation::kMultiply;
  PrintedColumn lefts, rights;
  double width_mm = 0;  // of the section, table and title
  double font_mm = 0;
  double index_column_mm = 0, left_column_mm = 0, sign_column_mm = 0, right_column_mm = 0,
         box_column_mm = 0;
};

struct SheetPageLayout {
  std::optional<ChainTableLayout> chains;
  std::vector<OperationTableLayout> operations;  // multiplication, then division
};

// The layout of one sheet; it points into `sheet` and lives as long as it.
SheetPageLayout LayOutSheetPage(const Sheet& sheet);

}  // namespace tovak::cli
