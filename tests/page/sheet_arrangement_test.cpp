// Where things stand on a sheet page and its key, as properties of real
// sheets of every level: each chain's box directly under its own terms, the
// key's answers in the sheet's own arrangement, one type size for a page's
// numbers with at least a digit's width between neighbouring columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/font_metrics.h"
#include "layout/key_page_layout.h"
#include "layout/level_page_sizes.h"
#include "layout/sheet_page_layout.h"
#include "real_sheets.h"

namespace tovak::page {
namespace {

using testing::RealSheets;

struct Span {
  double left, right, top, bottom;
};

// A number's ink: its estimated width left of its right-aligned end (every
// number on these pages stands right-aligned), a type size high.
Span NumberSpan(const PrintedText& t) {
  const double width = NumberWidthEm(t.text) * t.size_mm;
  return {t.x_mm - width, t.x_mm, t.baseline_mm - 0.76 * t.size_mm,
          t.baseline_mm + 0.2 * t.size_mm};
}

// The terms of each chain, as laid out: the page's first numbers, chain by chain.
std::vector<std::vector<Span>> ChainTermSpans(const PrintedPage& page, const Sheet& sheet) {
  std::vector<std::vector<Span>> chains;
  size_t next = 0;
  std::vector<const PrintedText*> numbers;
  for (const PrintedText& t : page.texts) {
    if (t.style == TextStyle::kNumber) numbers.push_back(&t);
  }
  for (const Chain& chain : sheet.chains) {
    std::vector<Span>& spans = chains.emplace_back();
    for (size_t i = 0; i < chain.terms.size(); ++i) spans.push_back(NumberSpan(*numbers[next++]));
  }
  return chains;
}

Span Bounds(const std::vector<Span>& spans) {
  Span b = spans.front();
  for (const Span& s : spans) {
    b = {std::min(b.left, s.left), std::max(b.right, s.right), std::min(b.top, s.top),
         std::max(b.bottom, s.bottom)};
  }
  return b;
}

std::string Where(const Sheet& sheet) {
  return "level " + std::to_string(sheet.level) + " seed " + std::to_string(sheet.seed);
}

TEST(SheetArrangement, EachChainsBoxStandsDirectlyUnderItsOwnTerms) {
  for (const Sheet& sheet : RealSheets()) {
    const PrintedPage page = LayOutSheetPage(sheet, {});
    const auto chains = ChainTermSpans(page, sheet);
    ASSERT_GE(page.boxes.size(), chains.size()) << Where(sheet);
    for (size_t c = 0; c < chains.size(); ++c) {
      const Span terms = Bounds(chains[c]);
      const PrintedBox& box = page.boxes[c];
      const double box_right = box.x_mm + box.width_mm;
      SCOPED_TRACE(Where(sheet) + " chain " + std::to_string(c + 1));
      // Under the terms, as wide as they stand at least, and close below them.
      EXPECT_LE(box.x_mm, terms.left + 1e-9);
      EXPECT_GE(box_right, terms.right - 1e-9);
      EXPECT_GT(box.y_mm, terms.bottom);
      EXPECT_LT(box.y_mm - terms.bottom, 8.0);
      // And under no other chain's terms.
      for (size_t d = 0; d < chains.size(); ++d) {
        if (d == c) continue;
        const Span other = Bounds(chains[d]);
        const bool same_block = other.top < box.y_mm && box.y_mm - other.bottom < 8.0;
        if (same_block) {
          EXPECT_TRUE(other.right <= box.x_mm || other.left >= box_right) << "chain " << d + 1;
        }
      }
    }
  }
}

TEST(KeyArrangement, ChainAnswersStandAsTheSheetsBoxes) {
  const auto& sheets = RealSheets();
  for (size_t s = 0; s < sheets.size(); s += 5) {
    const Sheet& sheet = sheets[s];
    SCOPED_TRACE(Where(sheet));
    const PrintedPage page = LayOutSheetPage(sheet, {});
    const SheetKey keyed[] = {KeyOf(sheet, 0, 1)};
    const std::vector<PrintedPage> keys = LayOutKeyPages(keyed);
    ASSERT_EQ(keys.size(), 1u);
    std::vector<const PrintedText*> answers;
    for (const PrintedText& t : keys[0].texts) {
      if (t.style == TextStyle::kNumber && answers.size() < sheet.chains.size()) {
        answers.push_back(&t);
      }
    }
    ASSERT_EQ(answers.size(), sheet.chains.size());
    for (size_t c = 0; c < answers.size(); ++c) {
      // Each answer within its chain's box, seen from above.
      const Span answer = NumberSpan(*answers[c]);
      const PrintedBox& box = page.boxes[c];
      EXPECT_GE(answer.left, box.x_mm - 1e-9) << "chain " << c + 1;
      EXPECT_LE(answer.right, box.x_mm + box.width_mm + 1e-9) << "chain " << c + 1;
      // Rows as the sheet's rows of boxes, in the same order.
      for (size_t d = 0; d < answers.size(); ++d) {
        const double sheet_rows = page.boxes[d].y_mm - box.y_mm;
        const double key_rows = answers[d]->baseline_mm - answers[c]->baseline_mm;
        EXPECT_EQ(sheet_rows > 1e-9, key_rows > 1e-9) << "chains " << c + 1 << ", " << d + 1;
        EXPECT_EQ(std::abs(sheet_rows) < 1e-9, std::abs(key_rows) < 1e-9)
            << "chains " << c + 1 << ", " << d + 1;
      }
    }
  }
}

TEST(SheetType, OneSizeForEveryNumberAndADigitBetweenColumns) {
  for (const Sheet& sheet : RealSheets()) {
    SCOPED_TRACE(Where(sheet));
    const PrintedPage page = LayOutSheetPage(sheet, {});
    double size = 0;
    for (const PrintedText& t : page.texts) {
      if (t.style != TextStyle::kNumber) continue;
      if (size == 0) size = t.size_mm;
      EXPECT_DOUBLE_EQ(t.size_mm, size) << t.text;
    }
    const auto chains = ChainTermSpans(page, sheet);
    const int per_row = PageSizesOf(sheet.level).chains.per_row;
    for (size_t c = 0; c + 1 < chains.size(); ++c) {
      if (static_cast<int>(c % static_cast<size_t>(per_row)) == per_row - 1) continue;
      const double gap = Bounds(chains[c + 1]).left - Bounds(chains[c]).right;
      EXPECT_GE(gap, kDigitEm * size) << "between chains " << c + 1 << " and " << c + 2;
    }
  }
}

}  // namespace
}  // namespace tovak::page
