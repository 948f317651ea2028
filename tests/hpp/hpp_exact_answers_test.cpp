// Exact answers and rounding directions of questions from records of any
// origin: two ten-character numbers multiply past 64 bits, so the reading is
// checked against 128-bit arithmetic over many hostile but well-formed texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <tovak/tovak.hpp>

#include "wide_integers.h"

namespace {

// Questions are written as raw text records, read back through the C++ header, and the exact
// fraction and rounding direction it reports are compared with expected ones. Hand-picked rows of
// operands, shown answer and direction come first. Where the compiler has 128-bit integers, a
// seeded loop then draws random texts, each kept beside its integer value, so the expected answer
// is worked out without parsing the text again.
struct Case {
  const char* first;
  const char* second;
  const char* shown;
  tovak::Rounded rounded;
};

// The field is zeroed first because the question records start out uninitialised. A text as long
// as the field fills it with no terminating zero, and a longer one is cut off.
void Fill(char (&field)[TOVAK_NUMBER_TEXT_SIZE], const std::string& text) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, text.data(), text.size() < sizeof field ? text.size() : sizeof field);
}

tovak::Product ReadProduct(const std::string& a, const std::string& b, const std::string& shown) {
  ProductQuestion question;
  Fill(question.multiplicand, a);
  Fill(question.multiplier, b);
  Fill(question.product, shown);
  return tovak::read_product(question);
}

tovak::Quotient ReadQuotient(const std::string& a, const std::string& b, const std::string& shown) {
  QuotientQuestion question;
  Fill(question.dividend, a);
  Fill(question.divisor, b);
  Fill(question.quotient, shown);
  return tovak::read_quotient(question);
}

TEST(HppExactAnswers, LargeAndTinyOperandsGiveTheTrueDirection) {
  // Directions compare signed values, not magnitudes: -92,234 lies below -1e-14, so it counts as
  // down. A shown answer equal to the exact one also reads as down when a decimal place appears,
  // as in 1.5 x 3 = 4.5.
  const Case products[] = {
      // 1e-14 shown as 92,234: the cross products pass 2^63.
      {"0.0000001", "0.0000001", "92,234", tovak::Rounded::up},
      {"0.0000001", "0.0000001", "0.0000000", tovak::Rounded::down},
      {"-0.0000001", "0.0000001", "-92,234", tovak::Rounded::down},
      {"99,999.999", "99,999.999", "9.9", tovak::Rounded::down},
      {"1.5", "3", "4.5", tovak::Rounded::down},
      {"1.5", "3", "4.6", tovak::Rounded::up},
  };
  for (const Case& c : products) {
    EXPECT_EQ(ReadProduct(c.first, c.second, c.shown).rounded, c.rounded)
        << c.first << " x " << c.second << " shown " << c.shown;
  }
  const Case quotients[] = {
      {"9,999,999", "0.0000001", "1.5", tovak::Rounded::down},
      {"0.0000001", "9,999,999", "92,234.5", tovak::Rounded::up},
      {"-9,999,999", "0.0000001", "-0.5", tovak::Rounded::up},
      {"1", "3", "0.33", tovak::Rounded::down},
      {"1", "3", "0.34", tovak::Rounded::up},
  };
  for (const Case& c : quotients) {
    EXPECT_EQ(ReadQuotient(c.first, c.second, c.shown).rounded, c.rounded)
        << c.first << " / " << c.second << " shown " << c.shown;
  }
}

TEST(HppExactAnswers, AnExactAnswerTooLargeFor64BitsIsUnknownNotWrapped) {
  // The product is about 1e20, while a signed 64-bit integer ends near 9.2e18. With no exact value
  // to compare against, the direction has to be no.
  const tovak::Product big = ReadProduct("9999999999", "9999999999", "1.5");
  EXPECT_FALSE(big.exact.known());
  EXPECT_EQ(big.rounded, tovak::Rounded::no);
  // Cancelled before it is multiplied, 0.0000001 x 0.0000001 fits.
  const tovak::Product tiny = ReadProduct("0.0000001", "0.0000001", "0");
  EXPECT_EQ(tiny.exact, (tovak::Fraction{1, 100000000000000}));
}

TEST(HppExactAnswers, AnEmptyTextIsAnEmptyNumber) {
  // A default string_view has a null data pointer as well as zero length, so this covers both at
  // once.
  const tovak::Number empty{std::string_view{}};
  EXPECT_TRUE(empty.text().empty());
  EXPECT_FALSE(empty.has_value());
}

