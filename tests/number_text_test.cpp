/*
 * Pins the exact bytes that the number formatters leave in their ten-byte field, and the results
 * of two small digit helpers. Fixed tables cover the chosen edge cases. A long run of generated
 * values is then compared with StandardText, which builds the same texts independently with
 * std::string. Texts too long for the field are expected to be cut after nine characters, leaving
 * the last byte for the NUL.
 */
#include "frame/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

namespace tovak {
namespace {

struct TextCase {
  int32_t value;
  int decimals;  // 0: FormatGrouped
  const char* text;
};

// The sign and commas count towards the nine characters: 12345678 would be "12,345,678" and loses
// its last digit.
const TextCase kTextCases[] = {
    {0, 0, "0"},
    {999, 0, "999"},
    {1000, 0, "1,000"},
    {-1005, 0, "-1,005"},
    {9999999, 0, "9,999,999"},
    {12345678, 0, "12,345,67"},
    {-1234567, 0, "-1,234,56"},
    {1234567890, 0, "1,234,567"},
    {-2147483647, 0, "-2,147,48"},
    {0, 2, "0.00"},
    {5, 2, "0.05"},
    {-5, 2, "-0.05"},
    {100, 2, "1.00"},
    {-123456, 2, "-1,234.56"},
    {998501, 4, "99.8501"},
    {23200, 4, "2.3200"},
};

TEST(NumberText, FormatsTableOfCases) {
  for (const TextCase& c : kTextCases) {
    NumberText out;
    // Filled with a character that no text contains, so a byte the formatter leaves unwritten is
    // noticed.
    std::memset(out, 'x', sizeof out);
    if (c.decimals == 0) {
      FormatGrouped(c.value, out);
    } else {
      FormatFixedPoint(out, c.value, c.decimals);
    }
    EXPECT_STREQ(out, c.text) << c.value << " with " << c.decimals << " decimals";
    // The whole field is written: text, NUL, zeros.
    for (size_t i = std::strlen(c.text); i < sizeof out; ++i) {
      EXPECT_EQ(out[i], '\0') << c.text << " byte " << i;
    }
  }
}

TEST(NumberText, ShorterSecondTextLeavesNoTrace) {
  NumberText out;
  // The long text goes first: "-1,234.56" uses all nine characters, and the "7" after it must
  // clear eight of them.
  FormatFixedPoint(out, -123456, 2);
  FormatGrouped(7, out);
  // The rest of the array is zero, so memcmp checks the bytes behind the text as well.
  const char expected[sizeof out] = {'7'};
  EXPECT_EQ(std::memcmp(out, expected, sizeof out), 0);
  FormatGrouped(-1234567, out);
  FormatFixedPoint(out, 5, 2);
  const char expected2[sizeof out] = {'0', '.', '0', '5'};
  EXPECT_EQ(std::memcmp(out, expected2, sizeof out), 0);
}

TEST(NumberText, OverlongFixedPointIsCutToItsField) {
  // Longer than any worksheet asks for: cut, never written past 10 bytes.
  struct {
    NumberText field;
    // Character arrays need no padding between them, so the first byte written past field lands in
    // guard.
    char guard[6];
  } s;
  std::memset(&s, 'g', sizeof s);
  FormatFixedPoint(s.field, -2147483647, 2);
  // The full text would be "-21,474,836.47".
  EXPECT_STREQ(s.field, "-21,474,8");
  EXPECT_EQ(std::memcmp(s.guard, "gggggg", 6), 0);
}

// The texts as the standard library writes the digits, grouped by hand, for values spread over
// the whole int32 range at every decimal count the library uses.
std::string StandardText(int32_t value, int decimals) {
  // Widened before the sign is changed, because the negative of INT32_MIN does not fit int32_t.
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string digits = std::to_string(magnitude / scale);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  std::string text = (value < 0 ? "-" : "") + grouped;
  text = text.substr(0, 9);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    while (fraction.size() < static_cast<std::size_t>(decimals)) fraction = "0" + fraction;
    text += ".";
    text += fraction;
  }
  return text.substr(0, 9);
}

TEST(NumberText, AgreesWithStandardDigitsOverTheRange) {
  // The start value is fixed, so each run tests the same numbers; it must not be 0, from which
  // xorshift never moves.
  uint64_t x = 88172645463325252ULL;  // xorshift: values of every magnitude
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // A shift of 0 keeps all 32 bits and one of 31 leaves 0 or 1, so short numbers come up as
    // often as long ones.
    const int shift = static_cast<int>(x % 32);
    const auto value = static_cast<int32_t>(static_cast<uint32_t>(x >> 32) >> shift);
    // Bit 0 is also the lowest bit of shift, so values shifted by an odd count are negated.
    // INT32_MIN is kept as it is, since negating it would overflow.
    const int32_t signed_value = (x & 1u) != 0 && value != INT32_MIN ? -value : value;
    for (int decimals : {0, 2, 4}) {
      NumberText out;
      if (decimals == 0) {
        FormatGrouped(signed_value, out);
      } else {
        FormatFixedPoint(out, signed_value, decimals);
      }
      ASSERT_EQ(std::string(out), StandardText(signed_value, decimals))
          << signed_value << " with " << decimals << " decimals";
    }
  }
  // Tested by itself because the generated values cannot be counted on to reach it.
  NumberText most_negative;
  FormatGrouped(INT32_MIN, most_negative);
  EXPECT_STREQ(most_negative, "-2,147,48");
}

TEST(NumberText, LeadingDigit) {
  // The sign is ignored, and 0 has 0 as its leading digit.
  const std::pair<int32_t, int> cases[] = {{0, 0},       {7, 7},          {-45, 4},
                                           {10, 1},      {1000000000, 1}, {2147483647, 2},
                                           {-999999, 9}, {-2147483647, 2}};
  for (auto [n, d] : cases) EXPECT_EQ(LeadingDigit(n), d) << n;
}

TEST(NumberText, SharesDigitIsSymmetricOverTable) {
  // The sign can matter: 21 and 31 share a digit but -21 and 31 do not, while -12 and 12, or -20
  // and 30, do.
  struct {
    int32_t a, b;
    bool shares;
  } cases[] = {{12, 34, false}, {12, 13, true},    {21, 31, true},   {10, 20, true},
               {123, 9, false}, {-21, 31, false},  {-12, 12, true},  {5, 5, true},
               {-20, 30, true}, {1234, 56, false}, {908, 17, false}, {408, 18, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(SharesDigit(c.a, c.b), c.shares) << c.a << " " << c.b;
    EXPECT_EQ(SharesDigit(c.b, c.a), c.shares) << c.b << " " << c.a;
  }
}

}  // namespace
}  // namespace tovak
