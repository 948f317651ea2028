#include "layout/key_page_layout.h"

#include <algorithm>
#include <string>
#include <utility>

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

// Both KeyHeight and AddKey call this with the same key and locale, so the number of title lines
// measured is the number drawn.
KeyHeading KeyHeadingOf(const SheetKey& keyed, const PageLocale& locale) {
  KeyHeading h;
  h.label = locale.Tr(kAnswerKeyLabel);
  if (keyed.total > 1) {
    h.details = SheetPosition(keyed.index, keyed.total, locale) + std::string(kSeparator);
  }
  // The seed in Latin digits, as the reprint line and the tool take it.
  h.details += locale.Tr("Level {1}", {locale.Count(keyed.level)}) + std::string(kSeparator) +
               locale.Tr("Seed {1}", {std::to_string(keyed.seed)});
  if (keyed.title.empty()) return h;
  const std::string on_line = h.label + std::string(kSeparator) + keyed.title;
  // What the details at the right leave of the heading's line, less 4 mm to keep the two apart.
  const double room = kPrintWidthMm - TextWidthEm(h.details, false) * kKeyDetailFontMm - 4.0;
  // The title may be any letters: TextWidthEm's estimate by kind of letter,
  // or the font's own widths where a run of wide letters passes it.
  const auto bold_em = [](std::string_view t) {
    return std::max(TextWidthEm(t, true), BoldTextWidthEm(t));
  };
  if (bold_em(on_line) * kKeyHeadingFontMm <= room) {
    h.label = on_line;
    return h;
  }
  // Shrinks the title from 4.2 mm in steps of 0.05 until it wraps to two lines or fewer. The floor
  // of 10 pt is about 3.53 mm, so the last size tried is 3.55.
  for (double size = kKeyHeadingFontMm; size >= kKeyTitleMinMm - 1e-9; size -= 0.05) {
    h.title_size_mm = size;
    h.title_lines = WrapToWidth(keyed.title, kPrintWidthMm,
                                [&](std::string_view t) { return bold_em(t) * size; });
    if (h.title_lines.size() <= 2) break;
  }
  // A title still longer at the smallest size keeps its first two lines. The min keeps resize from
  // adding an empty second line to a title of one.
  h.title_lines.resize(std::min<size_t>(h.title_lines.size(), 2));
  return h;
}

double KeyHeadingHeight(const KeyHeading& h) {
  // A title on two lines of its own makes 7.0 + 2 * 4.8 = 16.6 mm.
  return kKeyHeadingMm + kKeyTitleLineMm * static_cast<double>(h.title_lines.size());
}

void AddKey(PrintedPage& page, const SheetKey& keyed, double top, const PageLocale& locale) {
  const LevelPageSizes& sizes = PageSizesOf(keyed.level);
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
  // Moves down by the title lines alone, so the rule keeps its distance from the last line of the
  // heading.
  top += KeyHeadingHeight(heading) - kKeyHeadingMm;
  page.rules.push_back({0, top + 6.0, kPrintWidthMm, 0.3});
  top += kKeyHeadingMm;

  const KeyAnswers& answers = keyed.chains;
  if (!answers.empty()) {
    AddText(page, locale.Tr(kChainSectionTitle), 0, top + 4.0, k.number_font_mm, TextAlign::kLeft,
            TextStyle::kBold);
    top += kKeySectionTitleMm;
    const ChainSizes& c = sizes.chains;
    const auto per_row = static_cast<size_t>(c.per_row);
    // A hand-made record's answers may be wider than its level's.
    double font = k.font_mm;
    for (size_t i = 0; i < answers.size(); ++i) {
      // Each result is the next call's upper limit, so the size can only fall and ends at what the
      // widest answer needs; all the chain answers then share it.
      font = FittingFont(NumberWidthEm(answers[i]), c.column_mm - 2 * kCellPaddingMm, font);
    }
    for (size_t i = 0; i < answers.size(); ++i) {
      const size_t row = i / per_row;  // the sheet's row of chains
      const double row_top = top + static_cast<double>(row) * k.chain_row_mm;
      // With 5 chains to a row, the seventh answer (i = 6) is in row 1, and its cell ends at 2 *
      // column_mm.
      const double cell_right = static_cast<double>(i % per_row + 1) * c.column_mm;
      const double right = cell_right - kCellPaddingMm;
      AddNumberInCell(page, locale.Count(i + 1), right, row_top + 4.0, k.number_font_mm,
                      TextAlign::kRight, TextStyle::kBold, cell_right - c.column_mm, cell_right);
      AddNumberInCell(page, locale.Number(answers[i]), right, row_top + 9.4, font,
                      TextAlign::kRight, TextStyle::kNumber, cell_right - c.column_mm, cell_right);
    }
    // Rounds up so that a partial row takes full height: 7 answers at 5 to a row make 2 rows.
    const size_t rows = (answers.size() + per_row - 1) / per_row;
    top += static_cast<double>(rows) * k.chain_row_mm;
  }

  const KeyAnswers* tables[] = {&keyed.products, &keyed.quotients};
  const std::string_view titles[] = {kProductSectionTitle, kQuotientSectionTitle};
  // Without either table the gap is left out too, as KeyHeight reckons it.
  if (tables[0]->empty() && tables[1]->empty()) return;
  top += kKeyOperationsGapMm;
  const double table_width = (kPrintWidthMm - kOperationsGapMm) / 2;
  for (size_t t = 0; t < 2; ++t) {
    // Comes from the table's position, not from what has been drawn: quotients stay in the right
    // half even when there are no products.
    const double x = static_cast<double>(t) * (table_width + kOperationsGapMm);
    if (tables[t]->empty()) continue;
    AddText(page, locale.Tr(titles[t]), x, top + 4.0, k.number_font_mm, TextAlign::kLeft,
            TextStyle::kBold);
    for (size_t i = 0; i < tables[t]->size(); ++i) {
      // Row i ends (i + 1) rows below the title; the baseline sits 0.6 mm above that end.
      const double baseline =
          top + kKeySectionTitleMm + static_cast<double>(i + 1) * k.operation_row_mm - 0.6;
      AddText(page, locale.Count(i + 1) + ".", x + kIndexColumnMm - 1.5, baseline, k.number_font_mm,
              TextAlign::kRight, TextStyle::kBold);
      const double answer_right = x + kIndexColumnMm + k.answer_column_mm;
      AddNumberInCell(page, locale.Number((*tables[t])[i]), answer_right, baseline, k.font_mm,
                      TextAlign::kRight, TextStyle::kNumber, x + kIndexColumnMm,
                      answer_right + kCellPaddingMm);
    }
  }
}

}  // namespace

