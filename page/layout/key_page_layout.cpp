#include "layout/key_page_layout.h"

#include <algorithm>
#include <string>

#include "layout/font_metrics.h"
#include "layout/level_page_sizes.h"
#include "layout/line_wrap.h"
#include "layout/sheet_page_layout.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

constexpr double kKeyHeadingFontMm = 4.2;
// A key's parts, top to bottom, as both AddKey and KeyHeight count them.
constexpr double kKeyHeadingMm = 7.0;        // the heading and its rule
constexpr double kKeySectionTitleMm = 5.0;   // a section's title above its answers
constexpr double kKeyOperationsGapMm = 3.0;  // between the chains and the tables
constexpr double kKeyDetailFontMm = 3.6;
constexpr double kKeyTitleMinMm = 10.0 * 25.4 / 72;  // 10 pt, as on the sheets
constexpr double kKeyTitleLineMm = 4.8;
constexpr std::string_view kSeparator = "  \xc2\xb7  ";

// "Answer key" and the title at the left, bold; which sheet, level and seed
// at the right. A title with no room there takes lines of its own under it.
struct KeyHeading {
  std::string label;    // "Answer key  ·  Class 3B", or "Answer key"
  std::string details;  // "Sheet 2 of 30  ·  Level 3  ·  Seed 1037"
  double title_size_mm = kKeyHeadingFontMm;
  std::vector<std::string> title_lines;  // under the heading's line
};

KeyHeading KeyHeadingOf(const KeyedSheet& keyed, const PageLocale& locale) {
  KeyHeading h;
  h.label = locale.Tr(kAnswerKeyLabel);
  if (keyed.total > 1) {
    h.details = SheetPosition(keyed.index, keyed.total, locale) + std::string(kSeparator);
  }
  // The seed in Latin digits, as the reprint line and the tool take it.
  h.details += locale.Tr("Level {1}", {locale.Count(keyed.sheet.level)}) + std::string(kSeparator) +
               locale.Tr("Seed {1}", {std::to_string(keyed.sheet.seed)});
  if (keyed.title.empty()) return h;
  const std::string on_line = h.label + std::string(kSeparator) + keyed.title;
  const double room = kPrintWidthMm - TextWidthEm(h.details, false) * kKeyDetailFontMm - 4.0;
  if (TextWidthEm(on_line, true) * kKeyHeadingFontMm <= room) {
    h.label = on_line;
    return h;
  }
  for (double size = kKeyHeadingFontMm; size >= kKeyTitleMinMm - 1e-9; size -= 0.05) {
    h.title_size_mm = size;
    h.title_lines = WrapToWidth(keyed.title, kPrintWidthMm,
                                [&](std::string_view t) { return TextWidthEm(t, true) * size; });
    if (h.title_lines.size() <= 2) break;
  }
  h.title_lines.resize(std::min<size_t>(h.title_lines.size(), 2));
  return h;
}

double KeyHeadingHeight(const KeyHeading& h) {
  return kKeyHeadingMm + kKeyTitleLineMm * static_cast<double>(h.title_lines.size());
}

