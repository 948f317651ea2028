#include "layout/key_page_layout.h"

#include <algorithm>
#include <string>

#include "layout/font_metrics.h"
#include "layout/level_page_sizes.h"
#include "layout/sheet_page_layout.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

constexpr double kKeyHeadingFontMm = 4.2;

void AddKey(PrintedPage& page, const KeyedSheet& keyed, double top) {
  const Sheet& sheet = keyed.sheet;
  const LevelPageSizes& sizes = PageSizesOf(sheet.level);
  const KeySizes& k = sizes.key;
  std::string heading = "Answer key  \xc2\xb7  ";
  if (keyed.total > 1) {
    heading += SheetPosition(keyed.index, keyed.total) + "  \xc2\xb7  ";
  }
  heading += "Level " + std::to_string(sheet.level) + "  \xc2\xb7  Seed " +
             std::to_string(keyed.sheet.seed);
  AddText(page, heading, 0, top + 4.6, kKeyHeadingFontMm, TextAlign::kLeft, TextStyle::kBold);
  page.rules.push_back({0, top + 6.0, kPrintWidthMm, 0.3});
  top += 7.0;

  const auto answers = ChainAnswerTexts(sheet);
  if (!answers.empty()) {
    AddText(page, std::string(kChainSectionTitle), 0, top + 4.0, k.number_font_mm,
            TextAlign::kLeft, TextStyle::kBold);
    top += 5.0;
    const ChainSizes& c = sizes.chains;
    const auto per_row = static_cast<size_t>(c.per_row);
    // A hand-made record's answers may be wider than its level's.
    double font = k.font_mm;
    for (std::string_view answer : answers) {
      font = FittingFont(NumberWidthEm(answer), c.column_mm - 2 * kCellPaddingMm, font);
    }
    for (size_t i = 0; i < answers.size(); ++i) {
      const size_t row = i / per_row;  // the sheet's row of chains
      const double row_top = top + static_cast<double>(row) * k.chain_row_mm;
      const double right =
          static_cast<double>(i % per_row + 1) * c.column_mm - kCellPaddingMm;
      AddText(page, std::to_string(i + 1), right, row_top + 4.0, k.number_font_mm,
              TextAlign::kRight, TextStyle::kBold);
      AddText(page, std::string(answers[i]), right, row_top + 9.4, font, TextAlign::kRight,
              TextStyle::kNumber);
    }
    const size_t rows = (answers.size() + per_row - 1) / per_row;
    top += static_cast<double>(rows) * k.chain_row_mm;
  }

  const OperationTexts tables[] = {ProductTexts(sheet), QuotientTexts(sheet)};
  const std::string_view titles[] = {kProductSectionTitle, kQuotientSectionTitle};
  if (tables[0].answers.empty() && tables[1].answers.empty()) return;
  top += 3.0;
  const double table_width = (kPrintWidthMm - kOperationsGapMm) / 2;
  for (size_t t = 0; t < 2; ++t) {
    const double x = static_cast<double>(t) * (table_width + kOperationsGapMm);
    if (tables[t].answers.empty()) continue;
    AddText(page, std::string(titles[t]), x, top + 4.0, k.number_font_mm, TextAlign::kLeft,
            TextStyle::kBold);
    for (size_t i = 0; i < tables[t].answers.size(); ++i) {
      const double baseline = top + 5.0 + static_cast<double>(i + 1) * k.operation_row_mm - 0.6;
      AddText(page, std::to_string(i + 1) + ".", x + kIndexColumnMm - 1.5, baseline,
              k.number_font_mm, TextAlign::kRight, TextStyle::kBold);
      AddText(page, std::string(tables[t].answers[i]), x + kIndexColumnMm + k.answer_column_mm,
              baseline, k.font_mm, TextAlign::kRight, TextStyle::kNumber);
    }
  }
}

}  // namespace

double KeyHeight(const Sheet& sheet) {
  const LevelPageSizes& sizes = PageSizesOf(sheet.level);
  const int per_row = sizes.chains.per_row;
  const int chain_rows = (static_cast<int>(sheet.chains.size()) + per_row - 1) / per_row;
  const int operation_rows =
      static_cast<int>(std::max(sheet.products.size(), sheet.quotients.size()));
  return 7.0 + (chain_rows > 0 ? 5.0 + chain_rows * sizes.key.chain_row_mm : 0.0) +
         (operation_rows > 0 ? 3.0 + 5.0 + operation_rows * sizes.key.operation_row_mm : 0.0) +
         5.0;
}

std::vector<PrintedPage> LayOutKeyPages(std::span<const KeyedSheet> sheets) {
  std::vector<PrintedPage> pages;
  double top = 0;
  for (const KeyedSheet& keyed : sheets) {
    const double height = KeyHeight(keyed.sheet);
    if (pages.empty() || (top > 0 && top + height - 5.0 > kPrintHeightMm)) {
      pages.emplace_back().kind = PageKind::kKeys;
      top = 0;
    }
    AddKey(pages.back(), keyed, top);
    top += height;
  }
  return pages;
}

}  // namespace tovak::page
