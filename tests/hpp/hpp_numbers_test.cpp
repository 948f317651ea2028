// Display texts read as exact values, and what does not read as one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tovak/tovak.hpp>

namespace {

// scaled is the value times 10 to the power of places, so "2.3200" reads as 23200 with 4 places:
// closing zeros count as places and are not dropped.
struct Reading {
  const char* text;
  long long scaled;
  int places;
};

TEST(ParseDecimal, ReadsEveryFormTheLibraryWrites) {
  const Reading readings[] = {
      {"0", 0, 0},
      {"7", 7, 0},
      {"999", 999, 0},
      {"4,742", 4742, 0},
      {"-1,005", -1005, 0},
      {"978,121", 978121, 0},
      {"9,999,999", 9999999, 0},
      {"0.00", 0, 2},
      {"-0.05", -5, 2},
      {"171.42", 17142, 2},
      {"-1,234.56", -123456, 2},
      {"2.3200", 23200, 4},
      {"99.8501", 998501, 4},
  };
  for (const Reading& r : readings) {
    const std::optional<tovak::Decimal> value = tovak::parse_decimal(r.text);
    ASSERT_TRUE(value.has_value()) << r.text;
    EXPECT_EQ(value->scaled, r.scaled) << r.text;
    EXPECT_EQ(value->places, r.places) << r.text;
  }
}

TEST(ParseDecimal, RefusesWhatIsNotADisplayText) {
  // Four digits without a comma are refused, as are groups that are not three long. The last text
  // is grouped correctly and would fit 64 bits, so checking the commas and the int64 range alone
  // would wrongly let it in.
  for (const char* text : {"",         "-",
                           ".",        "1.",
                           ".5",       "-.5",
                           "1234",     "12,34",
                           "1,2345",   ",123",
                           "1,,234",   "12,345,67",
                           "1,234,56", "01",
                           "00.5",     "+1",
                           "--1",      "1.2.3",
                           "1.-2",     "1 ",
                           "x",        "1,234,567,890,123,456"}) {
    EXPECT_FALSE(tovak::parse_decimal(text).has_value()) << '"' << text << '"';
  }
}

TEST(Number, ReadsAFieldWithoutItsNulAsTenCharacters) {
  // The field is full to its last byte with no NUL, so reading has to stop at the array's size.
  char field[TOVAK_NUMBER_TEXT_SIZE];
  for (char& c : field) c = '7';
  const tovak::Number number(field);
  EXPECT_EQ(number.text(), "7777777777");
  EXPECT_FALSE(number.has_value());
  EXPECT_EQ(number.scaled(), 0);
  // Nine characters and the NUL fill a ten-byte field exactly.
  const tovak::Number cut("12,345,67");
  EXPECT_EQ(cut.text(), "12,345,67");
  EXPECT_FALSE(cut.has_value());
}

}  // namespace
