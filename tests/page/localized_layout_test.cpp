// The layouts in other languages, over real sheets of every level: a
// right-to-left page is the left-to-right page in a mirror, numbers kept in
// their mirrored columns, and every language's terminal lines fit the
// terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/terminal_key.h"
#include "formats/terminal_lines.h"
#include "formats/terminal_sheet.h"
#include "layout/key_page_layout.h"
#include "layout/sheet_page_layout.h"
#include "locale/languages.h"
#include "locale/page_locale.h"
#include "real_sheets.h"

namespace tovak::page {
namespace {

using testing::RealSheets;

PageLocale LocaleOfCode(std::string_view code) {
  return PageLocale(*FindLanguage(code), Digits::kLanguage);
}

// The texts with a column, and the boxes and rules, of a page in the order
// the layout adds them: what a mirror moves without regard to the words.
void ExpectMirrored(const PrintedPage& ltr, const PrintedPage& rtl, const std::string& where) {
  EXPECT_FALSE(ltr.right_to_left);
  EXPECT_TRUE(rtl.right_to_left) << where;
  std::vector<const PrintedText*> ltr_cells, rtl_cells;
  for (const PrintedText& t : ltr.texts) {
    if (t.cell_left_mm != t.cell_right_mm) ltr_cells.push_back(&t);
  }
  for (const PrintedText& t : rtl.texts) {
    if (t.cell_left_mm != t.cell_right_mm) rtl_cells.push_back(&t);
  }
  ASSERT_EQ(ltr_cells.size(), rtl_cells.size()) << where;
  for (size_t i = 0; i < ltr_cells.size(); ++i) {
    const PrintedText& a = *ltr_cells[i];
    const PrintedText& b = *rtl_cells[i];
    // The column mirrored; the text as far from its right edge as before,
    // so that a column's digits stay one above the other by place value.
    EXPECT_NEAR(b.cell_left_mm, kPrintWidthMm - a.cell_right_mm, 1e-9) << where;
    EXPECT_NEAR(b.cell_right_mm, kPrintWidthMm - a.cell_left_mm, 1e-9) << where;
    EXPECT_NEAR(b.cell_right_mm - b.x_mm, a.cell_right_mm - a.x_mm, 1e-9) << where << " " << a.text;
    EXPECT_EQ(b.align, a.align) << where;
    EXPECT_EQ(b.style, a.style) << where;
    EXPECT_DOUBLE_EQ(b.size_mm, a.size_mm) << where;
    EXPECT_DOUBLE_EQ(b.baseline_mm, a.baseline_mm) << where;
  }
  ASSERT_EQ(ltr.boxes.size(), rtl.boxes.size()) << where;
  for (size_t i = 0; i < ltr.boxes.size(); ++i) {
    EXPECT_NEAR(rtl.boxes[i].x_mm, kPrintWidthMm - ltr.boxes[i].x_mm - ltr.boxes[i].width_mm, 1e-9)
        << where;
    EXPECT_DOUBLE_EQ(rtl.boxes[i].y_mm, ltr.boxes[i].y_mm) << where;
  }
  ASSERT_EQ(ltr.rules.size(), rtl.rules.size()) << where;
  for (size_t i = 0; i < ltr.rules.size(); ++i) {
    EXPECT_NEAR(rtl.rules[i].x_mm, kPrintWidthMm - ltr.rules[i].x_mm - ltr.rules[i].width_mm, 1e-9)
        << where;
  }
}

TEST(RightToLeftPages, AreTheirLeftToRightPagesInAMirror) {
  const PageHeading heading{"3B", "Sheet 2 of 30", "tovak 1 --seed 7 -o week.pdf", ""};
  for (const std::string_view code : {"fa", "ar"}) {
    const PageLocale locale = LocaleOfCode(code);
    for (const Sheet& sheet : RealSheets()) {
      const std::string where = std::string(code) + " level " + std::to_string(sheet.level) +
                                " seed " + std::to_string(sheet.seed);
      const PrintedPage ltr = LayOutSheetPage(sheet, heading);
      const PrintedPage rtl = LayOutSheetPage(sheet, heading, locale);
      ExpectMirrored(ltr, rtl, where);
      // The heading, the page's first text, stands at the right edge.
      ASSERT_FALSE(rtl.texts.empty());
      EXPECT_EQ(rtl.texts[0].align, TextAlign::kRight) << where;
      EXPECT_DOUBLE_EQ(rtl.texts[0].x_mm, kPrintWidthMm) << where;
      EXPECT_EQ(rtl.texts[0].text, locale.Tr("Level {1}", {locale.Count(sheet.level)}));

      const SheetKey keyed[] = {KeyOf(sheet, 1, 30, "3B")};
      const auto ltr_keys = LayOutKeyPages(keyed);
      const auto rtl_keys = LayOutKeyPages(keyed, locale);
      ASSERT_EQ(ltr_keys.size(), rtl_keys.size()) << where;
      for (size_t p = 0; p < ltr_keys.size(); ++p) ExpectMirrored(ltr_keys[p], rtl_keys[p], where);
    }
  }
}

TEST(TerminalPages, EveryLanguageFitsTheTerminal) {
  for (const Language& language : Languages()) {
    const PageLocale locale(language, Digits::kLanguage);
    for (const Sheet& sheet : RealSheets()) {
      const std::string text = FormatTerminalSheet(sheet, "tovak 1 --seed 4294967295", locale) +
                               FormatTerminalKey(sheet, locale);
      size_t start = 0;
      while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view line(text.data() + start, end - start);
        EXPECT_LE(DisplayWidth(line), kTerminalWidth)
            << language.code << " level " << sheet.level << ": " << line;
        start = end + 1;
      }
    }
  }
}

}  // namespace
}  // namespace tovak::page
