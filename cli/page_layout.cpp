/*
 * Turns a sheet's texts into sizes in two steps: widths are measured in em, then a font is chosen
 * to fit them into the millimetres available. Chains get their own font, limited by height as well
 * as width. The multiplication and division tables share one, so both are measured before either
 * gets its column widths.
 */
#include "page_layout.h"

#include <algorithm>
#include <string>

#include "font_metrics.h"
#include "sheet_texts.h"

namespace tovak::cli {
namespace {

constexpr double kMaxChainFontMm = 7.0;  // 20 pt, for the few big terms of the easy levels
constexpr double kChainTermsMaxHeightMm = 110.0;
constexpr double kChainLineHeight = 1.25;
constexpr double kMinAnswerBoxMm = 10.0;
constexpr double kMaxOperationFontMm = 5.0;
constexpr double kOperationsGapMm = 6.0;  // between the multiplication and division tables
constexpr double kIndexColumnMm = 8.0;
constexpr double kSignColumnMm = 6.0;
// Columns of an operation table beside the two number columns and the box.
constexpr double kOperationFixedMm = kIndexColumnMm + 2 * kSignColumnMm + 6 * kCellPaddingMm;

// Room a missing point and missing decimals leave after a text.
double TrailEm(const ColumnPlacement& p) {
  // `trail` counts the point too, so it is taken out before the digits are measured: a trail of 3
  // with a point is one point and two digits wide.
  return p.trail_point * kPointEm + (p.trail - p.trail_point) * kDigitEm;
}

// Needs at least one chain, since the page width is divided by their number; LayOutSheetPage
// checks this. The count itself, as a number, sets the least width a column must hold.
ChainTableLayout LayOutChains(const Sheet& sheet) {
  ChainTableLayout table;
  const auto chains = ChainTermTexts(sheet);
  double widest_em = NumberWidthEm(std::to_string(chains.size()));
  for (const auto& terms : chains) {
    table.columns.push_back(PlacePrintedColumn(terms, true));
    widest_em = std::max(widest_em, table.columns.back().width_em);
    table.term_rows = std::max(table.term_rows, static_cast<int>(terms.size()));
  }
  table.column_mm = kPageWidthMm / static_cast<double>(chains.size());
  // Twenty terms allow 110 / (1.25 * 20) = 4.4 mm type; ten would allow 8.8 mm, which the 7 mm cap
  // then cuts. Without terms the cap stands in, avoiding a division by zero.
  const double tallest_mm = table.term_rows > 0
                                ? kChainTermsMaxHeightMm / (kChainLineHeight * table.term_rows)
                                : kMaxChainFontMm;
  table.font_mm = FittingFont(widest_em, table.column_mm - 2 * kCellPaddingMm,
                              std::min(kMaxChainFontMm, tallest_mm));
  // At the 7 mm cap the box is 11.2 mm high; below 6.25 mm type the 10 mm minimum takes over.
  table.box_height_mm = std::max(kMinAnswerBoxMm, 1.6 * table.font_mm);
  return table;
}

// Fills in only what can be measured in em; LayOutSheetPage adds the font and millimetre sizes
// once the common font is known.
OperationTableLayout MeasureOperations(std::string_view title, Operation operation,
                                       const OperationTexts& texts) {
  OperationTableLayout table;
  table.title = title;
  table.operation = operation;
  table.lefts = PlacePrintedColumn(texts.lefts, false);
  table.rights = PlacePrintedColumn(texts.rights, false);
  return table;
}

// The answer box in em: room for the longest answer and a little more.
double BoxEm(const OperationTexts& texts) {
  double answer_em = 0;
  for (std::string_view answer : texts.answers) {
    answer_em = std::max(answer_em, NumberWidthEm(answer));
  }
  // Answers up to 4 em wide share the 5 em minimum; one of 6 em gets 7.
  return std::max(answer_em + 1.0, 5.0);
}

}  // namespace

PrintedColumn PlacePrintedColumn(std::vector<std::string_view> texts, bool align_points) {
  PrintedColumn placed;
  placed.column = PlaceColumn(texts);
  if (!align_points) {
    // Placements are reset rather than removed, because the loop below looks one up for each text.
    for (ColumnPlacement& p : placed.column.placements) p = ColumnPlacement{};
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    placed.width_em =
        std::max(placed.width_em, NumberWidthEm(texts[i]) + TrailEm(placed.column.placements[i]));
  }
  // Moved last, as the placing and measuring above still read the texts.
  placed.texts = std::move(texts);
  return placed;
}

SheetPageLayout LayOutSheetPage(const Sheet& sheet) {
  SheetPageLayout page;
  if (!sheet.chains.empty()) page.chains = LayOutChains(sheet);

  struct Measured {
    OperationTableLayout table;
    double box_em;
  };
  std::vector<Measured> present;
  struct Section {
    std::string_view title;
    Operation operation;
    OperationTexts texts;
  };
  const Section sections[] = {{kProductSectionTitle, Operation::kMultiply, ProductTexts(sheet)},
                              {kQuotientSectionTitle, Operation::kDivide, QuotientTexts(sheet)}};
  for (const Section& section : sections) {
    // A section without questions is dropped, so the other one gets the full page width.
    if (section.texts.lefts.empty()) continue;
    present.push_back(
        {MeasureOperations(section.title, section.operation, section.texts), BoxEm(section.texts)});
  }
  if (present.empty()) return page;
  // Two sections get (186 - 6) / 2 = 90 mm each, a lone one all 186. The return above keeps the
  // divisor from being zero.
  const double width = (kPageWidthMm - kOperationsGapMm * static_cast<double>(present.size() - 1)) /
                       static_cast<double>(present.size());
  // One type size for the sections side by side: the one the widest needs.
  double font = kMaxOperationFontMm;
  for (const Measured& m : present) {
    const double total_em = m.table.lefts.width_em + m.table.rights.width_em + m.box_em;
    // The fixed parts take 8 + 12 + 9 = 29 mm, so of 90 mm the operands and the box share 61.
    font = std::min(font, FittingFont(total_em, width - kOperationFixedMm, kMaxOperationFontMm));
  }
  // Uses the final `font`, so it must come after the loop that shrinks it.
  const auto column_mm = [&](double em) { return em * font * kWidthMargin + 2 * kCellPaddingMm; };
  for (Measured& m : present) {
    OperationTableLayout& table = m.table;
    table.width_mm = width;
    table.font_mm = font;
    table.index_column_mm = kIndexColumnMm;
    table.left_column_mm = column_mm(table.lefts.width_em);
    table.sign_column_mm = kSignColumnMm;
    table.right_column_mm = column_mm(table.rights.width_em);
    table.box_column_mm = column_mm(m.box_em);
    page.operations.push_back(std::move(table));
  }
  return page;
}

}  // namespace tovak::cli
