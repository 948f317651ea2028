// The printed page model, over real sheets of every level (the golden sheets
// and many more seeds of the cheap levels): the level's widest texts bound
// every sheet, every sheet of a level gets the same sizes, nothing leaves the
// printable area or overlaps, answer boxes have room for a child's hand, and
// keys fill their pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "layout/font_metrics.h"
#include "layout/key_page_layout.h"
#include "layout/level_page_sizes.h"
#include "layout/level_widest_texts.h"
#include "layout/number_column.h"
#include "layout/sheet_page_layout.h"
#include "real_sheets.h"
#include "record_fixtures.h"
#include "sheet_texts.h"

#ifndef TOVAK_GOLDEN_DIR
#error "TOVAK_GOLDEN_DIR must name the folder of golden sheets"
#endif

namespace tovak::page {
namespace {

using testing::RealSheets;

double ColumnEm(const std::vector<std::string_view>& texts) {
  const NumberColumn column = PlaceColumn(texts);
  double em = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const ColumnPlacement& p = column.placements[i];
    em = std::max(em, NumberWidthEm(texts[i]) + p.trail_point * kPointEm +
                          (p.trail - p.trail_point) * kDigitEm);
  }
  return em;
}

TEST(LevelWidestTexts, BoundEverySheetOfTheLevel) {
  EXPECT_EQ(WidestWholeText(5, false), "99,999");
  EXPECT_EQ(WidestWholeText(4, true), "-9,999");
  EXPECT_EQ(WidestDecimalText(4, 2, true), "-99.99");
  EXPECT_EQ(WidestDecimalText(2, 2, false), "0.99");
  EXPECT_EQ(WidestDecimalText(5, 4, false), "9.9999");
  for (const Sheet& sheet : RealSheets()) {
    const Sheet& r = sheet;
    const LevelWidest& w = WidestTextsOf(r.level);
    const std::string where =
        "level " + std::to_string(r.level) + " seed " + std::to_string(sheet.seed);
    for (const auto& terms : ChainTermTexts(r)) {
      EXPECT_EQ(static_cast<int>(terms.size()), w.terms) << where;
      EXPECT_LE(ColumnEm(terms), NumberWidthEm(w.term)) << where;
    }
    for (std::string_view answer : ChainAnswerTexts(r)) {
      EXPECT_LE(answer.size(), w.chain_answer.size()) << where << " " << answer;
    }
    const std::pair<OperationTexts, const OperationWidest*> tables[] = {
        {ProductTexts(r), &w.products}, {QuotientTexts(r), &w.quotients}};
    for (const auto& [texts, widest] : tables) {
      EXPECT_EQ(widest->present, !texts.answers.empty()) << where;
      for (size_t i = 0; i < texts.answers.size(); ++i) {
        EXPECT_LE(NumberWidthEm(texts.lefts[i]), NumberWidthEm(widest->left)) << where;
        EXPECT_LE(NumberWidthEm(texts.rights[i]), NumberWidthEm(widest->right)) << where;
        EXPECT_LE(NumberWidthEm(texts.answers[i]), NumberWidthEm(widest->answer)) << where;
        EXPECT_LE(texts.answers[i].size(), widest->answer.size()) << where;
      }
    }
  }
}

struct Extent {
  double left, top, right, bottom;
};

// Where a number text's ink may reach: its estimated width, a type size
// high from above its baseline to a fifth below.
Extent NumberExtent(const PrintedText& t) {
  const double width = NumberWidthEm(t.text) * t.size_mm;
  const double left = t.align == TextAlign::kLeft    ? t.x_mm
                      : t.align == TextAlign::kRight ? t.x_mm - width
                                                     : t.x_mm - width / 2;
  return {left, t.baseline_mm - 0.76 * t.size_mm, left + width, t.baseline_mm + 0.2 * t.size_mm};
}
Extent BoxExtent(const PrintedBox& b) {
  return {b.x_mm, b.y_mm, b.x_mm + b.width_mm, b.y_mm + b.height_mm};
}
bool Overlap(const Extent& a, const Extent& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool Inside(const Extent& e) {
  return e.left >= 0 && e.top >= 0 && e.right <= kPrintWidthMm && e.bottom <= kPrintHeightMm;
}

TEST(SheetPageLayout, EverySheetOfALevelAlikeInsideItsPageAndClearOfOverlaps) {
  std::map<int, double> chain_font;
  const PageHeading heading{"Class 3B, week 12", "Sheet 12 of 30",
                            "tovak 1 --seed 4294967295 --title 'Class 3B, week 12' -o week.pdf",
                            "2026-12-24"};
  for (const Sheet& sheet : RealSheets()) {
    const Sheet& r = sheet;
    const std::string where =
        "level " + std::to_string(r.level) + " seed " + std::to_string(sheet.seed);
    const PrintedPage page = LayOutSheetPage(sheet, heading);
    const LevelPageSizes& sizes = PageSizesOf(r.level);
    std::vector<Extent> numbers;
    size_t chain_terms = 0;
    for (const PrintedText& t : page.texts) {
      if (t.style != TextStyle::kNumber) continue;
      numbers.push_back(NumberExtent(t));
      EXPECT_TRUE(Inside(numbers.back())) << where << " " << t.text;
      // The chains' terms come first, all at the level's one size.
      if (chain_terms < static_cast<size_t>(10 * WidestTextsOf(r.level).terms)) {
        EXPECT_DOUBLE_EQ(t.size_mm, sizes.chains.font_mm) << where << " " << t.text;
        ++chain_terms;
      } else {
        EXPECT_DOUBLE_EQ(t.size_mm, sizes.operations.font_mm) << where << " " << t.text;
      }
    }
    EXPECT_EQ(numbers.size(), static_cast<size_t>(10 * WidestTextsOf(r.level).terms +
                                                  2 * (r.products.size() + r.quotients.size())))
        << where;
    EXPECT_EQ(page.boxes.size(), static_cast<size_t>(QuestionCount(r))) << where;
    for (size_t a = 0; a < numbers.size(); ++a) {
      for (size_t b = a + 1; b < numbers.size(); ++b) {
        EXPECT_FALSE(Overlap(numbers[a], numbers[b])) << where << ": numbers " << a << ", " << b;
      }
      for (const PrintedBox& box : page.boxes) {
        EXPECT_FALSE(Overlap(numbers[a], BoxExtent(box))) << where << ": number " << a;
      }
    }
    for (size_t a = 0; a < page.boxes.size(); ++a) {
      EXPECT_TRUE(Inside(BoxExtent(page.boxes[a]))) << where << ": box " << a;
      for (size_t b = a + 1; b < page.boxes.size(); ++b) {
        EXPECT_FALSE(Overlap(BoxExtent(page.boxes[a]), BoxExtent(page.boxes[b])))
            << where << ": boxes " << a << ", " << b;
      }
    }
    // Room for the level's longest chain answer in a child's hand, or
    // where the columns are narrower than that, the whole column.
    const auto answer_chars = static_cast<double>(WidestTextsOf(r.level).chain_answer.size());
    for (size_t c = 0; c < 10; ++c) {
      EXPECT_GE(page.boxes[c].width_mm, std::min(kHandwritingMmPerCharacter * answer_chars,
                                                 sizes.chains.column_mm - 2 * kCellPaddingMm))
          << where;
    }
    chain_font.emplace(r.level, sizes.chains.font_mm);
  }
  // Larger type at the easy levels, which have the page to their chains.
  ASSERT_EQ(chain_font.size(), 10u);
  for (int easy = 7; easy <= 10; ++easy) {
    for (int hard = 1; hard <= 6; ++hard) EXPECT_GT(chain_font[easy], 1.5 * chain_font[hard]);
  }
}

TEST(SheetPageLayout, AHandMadeRecordWiderThanItsLevelGetsSmallerType) {
  const PrintedPage page = LayOutSheetPage(read_sheet(testing::WidestRecord(), 1), {});
  const int level = testing::WidestRecord().level;
  bool smaller = false;
  for (const PrintedText& t : page.texts) {
    if (t.style != TextStyle::kNumber) continue;
    EXPECT_TRUE(Inside(NumberExtent(t))) << t.text;
    smaller = smaller || t.size_mm < PageSizesOf(level).chains.font_mm;
  }
  EXPECT_TRUE(smaller);
}

TEST(KeyPageLayout, KeysFillEachPageInOrderWithEveryAnswer) {
  std::vector<SheetKey> keyed;
  std::vector<Sheet> keyed_sheets;
  const auto& sheets = RealSheets();
  for (size_t i = 0; i < 40; ++i) {
    keyed_sheets.push_back(sheets[i * 7 % sheets.size()]);
    keyed.push_back(KeyOf(keyed_sheets.back(), static_cast<int>(i), 40));
  }
  const std::vector<PrintedPage> pages = LayOutKeyPages(keyed);
  size_t next = 0;  // the next sheet whose key is due
  for (size_t p = 0; p < pages.size(); ++p) {
    double used = 0;
    const std::vector<PrintedText>& texts = pages[p].texts;
    for (size_t i = 0; i < texts.size(); ++i) {
      const PrintedText& t = texts[i];
      EXPECT_LE(t.baseline_mm, kPrintHeightMm) << "page " << p;
      if (t.text.rfind("Answer key", 0) != 0) continue;
      ASSERT_LT(next, keyed.size());
      // Which sheet it is, its level and seed, at the heading's right.
      ASSERT_LT(i + 1, texts.size());
      const std::string& details = texts[i + 1].text;
      EXPECT_DOUBLE_EQ(texts[i + 1].baseline_mm, t.baseline_mm);
      EXPECT_NE(details.find("Sheet " + std::to_string(next + 1) + " of 40"), std::string::npos);
      EXPECT_NE(details.find("Seed " + std::to_string(keyed_sheets[next].seed)), std::string::npos);
      used += KeyHeight(keyed[next]);
      ++next;
    }
    // Nothing more would have fitted.
    if (next < keyed.size()) {
      EXPECT_GT(used + KeyHeight(keyed[next]) - kKeyGapMm, kPrintHeightMm) << "page " << p;
    }
  }
  EXPECT_EQ(next, keyed.size());
  // Every answer of every sheet, in order.
  std::vector<std::string> printed, expected;
  for (const PrintedPage& page : pages) {
    for (const PrintedText& t : page.texts) {
      if (t.style == TextStyle::kNumber) printed.push_back(t.text);
    }
  }
  for (const Sheet& r : keyed_sheets) {
    for (auto answers : {ChainAnswerTexts(r), ProductTexts(r).answers, QuotientTexts(r).answers}) {
      for (std::string_view answer : answers) expected.emplace_back(answer);
    }
  }
  EXPECT_EQ(printed, expected);
}

// The height the packing counts for a key is the height drawn: its last line
// ends within one row of the key's foot, the gap after it left clear.
TEST(KeyPageLayout, AKeysHeightIsWhatItsLayoutDraws) {
  // Titles on the heading's line, and long enough for lines of their own.
  const std::string titles[] = {
      "", "Class 3B",
      "Mrs. Ito's Wednesday afternoon group at the north school building, weeks 12 to 14"};
  for (const Sheet& sheet : RealSheets()) {
    for (const std::string& title : titles) {
      const SheetKey keyed[] = {KeyOf(sheet, 0, 1, title)};
      const std::vector<PrintedPage> pages = LayOutKeyPages(keyed);
      ASSERT_EQ(pages.size(), 1u);
      double lowest = 0;
      for (const PrintedText& t : pages[0].texts) lowest = std::max(lowest, t.baseline_mm);
      const KeySizes& k = PageSizesOf(sheet.level).key;
      const double foot = KeyHeight(keyed[0]) - kKeyGapMm;
      EXPECT_LE(lowest, foot) << "level " << sheet.level << " title '" << title << "'";
      EXPECT_GE(lowest, foot - std::max(k.chain_row_mm, k.operation_row_mm))
          << "level " << sheet.level << " title '" << title << "'";
    }
  }
}

}  // namespace
}  // namespace tovak::page
