#include "layout/level_page_sizes.h"

#include <algorithm>
#include <array>
#include <string>

#include "layout/font_metrics.h"
#include "layout/level_widest_texts.h"
#include "layout/printed_page.h"

namespace tovak::page {
namespace {

constexpr double kMaxChainFontMm = 14.0;
constexpr double kMaxOperationFontMm = 6.0;
constexpr double kMinLineFactor = 1.3;  // term baselines, in type sizes
constexpr double kMaxLineFactor = 1.6;
constexpr double kMinBoxHeightMm = 11.0;
constexpr double kMinRowMm = 9.0;
constexpr double kMaxRowMm = 13.0;
constexpr double kRuleGapMm = 2.8;  // the rule under the terms and the room around it
constexpr double kBoxRowGapMm = 1.5;
constexpr double kFontStepMm = 0.05;

double BoxWidthFor(const std::string& widest_answer, double font_mm) {
  return std::max(static_cast<double>(widest_answer.size()) * kHandwritingMmPerCharacter + 1.5,
                  NumberWidthEm(widest_answer) * font_mm * kWidthMargin + 2 * kCellPaddingMm);
}

double EmWide(const std::string& text) { return NumberWidthEm(text) * kWidthMargin; }

// The chains at type `font` and line factor `line`: the height of a block.
void SizeChainBlock(ChainSizes& c, double font, double line) {
  c.font_mm = font;
  c.line_mm = font * line;
  c.number_font_mm = std::clamp(0.7 * font, 3.8, 7.0);
  c.number_row_mm = c.number_font_mm * 1.45;
  c.box_height_mm = std::max(kMinBoxHeightMm, 1.6 * font);
}

double ChainBlockHeight(const ChainSizes& c, int terms) {
  return c.number_row_mm + terms * c.line_mm + kRuleGapMm + c.box_height_mm + kBoxRowGapMm;
}

// The largest type, up to `font_cap`, at which the level's widest questions
// and their boxes fit the tables.
double OperationFont(const LevelWidest& w, double table_width, double font_cap) {
  const double fixed = kIndexColumnMm + 2 * kSignColumnMm + 4 * kCellPaddingMm;
  double font = font_cap;
  for (const OperationWidest* table : {&w.products, &w.quotients}) {
    const double box = BoxWidthFor(table->answer, kMaxOperationFontMm);
    const double room = table_width - fixed - box;
    font = std::min(font, room / (EmWide(table->left) + EmWide(table->right)));
  }
  return font;
}

OperationSizes SizeOperations(const LevelWidest& w, double font) {
  OperationSizes o;
  if (!w.products.present) return o;
  o.present = true;
  o.instruction = w.decimal_questions;
  o.table_width_mm = (kPrintWidthMm - kOperationsGapMm) / 2;
  o.font_mm = font;
  o.index_font_mm = std::max(3.8, 0.75 * font);
  const auto column = [&](const std::string& text) {
    return EmWide(text) * font + 2 * kCellPaddingMm;
  };
  o.product_left_mm = column(w.products.left);
  o.product_right_mm = column(w.products.right);
  o.quotient_left_mm = column(w.quotients.left);
  o.quotient_right_mm = column(w.quotients.right);
  // What is left of each table goes to its box.
  o.product_box_mm = o.table_width_mm - kIndexColumnMm - 2 * kSignColumnMm - o.product_left_mm -
                     o.product_right_mm;
  o.quotient_box_mm = o.table_width_mm - kIndexColumnMm - 2 * kSignColumnMm - o.quotient_left_mm -
                      o.quotient_right_mm;
  // Rows as tight as the type allows; the chains come first, then what room
  // is left spreads the rows.
  o.row_mm = std::max(kMinRowMm, 1.5 * font);
  return o;
}

void FinishOperations(OperationSizes& o) {
  if (!o.present) return;
  o.box_height_mm = o.row_mm - 2.0;
  o.block_mm =
      kSectionGapMm + (o.instruction ? kInstructionMm : 0) + kSectionHeadingMm + 10 * o.row_mm;
}

// A key is read by the teacher, not written on: one size for every level,
// small enough for three keys of levels 1 to 6 to a page.
KeySizes SizeKey() {
  KeySizes k;
  k.font_mm = 4.2;
  k.number_font_mm = 3.6;
  k.chain_row_mm = 10.8;  // the numbers, then the answers under them
  k.operation_row_mm = 4.6;
  k.answer_column_mm = 34.0;
  return k;
}

LevelPageSizes SizeLevel(int level) {
  const LevelWidest& w = WidestTextsOf(level);
  LevelPageSizes sizes;
  OperationSizes& o = sizes.operations;
  ChainSizes& c = sizes.chains;
  // Without multiplications and divisions the chains have the page to
  // themselves: two blocks of five, twice as wide, for much larger type.
  c.per_row = w.products.present ? 10 : 5;
  c.column_mm = kPrintWidthMm / c.per_row;
  c.blocks = 10 / c.per_row;
  const int blocks = c.blocks;
  const int terms = w.terms;
  // The widest term of a column and a digit's width of space before the
  // next column's widest term, so that neighbouring numbers never run together.
  const double width_cap = c.column_mm / (EmWide(w.term) + kDigitEm * kWidthMargin);
  // One size for every number of the page: the chains' type, unless the
  // questions below them are too wide for it.
  double font = std::min(kMaxChainFontMm, width_cap);
  if (w.products.present) {
    font = std::min(font, OperationFont(w, (kPrintWidthMm - kOperationsGapMm) / 2, font));
  }
  const auto room_for_chains = [&] {
    o = SizeOperations(w, font);
    FinishOperations(o);
    return kPrintHeightMm - kSheetHeaderMm - kSheetFooterMm - kSectionHeadingMm -
           kChainInstructionMm - o.block_mm - (blocks - 1) * kChainBlockGapMm;
  };
  const auto fits = [&](double size, double line) {
    SizeChainBlock(c, size, line);
    // Room for the answer written as large as the terms are printed, as far
    // as the column allows: the box stands under its own chain.
    c.box_width_mm = std::min(c.column_mm - 2 * kCellPaddingMm,
                              std::max(BoxWidthFor(w.chain_answer, size), EmWide(w.term) * size));
    return blocks * ChainBlockHeight(c, terms) <= room_for_chains();
  };
  while (font > 2.0 && !fits(font, kMinLineFactor)) font -= kFontStepMm;
  // Room left over spreads the terms apart, then the rows of questions.
  double line = kMinLineFactor;
  while (line + 0.01 <= kMaxLineFactor && fits(font, line + 0.01)) line += 0.01;
  fits(font, line);
  c.block_terms = terms;
  c.block_mm = ChainBlockHeight(c, terms);
  if (o.present) {
    const double spare = room_for_chains() - blocks * c.block_mm;
    o.row_mm = std::min(kMaxRowMm, o.row_mm + std::max(0.0, spare) / 10);
    FinishOperations(o);
  }
  sizes.key = SizeKey();
  return sizes;
}

}  // namespace

const LevelPageSizes& PageSizesOf(int level) {
  static const std::array<LevelPageSizes, 10> kSizes = [] {
    std::array<LevelPageSizes, 10> all;
    for (int l = 1; l <= 10; ++l) all[static_cast<size_t>(l - 1)] = SizeLevel(l);
    return all;
  }();
  return kSizes[static_cast<size_t>(level >= 1 && level <= 10 ? level - 1 : 0)];
}

}  // namespace tovak::page