#ifdef __SIZEOF_INT128__
using tovak::testing::Int128;
using tovak::testing::LowestTerms;
using tovak::testing::Power;

// A display text of the library's form that fits a field: up to ten
// characters, any sign, up to eight places.
struct Drawn {
  std::string text;
  // The value times ten to the power of places: -1.25 is held as -125 with places 2.
  std::int64_t scaled;
  int places;
};

Drawn DrawNumber(std::mt19937_64& random) {
  for (;;) {
    const int digits = static_cast<int>(random() % 10) + 1;
    std::int64_t magnitude = 0;
    for (int d = 0; d < digits; ++d) magnitude = magnitude * 10 + static_cast<int>(random() % 10);
    const int places = static_cast<int>(random() % 9);
    // Zero never takes a minus sign.
    const bool negative = random() % 2 == 0 && magnitude != 0;
    std::string fraction;
    std::int64_t whole = magnitude;
    // Peels the lowest digits off into the fraction: 12345 with 2 places gives "45" and leaves
    // 123. Leading zeros of the fraction survive, so 5 with 2 places becomes 0.05.
    for (int p = 0; p < places; ++p) {
      fraction.insert(fraction.begin(), static_cast<char>('0' + whole % 10));
      whole /= 10;
    }
    const std::string plain = std::to_string(whole);
    std::string grouped;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      // A comma goes in wherever a multiple of three digits remains: 1234567 gets them before the
      // 2 and the 5.
      if (i > 0 && (plain.size() - i) % 3 == 0) grouped += ',';
      grouped += plain[i];
    }
    std::string text = (negative ? "-" : "") + grouped + (places > 0 ? "." + fraction : "");
    // Sign, commas and point can make the text too long for a field; such a draw is thrown away
    // and made again, since Fill would cut it and break the match with scaled.
    if (text.size() <= TOVAK_NUMBER_TEXT_SIZE) {
      return {text, negative ? -magnitude : magnitude, places};
    }
  }
}

tovak::Rounded ExpectedDirection(const Drawn& a, const Drawn& b, const Drawn& shown,
                                 const tovak::Fraction& exact) {
  if (!exact.known()) return tovak::Rounded::no;
  // Three whole numbers count as not rounded, even when the shown answer is wrong.
  if (a.places == 0 && b.places == 0 && shown.places == 0) return tovak::Rounded::no;
  // Cross-multiplying avoids division: 1/3 shown as 0.33 compares 33 x 3 = 99 with 1 x 100 = 100,
  // so down; 0.34 gives 102, so up. This ordering relies on a positive denominator.
  const Int128 left = Int128{shown.scaled} * exact.denominator;
  const Int128 right = Int128{exact.numerator} * Power(shown.places);
  return left <= right ? tovak::Rounded::down : tovak::Rounded::up;
}

TEST(HppExactAnswers, AgreeWith128BitArithmeticOverManyDrawnQuestions) {
  std::mt19937_64 random(20261224);
  for (int i = 0; i < 200000; ++i) {
    const Drawn a = DrawNumber(random);
    const Drawn b = DrawNumber(random);
    const Drawn shown = DrawNumber(random);
    const tovak::Product product = ReadProduct(a.text, b.text, shown.text);
    const tovak::Fraction product_exact =
        LowestTerms(Int128{a.scaled} * b.scaled, Power(a.places + b.places));
    ASSERT_EQ(product.exact, product_exact) << a.text << " x " << b.text;
    ASSERT_EQ(product.rounded, ExpectedDirection(a, b, shown, product_exact))
        << a.text << " x " << b.text << " shown " << shown.text;
    const tovak::Quotient quotient = ReadQuotient(a.text, b.text, shown.text);
    // Each operand's power of ten crosses to the other side: 1.5 / 0.3 becomes (15 x 10) / (3 x
    // 10) = 5. A drawn divisor can be zero, so LowestTerms may receive a zero denominator.
    const tovak::Fraction quotient_exact =
        LowestTerms(Int128{a.scaled} * Power(b.places), Int128{b.scaled} * Power(a.places));
    ASSERT_EQ(quotient.exact, quotient_exact) << a.text << " / " << b.text;
    ASSERT_EQ(quotient.rounded, ExpectedDirection(a, b, shown, quotient_exact))
        << a.text << " / " << b.text << " shown " << shown.text;
  }
}
#endif

}  // namespace
