/*
 * Checks the text that EncodeWorksheet writes from a Worksheet: the level, then chains, products
 * and quotients, with '@' between the fields of a group and '#' closing the level and each group.
 * Each test zero-initializes its own record, fills in counts and field texts, encodes into a local
 * buffer and compares the result, so no state passes between tests.
 */
#include "frame/worksheet_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frame/number_text.h"
#include "sheet_helpers.h"

namespace tovak {
namespace {

TEST(WorksheetText, LayoutOfEveryGroupKind) {
  Worksheet w{};
  w.level = 5;
  w.chain_count = 2;
  w.product_count = 1;
  w.quotient_count = 1;
  w.chains[0].term_count = 2;
  FormatGrouped(12, w.chains[0].terms[0]);
  FormatGrouped(-3, w.chains[0].terms[1]);
  FormatGrouped(9, w.chains[0].answer);
  w.chains[1].term_count = 0;  // a chain without terms is its answer alone
  FormatGrouped(0, w.chains[1].answer);
  FormatGrouped(345, w.products[0].multiplicand);
  FormatGrouped(67, w.products[0].multiplier);
  FormatGrouped(23115, w.products[0].product);
  // The last argument is the number of decimals: 23200 with 4 gives 2.3200, keeping trailing
  // zeros, and 67 with 2 gives 0.67.
  FormatFixedPoint(w.quotients[0].dividend, 23200, 4);
  FormatFixedPoint(w.quotients[0].divisor, 345, 2);
  FormatFixedPoint(w.quotients[0].quotient, 67, 2);
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  // Filling with a nonzero byte first lets the last loop prove that the encoder itself zeroes the
  // tail.
  std::memset(buffer, 'x', sizeof buffer);
  EncodeWorksheet(w, buffer);
  const char expected[] = "5#12@-3@9#0#345@67@23,115#2.3200@3.45@0.67#";
  EXPECT_STREQ(buffer, expected);
  // sizeof expected counts the NUL, so the loop starts just past the terminator that EXPECT_STREQ
  // relied on.
  for (size_t i = sizeof expected; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '\0') << i;
}

TEST(WorksheetText, NegativeCountsGiveNoGroups) {
  Worksheet w{};
  // quotient_count stays 0 from the initializer, so zero and negative counts are both covered.
  w.level = 7;
  w.chain_count = -1;
  w.product_count = -5;
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  EncodeWorksheet(w, buffer);
  EXPECT_STREQ(buffer, "7#");
}

TEST(WorksheetText, FullestRecordFitsAndOverlargeCountsStayInside) {
  // Every field 9 characters long, every count at the record's room and
  // beyond it: the text stays inside the buffer with its NUL.
  Worksheet w{};
  w.level = -100;
  w.chain_count = 1000;
  w.product_count = 1000;
  w.quotient_count = 1000;
  for (ChainQuestion& c : w.chains) {
    // The count exceeds the terms array, so reading must stop at the array's end; the loops fill
    // every real slot.
    c.term_count = 1000;
    for (auto& t : c.terms) FormatGrouped(-9999999, t);
    FormatGrouped(-9999999, c.answer);
  }
  for (ProductQuestion& p : w.products) {
    FormatGrouped(-9999999, p.multiplicand);
    FormatGrouped(-9999999, p.multiplier);
    FormatGrouped(-9999999, p.product);
  }
  for (QuotientQuestion& q : w.quotients) {
    FormatGrouped(-9999999, q.dividend);
    FormatGrouped(-9999999, q.divisor);
    FormatGrouped(-9999999, q.quotient);
  }
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  EncodeWorksheet(w, buffer);
  // 4 for "-100#", 10 chains of 13 fields, 20 groups of 3 fields, 10 chars each.
  EXPECT_EQ(std::strlen(buffer), 5u + 10u * (13u * 10u) + 20u * 30u);
  EXPECT_LT(std::strlen(buffer), sizeof buffer);
}

TEST(WorksheetText, UnterminatedFieldIsReadOnlyToItsEnd) {
  Worksheet w{};
  w.level = 10;
  w.chain_count = 1;
  w.chains[0].term_count = 1;
  // Fills the whole field and leaves no NUL, so only the field size can end the read. The answer
  // stays empty, hence nothing between '@' and '#'.
  std::memset(w.chains[0].terms[0], '7', TOVAK_NUMBER_TEXT_SIZE);
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  EncodeWorksheet(w, buffer);
  EXPECT_STREQ(buffer, "10#7777777777@#");
}

}  // namespace
}  // namespace tovak
