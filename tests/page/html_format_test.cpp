// The printable document as text: self-contained, one page per sheet, keys
// on pages after the sheets, every number in its place. How it looks on
// paper is checked in a real browser (browser_print_test.mjs).
#include "formats/html_format.h"

#include <gtest/gtest.h>

#include "formats/html_text.h"
#include "layout/key_page_layout.h"
#include "layout/sheet_page_layout.h"
#include "made_sheets.h"
#include "record_fixtures.h"
#include "sheet_texts.h"

#ifndef TOVAK_GOLDEN_DIR
#error "TOVAK_GOLDEN_DIR must name the folder of golden sheets"
#endif

namespace tovak::page {
namespace {

// The search resumes one character after each match, not after its end, so overlapping matches
// would count separately.
size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

// Level 5 and seed 3 read L5_S3.txt from the golden folder.
Worksheet GoldenRecord(int level, int seed) {
  return testing::RecordFromText(testing::ReadTextFile(std::string(TOVAK_GOLDEN_DIR) + "/L" +
                                                       std::to_string(level) + "_S" +
                                                       std::to_string(seed) + ".txt"));
}

Sheet GoldenSheet(int level, int seed) {
  return read_sheet(GoldenRecord(level, seed), static_cast<uint32_t>(seed));
}

// The options take their total from `sheets`, so the "Sheet 2 of 3" counts on the pages agree with
// what is written.
std::string FormatHtmlDocument(std::span<const Sheet> sheets, KeyMode key) {
  return testing::FormatMadeSheets<HtmlWriter>(sheets, testing::TestPageOptions(sheets, key));
}

// The part of `html` from the first `begin` marker up to `end` (or the end).
std::string Between(const std::string& html, const std::string& begin, const std::string& end) {
  // A missing marker gives an empty string, which callers must check for before they search the
  // result.
  const size_t from = html.find(begin);
  if (from == std::string::npos) return "";
  // Looks for `end` only after the whole `begin` marker, so a match inside the marker cannot cut
  // the piece short.
  const size_t to = html.find(end, from + begin.size());
  return html.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST(HtmlDocument, IsSelfContainedAndNeedsNoBrowserMargins) {
  const Sheet sheets[] = {GoldenSheet(1, 1), read_sheet(testing::WidestRecord(), 2)};
  const std::string html = FormatHtmlDocument(sheets, KeyMode::kAfter);
  // With position 0, rfind can match only at the very start, so this tests a prefix.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  // Each piece would let the page load or run something else. The search covers the visible text
  // too, so even a plain address printed on a sheet would fail.
  for (const char* outside : {"<script", "http:", "https:", "src=", "<link", "url(", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  // No page margin for the browser to print its headers and footers in,
  // and a note saying so on screen.
  EXPECT_NE(html.find("@page { margin: 0; }"), std::string::npos);
  EXPECT_NE(html.find("<p class=\"print-note\">"), std::string::npos);
  // Seven characters of closing tag and one newline: nothing may follow the document.
  EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

TEST(HtmlDocument, OneSheetPerPageThenKeysFillingTheirPages) {
  for (size_t count : {size_t{1}, size_t{3}, size_t{4}, size_t{5}, size_t{9}}) {
    std::vector<Sheet> sheets;
    std::vector<SheetKey> keyed;
    for (size_t i = 0; i < count; ++i) {
      sheets.push_back(GoldenSheet(5, static_cast<int>(i + 1)));
      // The same index and count that the writer sees, so that laying out these keys gives the
      // page count to expect from the document.
      keyed.push_back(KeyOf(sheets.back(), static_cast<int>(i), static_cast<int>(count)));
    }
    const std::string html = FormatHtmlDocument(sheets, KeyMode::kAfter);
    EXPECT_EQ(Occurrences(html, "<section class=\"page sheet\""), count);
    // Several keys can share a page, so the number of key pages comes from the layout itself,
    // while the headings below must still number one per sheet.
    EXPECT_EQ(Occurrences(html, "<section class=\"page keys\""), LayOutKeyPages(keyed).size());
    EXPECT_EQ(Occurrences(html, ">Answer key"), count);
    // The first key page comes after the last sheet page, which rules out keys in between the
    // sheets.
    EXPECT_GT(html.find("<section class=\"page keys\""),
              html.rfind("<section class=\"page sheet\""));
    const std::string no_key = FormatHtmlDocument(sheets, KeyMode::kNone);
    EXPECT_EQ(Occurrences(no_key, "class=\"page keys\""), 0u);
    EXPECT_EQ(Occurrences(no_key, "<section class=\"page sheet\""), count);
    if (count > 1) {
      EXPECT_NE(html.find("Sheet 2 of " + std::to_string(count)), std::string::npos);
    }
  }
}

TEST(HtmlDocument, SheetShowsQuestionsAndBoxesAndKeyShowsAnswers) {
  const Worksheet record = GoldenRecord(1, 1);
  const Sheet sheets[] = {read_sheet(record, 1)};
  const std::string html = FormatHtmlDocument(sheets, KeyMode::kAfter);
  const std::string page = Between(html, "<section class=\"page sheet\"", "</section>");
  const std::string key = Between(html, "<section class=\"page keys\"", "</section>");
  ASSERT_FALSE(page.empty());
  ASSERT_FALSE(key.empty());
  EXPECT_NE(page.find(">Level 1</span>"), std::string::npos);
  EXPECT_NE(page.find(">To print this sheet again: </span>"), std::string::npos);
  // The text comes from the reprint callback that TestPageOptions sets.
  EXPECT_NE(page.find(">again: level 1, seed 1</span>"), std::string::npos);
  EXPECT_NE(page.find(std::string(kRoundingInstruction)), std::string::npos);
  EXPECT_NE(page.find("Score ______ / 30"), std::string::npos);

  // Every question text on the sheet page, each answer on the key page, and
  // one box per question.
  const auto span = [](std::string_view text) { return "\">" + HtmlNumber(text) + "</span>"; };
  // These views point into the text fields of `record`, which must therefore outlive both lists.
  std::vector<std::string_view> questions, answers;
  // Only the first chain_count entries are questions; the array has room for more. The products
  // and quotients below are bounded in the same way.
  for (const ChainQuestion& chain : std::span(record.chains, record.chain_count)) {
    for (int t = 0; t < chain.term_count; ++t) questions.push_back(chain.terms[t]);
    answers.push_back(chain.answer);
  }
  for (const ProductQuestion& q : std::span(record.products, record.product_count)) {
    questions.push_back(q.multiplicand);
    questions.push_back(q.multiplier);
    answers.push_back(q.product);
  }
  for (const QuotientQuestion& q : std::span(record.quotients, record.quotient_count)) {
    questions.push_back(q.dividend);
    questions.push_back(q.divisor);
    answers.push_back(q.quotient);
  }
  // Finding each text does not show that nothing else is there, nor that a repeated number appears
  // often enough. The equal count closes both gaps.
  EXPECT_EQ(Occurrences(page, "<span class=\"num\""), questions.size());
  for (std::string_view text : questions)
    EXPECT_NE(page.find(span(text)), std::string::npos) << text;
  // Equal counts here also mean that the key page repeats none of the question numbers.
  EXPECT_EQ(Occurrences(key, "<span class=\"num\""), answers.size());
  for (std::string_view text : answers) EXPECT_NE(key.find(span(text)), std::string::npos) << text;
  EXPECT_EQ(Occurrences(page, "class=\"box\""), 30u);
}

TEST(HtmlDocument, TextsAreEscapedAndSubtractionsShowAMinusSign) {
  // The three bytes are the UTF-8 minus sign, U+2212. The literal is split because a 6 straight
  // after \x92 would be read as part of the hex escape.
  EXPECT_EQ(HtmlNumber("-6,948"),
            "\xe2\x88\x92"
            "6,948");
  EXPECT_EQ(HtmlNumber("0.45"), "0.45");
  EXPECT_EQ(HtmlNumber("<&>"), "&lt;&amp;&gt;");
  const Sheet sheets[] = {GoldenSheet(10, 1)};
  std::string html;
  PageOptions options;
  options.key = KeyMode::kNone;
  options.paper = Paper::kLetter;
  options.title = "<b>3B</b> & \"friends\"";
  options.reprint = [](int, uint32_t, const std::string&) { return "<x> & 'y'"; };
  options.screen_note = "Or ask <us>.";
  // Collects the output piece by piece; returning true reports each piece as written.
  HtmlWriter writer(options, [&](std::string_view piece) {
    html += piece;
    return true;
  });
  testing::WriteMadeSheets(sheets, writer);
  // Searches the whole document, so the raw title may not appear in the head either.
  EXPECT_EQ(html.find("<b>3B"), std::string::npos);
  EXPECT_NE(html.find(">&lt;b&gt;3B&lt;/b&gt; &amp; &quot;friends&quot;</span>"),
            std::string::npos);
  // Apostrophes stay as they are, while the double quotes in the title above became entities.
  EXPECT_NE(html.find(">&lt;x&gt; &amp; 'y'</span>"), std::string::npos) << html;
  // Choosing a paper puts its size in the rule; the default options in the first test give a rule
  // with the margin alone.
  EXPECT_NE(html.find("@page { size: letter; margin: 0; }"), std::string::npos);
  // The host's note follows the built-in one in the same paragraph and is escaped like the other
  // texts.
  EXPECT_NE(html.find("headers and footers (or set its margins to none). Or ask &lt;us&gt;.</p>"),
            std::string::npos);
}

// A host with no way to print a sheet again gives no reprint line: the
// page then has no label pointing at nothing.
TEST(HtmlDocument, WithoutAReprintLineTheSheetHasNone) {
  const Sheet sheets[] = {GoldenSheet(3, 1)};
  PageOptions options = testing::TestPageOptions(sheets, KeyMode::kAfter);
  // Clears the callback that TestPageOptions has just set and leaves its other options in place.
  options.reprint = nullptr;
  const std::string html = testing::FormatMadeSheets<HtmlWriter>(sheets, options);
  // Without this check an empty document would pass the search below, which only asks that a text
  // is absent.
  EXPECT_NE(html.find("<section class=\"page sheet\""), std::string::npos);
  EXPECT_EQ(html.find("print this sheet again"), std::string::npos);
}

}  // namespace
}  // namespace tovak::page
