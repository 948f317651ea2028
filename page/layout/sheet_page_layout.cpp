/*
 * Turns a sheet into texts, rules and boxes at millimetre positions on a PrintedPage.
 * LayOutSheetPage looks up the level's sizes, has the heading and footer added, then works
 * downwards with a running `top`: chains first, operations below the height set aside for them.
 * The chains, and each operation table, take two passes, one to settle a single type size for the
 * numbers and one to place them with it. Positions are worked out from left to right, and a
 * right-to-left page is mirrored as the last step.
 */
#include "layout/sheet_page_layout.h"

#include <algorithm>
#include <vector>

#include "layout/font_metrics.h"
#include "layout/level_page_sizes.h"
#include "layout/number_column.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

constexpr double kPupilFontMm = 4.4;
constexpr double kSectionFontMm = 4.6;
constexpr double kInstructionFontMm = 4.0;
constexpr double kLetterEm = 0.6;  // an average letter of DejaVu Sans

// The instructions' type, made smaller for a translation wider than the
// English, so that it takes no more of its line than the English does.
double FittedInstruction(std::string_view text, std::string_view english) {
  // By letters, marks that join a letter taking no room of their own.
  const double em = LabelWidthEm(text, kLetterEm);
  // The ratio is capped at 1, so type only shrinks: a translation 1.25 times as wide as the
  // English gets 4.0 * 0.8 = 3.2 mm, a narrower one stays at 4.0. The first branch keeps a text of
  // no width from being a divisor.
  return em <= 0 ? kInstructionFontMm
                 : kInstructionFontMm * std::min(1.0, LabelWidthEm(english, kLetterEm) / em);
}

// Room a missing point and missing decimals leave after a text.
double TrailEm(const ColumnPlacement& p) {
  // `trail` counts the point as well as the decimals, so the point is taken out before the rest is
  // charged at digit width: trail 3 with trail_point 1 is one point and two digits.
  return p.trail_point * kPointEm + (p.trail - p.trail_point) * kDigitEm;
}

// "____ / 10" at the right of a section's heading, for its part of the score.
void AddSectionScore(PrintedPage& page, size_t questions, double right, double top,
                     const PageLocale& locale) {
  AddText(page, "_____ / " + locale.Count(questions), right, top + 5.5, kPupilFontMm * 0.9,
          TextAlign::kRight, TextStyle::kPlain);
}