void KeyAnswers::push_back(std::string_view text) {
  // Further answers are dropped once ten are held, which keeps count_ a valid index.
  if (count_ == kCapacity) return;
  // Text longer than its slot is cut to fit. The length is stored in one byte, so a slot must not
  // grow past 255 characters.
  const std::size_t length = std::min(text.size(), texts_[count_].size());
  std::copy_n(text.data(), length, texts_[count_].data());
  lengths_[count_] = static_cast<std::uint8_t>(length);
  ++count_;
}

// The answers are copied into the key's own arrays, so the key stays valid after the sheet is
// gone.
SheetKey KeyOf(const Sheet& sheet, int index, int total, std::string title) {
  SheetKey key;
  key.level = sheet.level;
  key.seed = sheet.seed;
  key.index = index;
  key.total = total;
  key.title = std::move(title);
  for (const std::string_view answer : ChainAnswerTexts(sheet)) key.chains.push_back(answer);
  for (const std::string_view answer : ProductTexts(sheet).answers) key.products.push_back(answer);
  for (const std::string_view answer : QuotientTexts(sheet).answers) {
    key.quotients.push_back(answer);
  }
  return key;
}

double KeyHeight(const SheetKey& keyed, const PageLocale& locale) {
  const LevelPageSizes& sizes = PageSizesOf(keyed.level);
  const int per_row = sizes.chains.per_row;
  const int chain_rows = (static_cast<int>(keyed.chains.size()) + per_row - 1) / per_row;
  // The tables stand side by side, so the longer one sets the height: 10 products and 7 quotients
  // take 10 rows.
  const int operation_rows =
      static_cast<int>(std::max(keyed.products.size(), keyed.quotients.size()));
  const double chains =
      chain_rows > 0 ? kKeySectionTitleMm + chain_rows * sizes.key.chain_row_mm : 0.0;
  const double operations = operation_rows > 0 ? kKeyOperationsGapMm + kKeySectionTitleMm +
                                                     operation_rows * sizes.key.operation_row_mm
                                               : 0.0;
  return KeyHeadingHeight(KeyHeadingOf(keyed, locale)) + chains + operations + kKeyGapMm;
}

namespace {

// Whether a key of `height` goes to a new page, the page so far filled to
// `top` (and begun: `started`).
bool StartsPage(bool started, double top, double height) {
  return started && top > 0 && top + height - kKeyGapMm > kPrintHeightMm;
}

}  // namespace

std::vector<std::size_t> KeyPageStarts(std::span<const SheetKey> keys, const PageLocale& locale) {
  std::vector<std::size_t> starts;
  bool started = false;
  double top = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const double height = KeyHeight(keys[i], locale);
    if (StartsPage(started, top, height)) top = 0;
    if (top == 0) starts.push_back(i);
    started = true;
    top += height;
  }
  return starts;
}

bool LayOutKeyPages(std::span<const SheetKey> keys, const PageLocale& locale,
                    const std::function<bool(const PrintedPage&)>& draw) {
  PrintedPage page;
  bool started = false;
  double top = 0;
  const auto finished = [&] {
    if (locale.right_to_left()) MirrorPage(page);
    return draw(page);
  };
  for (const SheetKey& key : keys) {
    const double height = KeyHeight(key, locale);
    if (StartsPage(started, top, height)) {
      if (!finished()) return false;
      page = PrintedPage();
      top = 0;
    }
    if (top == 0) page.kind = PageKind::kKeys;
    started = true;
    AddKey(page, key, top, locale);
    top += height;
  }
  return !started || finished();
}

std::vector<PrintedPage> LayOutKeyPages(std::span<const SheetKey> keys, const PageLocale& locale) {
  std::vector<PrintedPage> pages;
  // The page is reused after each call, so it is copied here. The callback cannot fail, which is
  // why the result is not checked.
  LayOutKeyPages(keys, locale, [&](const PrintedPage& page) {
    pages.push_back(page);
    return true;
  });
  return pages;
}

}  // namespace tovak::page