void AddKey(PrintedPage& page, const KeyedSheet& keyed, double top, const PageLocale& locale) {
  const Sheet& sheet = keyed.sheet;
  const LevelPageSizes& sizes = PageSizesOf(sheet.level);
  const KeySizes& k = sizes.key;
  const KeyHeading heading = KeyHeadingOf(keyed, locale);
  AddText(page, heading.label, 0, top + 4.6, kKeyHeadingFontMm, TextAlign::kLeft, TextStyle::kBold);
  AddText(page, heading.details, kPrintWidthMm, top + 4.6, kKeyDetailFontMm, TextAlign::kRight,
          TextStyle::kPlain);
  double title_baseline = top + 4.6;
  for (const std::string& line : heading.title_lines) {
    title_baseline += kKeyTitleLineMm;
    AddText(page, line, 0, title_baseline, heading.title_size_mm, TextAlign::kLeft,
            TextStyle::kBold);
  }
  top += KeyHeadingHeight(heading) - kKeyHeadingMm;
  page.rules.push_back({0, top + 6.0, kPrintWidthMm, 0.3});
  top += kKeyHeadingMm;

  const auto answers = ChainAnswerTexts(sheet);
  if (!answers.empty()) {
    AddText(page, locale.Tr(kChainSectionTitle), 0, top + 4.0, k.number_font_mm, TextAlign::kLeft,
            TextStyle::kBold);
    top += kKeySectionTitleMm;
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
      const double cell_right = static_cast<double>(i % per_row + 1) * c.column_mm;
      const double right = cell_right - kCellPaddingMm;
      AddNumberInCell(page, locale.Count(i + 1), right, row_top + 4.0,
                      k.number_font_mm, TextAlign::kRight, TextStyle::kBold,
                      cell_right - c.column_mm, cell_right);
      AddNumberInCell(page, locale.Number(answers[i]), right, row_top + 9.4, font,
                      TextAlign::kRight, TextStyle::kNumber, cell_right - c.column_mm, cell_right);
    }
    const size_t rows = (answers.size() + per_row - 1) / per_row;
    top += static_cast<double>(rows) * k.chain_row_mm;
  }

  const OperationTexts tables[] = {ProductTexts(sheet), QuotientTexts(sheet)};
  const std::string_view titles[] = {kProductSectionTitle, kQuotientSectionTitle};
  if (tables[0].answers.empty() && tables[1].answers.empty()) return;
  top += kKeyOperationsGapMm;
  const double table_width = (kPrintWidthMm - kOperationsGapMm) / 2;
  for (size_t t = 0; t < 2; ++t) {
    const double x = static_cast<double>(t) * (table_width + kOperationsGapMm);
    if (tables[t].answers.empty()) continue;
    AddText(page, locale.Tr(titles[t]), x, top + 4.0, k.number_font_mm, TextAlign::kLeft,
            TextStyle::kBold);
    for (size_t i = 0; i < tables[t].answers.size(); ++i) {
      const double baseline =
          top + kKeySectionTitleMm + static_cast<double>(i + 1) * k.operation_row_mm - 0.6;
      AddText(page, locale.Count(i + 1) + ".", x + kIndexColumnMm - 1.5, baseline,
              k.number_font_mm, TextAlign::kRight, TextStyle::kBold);
      const double answer_right = x + kIndexColumnMm + k.answer_column_mm;
      AddNumberInCell(page, locale.Number(tables[t].answers[i]), answer_right, baseline, k.font_mm,
                      TextAlign::kRight, TextStyle::kNumber, x + kIndexColumnMm,
                      answer_right + kCellPaddingMm);
    }
  }
}

}  // namespace

double KeyHeight(const KeyedSheet& keyed, const PageLocale& locale) {
  const Sheet& sheet = keyed.sheet;
  const LevelPageSizes& sizes = PageSizesOf(sheet.level);
  const int per_row = sizes.chains.per_row;
  const int chain_rows = (static_cast<int>(sheet.chains.size()) + per_row - 1) / per_row;
  const int operation_rows =
      static_cast<int>(std::max(sheet.products.size(), sheet.quotients.size()));
  const double chains =
      chain_rows > 0 ? kKeySectionTitleMm + chain_rows * sizes.key.chain_row_mm : 0.0;
  const double operations = operation_rows > 0 ? kKeyOperationsGapMm + kKeySectionTitleMm +
                                                     operation_rows * sizes.key.operation_row_mm
                                               : 0.0;
  return KeyHeadingHeight(KeyHeadingOf(keyed, locale)) + chains + operations + kKeyGapMm;
}

std::vector<PrintedPage> LayOutKeyPages(std::span<const KeyedSheet> sheets,
                                        const PageLocale& locale) {
  std::vector<PrintedPage> pages;
  double top = 0;
  for (const KeyedSheet& keyed : sheets) {
    const double height = KeyHeight(keyed, locale);
    if (pages.empty() || (top > 0 && top + height - kKeyGapMm > kPrintHeightMm)) {
      pages.emplace_back().kind = PageKind::kKeys;
      top = 0;
    }
    AddKey(pages.back(), keyed, top, locale);
    top += height;
  }
  if (locale.right_to_left()) {
    for (PrintedPage& page : pages) MirrorPage(page);
  }
  return pages;
}

}  // namespace tovak::page