void AddChains(PrintedPage& page, const Sheet& sheet, const ChainSizes& sizes, double top,
               const PageLocale& locale) {
  const auto chains = ChainTermTexts(sheet);
  if (chains.empty()) return;
  AddText(page, locale.Tr(kChainSectionTitle), 0, top + 5.5, kSectionFontMm, TextAlign::kLeft,
          TextStyle::kBold);
  AddSectionScore(page, chains.size(), kPrintWidthMm, top, locale);
  // This step and the one past the instruction are added up again in LayOutSheetPage to find where
  // the operations start, so the two places must change together.
  top += kSectionHeadingMm;
  const std::string instruction = locale.Tr(kChainInstruction);
  AddText(page, instruction, 0, top + 3.0, FittedInstruction(instruction, kChainInstruction),
          TextAlign::kLeft, TextStyle::kPlain);
  top += kChainInstructionMm;

  std::vector<NumberColumn> columns;
  // One size serves all the chains: the widest term of any chain can lower it, and no number is
  // placed until every chain has been measured.
  double font = sizes.font_mm;
  for (const auto& terms : chains) {
    // The reference is good only within this pass of the loop, since the next emplace_back may
    // move the vector's storage.
    const NumberColumn& column = columns.emplace_back(PlaceColumn(terms));
    double widest = 0;
    for (size_t i = 0; i < terms.size(); ++i) {
      widest = std::max(widest, NumberWidthEm(terms[i]) + TrailEm(column.placements[i]));
    }
    // With a digit's width to spare before the next column's numbers.
    font = std::min(font, FittingFont(widest + kDigitEm, sizes.column_mm, font));
  }
  // Line spacing shrinks in step with the type: if 5 mm type had to become 4 mm, lines stand at
  // 0.8 of their usual distance.
  const double line = sizes.line_mm * font / sizes.font_mm;
  for (size_t c = 0; c < chains.size(); ++c) {
    const auto per_row = static_cast<size_t>(sizes.per_row);
    // Chains fill a row before starting the next block: with five per row, index 7 lands in block
    // 1, column 2.
    const size_t block = c / per_row;
    const double block_top = top + static_cast<double>(block) * (sizes.block_mm + kChainBlockGapMm);
    const double left = static_cast<double>(c % per_row) * sizes.column_mm;
    const double right = left + sizes.column_mm - kCellPaddingMm;
    const double cell_right = left + sizes.column_mm;
    AddNumberInCell(page, locale.Count(c + 1), right, block_top + sizes.number_font_mm,
                    sizes.number_font_mm, TextAlign::kRight, TextStyle::kBold, left, cell_right);
    const double terms_top = block_top + sizes.number_row_mm;
    const auto& terms = chains[c];
    for (size_t r = 0; r < terms.size(); ++r) {
      // Numbers are right-aligned, so one with fewer decimals than its column is moved left by the
      // room of those it lacks, which keeps the decimal points under each other.
      AddNumberInCell(page, locale.Number(terms[r]),
                      right - TrailEm(columns[c].placements[r]) * font,
                      terms_top + (static_cast<double>(r) + 0.8) * line, font, TextAlign::kRight,
                      TextStyle::kNumber, left, cell_right);
    }
    // Measured from the level's number of terms, not this chain's own, so that rules and boxes
    // across a row stay level even when a chain is shorter.
    const double rule_y = terms_top + line * static_cast<double>(sizes.block_terms) + 0.8;
    page.rules.push_back(
        {left + kCellPaddingMm, rule_y, sizes.column_mm - 2 * kCellPaddingMm, 0.4});
    // The box directly under its own chain, right-aligned with the terms.
    const double box_top = rule_y + 2.0;
    page.boxes.push_back(
        {right - sizes.box_width_mm, box_top, sizes.box_width_mm, sizes.box_height_mm});
  }
}

struct OperationTable {
  std::string_view title;
  std::string_view sign;
  OperationTexts texts;
  double left_mm, right_mm, box_mm;
};

void AddOperationTable(PrintedPage& page, const OperationTable& table, const OperationSizes& sizes,
                       double x, double top, const PageLocale& locale) {
  AddText(page, locale.Tr(table.title), x, top + 5.5, kSectionFontMm, TextAlign::kLeft,
          TextStyle::kBold);
  AddSectionScore(page, table.texts.lefts.size(), x + sizes.table_width_mm, top, locale);
  top += kSectionHeadingMm;
  // Each fit starts from the size the previous number left, and both operands are measured, so the
  // whole table ends up with one size before any row is placed.
  double font = sizes.font_mm;
  for (size_t i = 0; i < table.texts.lefts.size(); ++i) {
    font =
        FittingFont(NumberWidthEm(table.texts.lefts[i]), table.left_mm - 2 * kCellPaddingMm, font);
    font = FittingFont(NumberWidthEm(table.texts.rights[i]), table.right_mm - 2 * kCellPaddingMm,
                       font);
  }
  const double left_end = x + kIndexColumnMm + table.left_mm;
  const double right_end = left_end + kSignColumnMm + table.right_mm;
  const double box_x = right_end + kSignColumnMm;
  for (size_t i = 0; i < table.texts.lefts.size(); ++i) {
    const double row_top = top + static_cast<double>(i) * sizes.row_mm;
    // A baseline 0.36 em below the row's middle centres the digits by height: in a 10 mm row with
    // 5 mm type it lies 5 + 1.8 = 6.8 mm down.
    const double baseline = row_top + sizes.row_mm / 2 + 0.36 * font;
    AddText(page, locale.Count(i + 1) + ".", x + kIndexColumnMm - 1.5, baseline,
            sizes.index_font_mm, TextAlign::kRight, TextStyle::kPlain);
    AddNumberInCell(page, locale.Number(table.texts.lefts[i]), left_end - kCellPaddingMm, baseline,
                    font, TextAlign::kRight, TextStyle::kNumber, left_end - table.left_mm,
                    left_end);
    AddText(page, std::string(table.sign), left_end + kSignColumnMm / 2, baseline, font,
            TextAlign::kCenter, TextStyle::kPlain);
    AddNumberInCell(page, locale.Number(table.texts.rights[i]), right_end - kCellPaddingMm,
                    baseline, font, TextAlign::kRight, TextStyle::kNumber,
                    right_end - table.right_mm, right_end);
    AddText(page, "=", right_end + kSignColumnMm / 2, baseline, font, TextAlign::kCenter,
            TextStyle::kPlain);
    page.boxes.push_back(
        {box_x, row_top + 1.0, table.box_mm - kCellPaddingMm, sizes.box_height_mm});
  }
}

