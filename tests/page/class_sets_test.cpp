// A school's run of several classes through the printed writer: each sheet
// and each key under its own class's title, counted within its class, the
// reprint line asked for with that title, and a document title that names
// the set as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/html_format.h"
#include "formats/html_text.h"
#include "made_sheets.h"
#include "page_options.h"

namespace tovak::page {
namespace {

// Cuts each section out of the document, from its opening tag up to, but not including, the next
// closing tag. The marker ends with the quote after `kind`, so only a class attribute of exactly
// "page sheet" or "page keys" matches.
std::vector<std::string> Sections(const std::string& html, const std::string& kind) {
  std::vector<std::string> sections;
  const std::string start = "<section class=\"page " + kind + "\"";
  for (size_t at = html.find(start); at != std::string::npos; at = html.find(start, at + 1)) {
    sections.push_back(html.substr(at, html.find("</section>", at) - at));
  }
  return sections;
}

TEST(ClassSets, EachClassHasItsTitleOnItsSheetsAndKeys) {
  PageOptions options;
  options.classes = {{"3B", 3, 2}, {"Mrs. Ito's 5A", 5, 1}, {"", 10, 1}};
  // 2 + 1 + 1 sheets over the three classes, the same four that are generated below.
  options.total = 4;
  std::vector<std::string> reprint_titles;
  options.reprint = [&](int level, uint32_t seed, const std::string& title) {
    reprint_titles.push_back(title);
    return "tovak " + std::to_string(level) + " --seed " + std::to_string(seed);
  };
  // Levels follow the classes in order, while the seeds run on from 70 to 73 without starting
  // again at a new class.
  const Sheet sheets[] = {tovak::generate(3, 70), tovak::generate(3, 71), tovak::generate(5, 72),
                          tovak::generate(10, 73)};
  const std::string html = testing::FormatMadeSheets<HtmlWriter>(sheets, options);

  const auto pages = Sections(html, "sheet");
  ASSERT_EQ(pages.size(), 4u);
  const std::string ito = HtmlEscaped("Mrs. Ito's 5A");
  EXPECT_NE(pages[0].find(">3B<"), std::string::npos);
  EXPECT_NE(pages[0].find("Sheet 1 of 2"), std::string::npos);
  EXPECT_NE(pages[1].find("Sheet 2 of 2"), std::string::npos);
  EXPECT_NE(pages[2].find(">" + ito + "<"), std::string::npos);
  EXPECT_EQ(pages[2].find("Sheet "), std::string::npos);  // a class of one sheet
  EXPECT_EQ(pages[3].find("3B"), std::string::npos);
  EXPECT_EQ(pages[3].find(ito), std::string::npos);
  // One call for each sheet, in sheet order: "3B" comes twice for its two sheets, and the untitled
  // class passes an empty title.
  EXPECT_EQ(reprint_titles, (std::vector<std::string>{"3B", "3B", "Mrs. Ito's 5A", ""}));

  // Everything from the first key page on, so that a title on a sheet page cannot satisfy the
  // checks below. Without any key page, substr would throw here.
  const std::string keys = html.substr(html.find("<section class=\"page keys\""));
  // The two escaped bytes are a middle dot in UTF-8.
  const std::string separator = "  \xc2\xb7  ";
  size_t three_b = 0;
  for (size_t at = keys.find("Answer key" + separator + "3B<"); at != std::string::npos;
       at = keys.find("Answer key" + separator + "3B<", at + 1)) {
    ++three_b;
  }
  EXPECT_EQ(three_b, 2u);
  EXPECT_NE(keys.find("Answer key" + separator + ito + "<"), std::string::npos);
  EXPECT_NE(keys.find(">Answer key<"), std::string::npos);  // the class without a title

  // The untitled class adds no name here, but its level 10 and its sheet are still counted.
  EXPECT_NE(html.find("<title>3B and " + ito +
                      " - tovak worksheets, Levels 3, 5 and 10 from seed 70 (4 sheets)</title>"),
            std::string::npos)
      << html.substr(0, 600);
}

// Places count from 0. Classes A, B and C take run indexes 0 to 2, 3, and 4 to 5, so index 4 is 4
// - 3 - 1 = 0 within C.
TEST(ClassSets, ASheetsPlaceIsCountedInItsClass) {
  PageOptions options;
  options.classes = {{"A", 1, 3}, {"B", 2, 1}, {"C", 3, 2}};
  options.total = 6;
  const std::pair<int, SheetPlace> expected[] = {
      {0, {"A", 0, 3}}, {2, {"A", 2, 3}}, {3, {"B", 0, 1}}, {4, {"C", 0, 2}}, {5, {"C", 1, 2}}};
  for (const auto& [index, place] : expected) {
    const SheetPlace found = PlaceOfSheet(options, index);
    EXPECT_EQ(found.title, place.title) << index;
    EXPECT_EQ(found.index, place.index) << index;
    EXPECT_EQ(found.count, place.count) << index;
  }
  // Without classes: the whole run is one, under its title.
  PageOptions plain;
  plain.total = 30;
  plain.title = "3B";
  const SheetPlace found = PlaceOfSheet(plain, 12);
  EXPECT_EQ(found.title, "3B");
  EXPECT_EQ(found.index, 12);
  EXPECT_EQ(found.count, 30);
}

}  // namespace
}  // namespace tovak::page