void AddOperations(PrintedPage& page, const Sheet& sheet, const OperationSizes& sizes, double top,
                   const PageLocale& locale) {
  const OperationTable tables[] = {
      {kProductSectionTitle, "\xc3\x97", ProductTexts(sheet), sizes.product_left_mm,
       sizes.product_right_mm, sizes.product_box_mm},
      {kQuotientSectionTitle, "\xc3\xb7", QuotientTexts(sheet), sizes.quotient_left_mm,
       sizes.quotient_right_mm, sizes.quotient_box_mm}};
  top += kSectionGapMm;
  if (sizes.instruction) {
    const std::string instruction = RoundingInstruction(locale);
    AddText(page, instruction, 0, top + 4.5, FittedInstruction(instruction, kRoundingInstruction),
            TextAlign::kLeft, TextStyle::kPlain);
    top += kInstructionMm;
  }
  double x = 0;
  for (const OperationTable& table : tables) {
    if (!table.texts.lefts.empty()) AddOperationTable(page, table, sizes, x, top, locale);
    // Moves on even when the table was empty, so divisions keep their place on the right on a
    // sheet without multiplications.
    x += sizes.table_width_mm + kOperationsGapMm;
  }
}

}  // namespace

int QuestionCount(const Sheet& sheet) {
  return static_cast<int>(sheet.chains.size() + sheet.products.size() + sheet.quotients.size());
}

PrintedPage LayOutSheetPage(const Sheet& sheet, const PageHeading& heading,
                            const PageLocale& locale) {
  PrintedPage page;
  page.kind = PageKind::kSheet;
  page.level = sheet.level;
  page.seed = sheet.seed;
  const LevelPageSizes& sizes = PageSizesOf(sheet.level);
  AddSheetHeading(page, sheet, heading, locale);
  AddSheetFooter(page, heading.reprint, locale);
  double top = kSheetHeaderMm;
  AddChains(page, sheet, sizes.chains, top, locale);
  if (!sheet.chains.empty()) {
    const int blocks = sizes.chains.blocks;
    // The height comes from the level's block count, not from how many chains the sheet has, so
    // operations start at the same height whenever a level's sheet has chains. Gaps fall only
    // between blocks: two blocks take one gap.
    top += kSectionHeadingMm + kChainInstructionMm + blocks * sizes.chains.block_mm +
           (blocks - 1) * kChainBlockGapMm;
  }
  if (!sheet.products.empty() || !sheet.quotients.empty()) {
    // A hand-made record may hold questions its level has not: they get
    // the sizes of level 1, whose questions are the widest.
    const OperationSizes& operations =
        sizes.operations.present ? sizes.operations : PageSizesOf(1).operations;
    AddOperations(page, sheet, operations, top, locale);
  }
  // Must stay after everything is added, because the helpers above place from the left and
  // anything added later would miss the mirroring.
  if (locale.right_to_left()) MirrorPage(page);
  return page;
}

}  // namespace tovak::page
