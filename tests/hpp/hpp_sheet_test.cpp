// The C++ value type against the C record it is read from, for every level.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tovak/tovak.hpp>

namespace {

// 4000000000 is above INT32_MAX, so the upper half of the unsigned seed range is covered too.
const std::uint32_t kSeeds[] = {1, 2, 77, 1648, 4000000000u};

// The record comes straight from the C function, which makes it the reference that the C++ sheet
// of the same level and seed is held against.
Worksheet Record(int level, std::uint32_t seed) {
  Worksheet record;
  GetLevelWithSeed(&record, level, tovak::detail::SeedArgument(seed));
  return record;
}

// The display text of an exact value, written from the value alone.
std::string TextOf(const tovak::Decimal& value) {
  // For -123456 with 2 places, scale is 100 and magnitude 123456: the whole part 1234 becomes
  // "1,234", the remainder 56 follows the point, and the text is "-1,234.56".
  std::int64_t scale = 1;
  for (int i = 0; i < value.places; ++i) scale *= 10;
  const std::int64_t magnitude = value.scaled < 0 ? -value.scaled : value.scaled;
  const std::string digits = std::to_string(magnitude / scale);
  // The sign is taken from the value and not from the whole part, which is 0 for -5 with 2 places
  // and would lose the minus of "-0.05".
  std::string text = value.scaled < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma stands before a digit when the digits left, this one included, are a multiple of
    // three; i > 0 keeps "999" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  if (value.places > 0) {
    // Adding scale keeps the leading zeros of the decimals: 5 with 2 places gives 105, and cutting
    // the 1 leaves "05".
    const std::string decimals = std::to_string(scale + magnitude % scale);
    text += '.';
    text += decimals.substr(1);  // past the leading 1 of scale
  }
  return text;
}

// Text and value are checked apart: the value is written out again by TextOf, so a lost digit,
// sign or place shows up even when the text was copied correctly. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void ExpectNumber(const tovak::Number& number, const char (&field)[TOVAK_NUMBER_TEXT_SIZE],
                  const std::string& where) {
  EXPECT_EQ(number.text(), std::string(field)) << where;
  ASSERT_TRUE(number.has_value()) << where << " " << field;
  EXPECT_EQ(TextOf(number.value()), field) << where;
}

TEST(HppSheet, AgreesWithTheRecordFieldByFieldAtEveryLevel) {
  for (int level = 1; level <= 10; ++level) {
    for (std::uint32_t seed : kSeeds) {
      const Worksheet record = Record(level, seed);
      const tovak::Sheet sheet = tovak::generate(level, seed);
      const std::string at = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      EXPECT_EQ(sheet.level, record.level) << at;
      EXPECT_EQ(sheet.seed, seed) << at;
      // The sizes are asserted before the loops because these index the record's arrays by the
      // sheet's sizes.
      ASSERT_EQ(sheet.chains.size(), static_cast<std::size_t>(record.chain_count)) << at;
      ASSERT_EQ(sheet.products.size(), static_cast<std::size_t>(record.product_count)) << at;
      ASSERT_EQ(sheet.quotients.size(), static_cast<std::size_t>(record.quotient_count)) << at;
      std::size_t c = 0;
      for (const tovak::Chain& chain : sheet.chains) {
        const ChainQuestion& question = record.chains[c];
        // c moves on here, after the question was fetched with it, so the two lists stay in step.
        const std::string where = at + " chain " + std::to_string(c++);
        ASSERT_EQ(chain.terms.size(), static_cast<std::size_t>(question.term_count)) << where;
        for (std::size_t t = 0; t < chain.terms.size(); ++t) {
          ExpectNumber(chain.terms[t], question.terms[t], where + " term " + std::to_string(t));
        }
        ExpectNumber(chain.answer, question.answer, where + " answer");
      }
      for (std::size_t p = 0; p < sheet.products.size(); ++p) {
        const std::string where = at + " product " + std::to_string(p);
        ExpectNumber(sheet.products[p].multiplicand, record.products[p].multiplicand, where);
        ExpectNumber(sheet.products[p].multiplier, record.products[p].multiplier, where);
        ExpectNumber(sheet.products[p].product, record.products[p].product, where);
      }
      for (std::size_t q = 0; q < sheet.quotients.size(); ++q) {
        const std::string where = at + " quotient " + std::to_string(q);
        ExpectNumber(sheet.quotients[q].dividend, record.quotients[q].dividend, where);
        ExpectNumber(sheet.quotients[q].divisor, record.quotients[q].divisor, where);
        ExpectNumber(sheet.quotients[q].quotient, record.quotients[q].quotient, where);
      }
      // The encoded text is compared whole, which also covers the order and separators that the
      // field checks above do not see.
      char text[TOVAK_TEXT_BUFFER_SIZE];
      GetLevelToStringWithSeed(level, text, tovak::detail::SeedArgument(seed));
      EXPECT_EQ(tovak::encode(level, seed), text) << at;
    }
  }
}

TEST(HppSheet, ChainAnswersAreTheSumOfTheirTerms) {
  for (int level = 1; level <= 10; ++level) {
    // The reference to the temporary sheet's member keeps that whole sheet alive until the loop
    // ends.
    for (const tovak::Chain& chain : tovak::generate(level, 77).chains) {
      std::int64_t sum = 0;
      for (const tovak::Number& term : chain.terms) {
        // Scaled values can be added only when they count the same unit, so equal places are
        // required before each addition.
        ASSERT_EQ(term.places(), chain.answer.places());
        sum += term.scaled();
      }
      EXPECT_EQ(sum, chain.answer.scaled()) << "level " << level << " " << chain.answer.text();
    }
  }
}

// exact == a·b or a/b, checked by cross-multiplying the scaled values.
bool ExactAgrees(const tovak::Fraction& exact, const tovak::Number& a, const tovak::Number& b,
                 bool product) {
  // With a = A/scale_a and b = B/scale_b no division is needed. For 0.41 × 4.27 and 17507/10000,
  // both sides are 175070000; for 0.0256 ÷ 0.06 and 32/75, both are 1920000.
  std::int64_t scale_a = 1, scale_b = 1;
  for (int i = 0; i < a.places(); ++i) scale_a *= 10;
  for (int i = 0; i < b.places(); ++i) scale_b *= 10;
  // An equal value is not enough: the fraction must be in lowest terms with a positive
  // denominator. A denominator of 0 is turned away here, before it could make both sides 0.
  if (exact.denominator <= 0 || std::gcd(exact.numerator, exact.denominator) != 1) return false;
  if (product)
    return exact.numerator * scale_a * scale_b == a.scaled() * b.scaled() * exact.denominator;
  return exact.numerator * scale_a * b.scaled() == a.scaled() * scale_b * exact.denominator;
}

// shown − exact in units of shown's last place, times 2: rounding half up to
// that place leaves it in [-1, 1).
long double TwiceError(const tovak::Number& shown, const tovak::Fraction& exact) {
  // 1.75 shown for 1.7507 gives 2 × (175 − 175.07) = -0.14, and 0.13 shown for 0.1292 gives 2 ×
  // (13 − 12.92) = 0.16. Negative means rounded down, positive rounded up.
  long double scale = 1;
  for (int i = 0; i < shown.places(); ++i) scale *= 10;
  return 2 * (static_cast<long double>(shown.scaled()) -
              static_cast<long double>(exact.numerator) * scale / exact.denominator);
}

// Products and quotients name their operands differently, so the caller passes these in and the
// template reads only exact and rounded from the question.
template <typename Question>
void ExpectRounding(const Question& question, const tovak::Number& a, const tovak::Number& b,
                    const tovak::Number& shown, bool product, int level, const std::string& where) {
  ASSERT_TRUE(ExactAgrees(question.exact, a, b, product)) << where;
  const long double error = TwiceError(shown, question.exact);
  switch (question.rounded) {
    case tovak::Rounded::no:
      EXPECT_EQ(shown.places(), 0) << where;
      EXPECT_EQ(error, 0) << where << ": a whole-number answer is exact";
      break;
    case tovak::Rounded::down:
      EXPECT_LE(level, 4) << where;
      EXPECT_EQ(shown.places(), 2) << where;
      // An error of 0 belongs here: a decimal answer that happens to be exact counts as rounded
      // down. A half does not, as -1 is excluded.
      EXPECT_TRUE(error <= 0 && error > -1) << where << " " << shown.text();
      break;
    case tovak::Rounded::up:
      EXPECT_LE(level, 4) << where;
      EXPECT_EQ(shown.places(), 2) << where;
      // A half goes up, so 1 is included: 0.125 shown as 0.13 gives 2 × (13 − 12.5) = 1.
      EXPECT_TRUE(error > 0 && error <= 1) << where << " " << shown.text();
      break;
  }
}

TEST(HppSheet, RoundedAnswersAgreeWithTheirOperands) {
  for (int level = 1; level <= 6; ++level) {
    for (std::uint32_t seed : kSeeds) {
      const tovak::Sheet sheet = tovak::generate(level, seed);
      const std::string at = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      // Index 0 is for products and 1 for quotients; -1 means that no such answer was met.
      int down[2] = {-1, -1}, up[2] = {-1, -1}, count[2] = {0, 0};
      for (std::size_t p = 0; p < sheet.products.size(); ++p) {
        const tovak::Product& q = sheet.products[p];
        ExpectRounding(q, q.multiplicand, q.multiplier, q.product, true, level,
                       at + " product " + std::to_string(p));
        if (q.rounded == tovak::Rounded::down) down[0] = static_cast<int>(p);
        if (q.rounded == tovak::Rounded::up) up[0] = static_cast<int>(p);
        count[0] += q.rounded != tovak::Rounded::no;
      }
      for (std::size_t p = 0; p < sheet.quotients.size(); ++p) {
        const tovak::Quotient& q = sheet.quotients[p];
        ExpectRounding(q, q.dividend, q.divisor, q.quotient, false, level,
                       at + " quotient " + std::to_string(p));
        if (q.rounded == tovak::Rounded::down) down[1] = static_cast<int>(p);
        if (q.rounded == tovak::Rounded::up) up[1] = static_cast<int>(p);
        count[1] += q.rounded != tovak::Rounded::no;
      }
      if (level <= 4) {
        // Two rounded answers, with at least one down and one up, leave exactly one of each. The
        // last position noted is therefore the only one, and the positions of products and
        // quotients can be compared.
        EXPECT_EQ(count[0], 2) << at;
        EXPECT_EQ(count[1], 2) << at;
        EXPECT_NE(down[0], -1) << at;
        EXPECT_NE(up[0], -1) << at;
        EXPECT_EQ(down[1], down[0]) << at << ": the decimal questions share their positions";
        EXPECT_EQ(up[1], up[0]) << at;
      } else {
        EXPECT_EQ(count[0] + count[1], 0) << at;
      }
    }
  }
}

TEST(HppSheet, KnownRoundingsReadAsTheyShouldAtLevel3Seed1) {
  // The golden sheet's decimal questions: 0.41 × 4.27 = 1.75 (exact 1.7507),
  // 6.46 × 0.02 = 0.13 (0.1292), 0.0256 ÷ 0.06 = 0.43 (0.42666...).
  const tovak::Sheet sheet = tovak::generate(3, 1);
  // Counts the questions met, since the checks below sit inside conditions and would pass
  // unnoticed if none of the texts turned up.
  int seen = 0;
  for (const tovak::Product& p : sheet.products) {
    if (p.product.text() == "1.75") {
      EXPECT_EQ(p.rounded, tovak::Rounded::down);
      EXPECT_EQ(p.exact, (tovak::Fraction{17507, 10000}));
      ++seen;
    } else if (p.product.text() == "0.13") {
      EXPECT_EQ(p.rounded, tovak::Rounded::up);
      // 0.1292 is 1292/10000, which reduces by 4 to 323/2500; 17507/10000 above has no common
      // factor and stays as it is.
      EXPECT_EQ(p.exact, (tovak::Fraction{323, 2500}));
      ++seen;
    }
  }
  for (const tovak::Quotient& q : sheet.quotients) {
    if (q.dividend.text() == "0.0256") {
      EXPECT_EQ(q.rounded, tovak::Rounded::up);
      // 0.0256 ÷ 0.06 is 256/600, reduced by 8.
      EXPECT_EQ(q.exact, (tovak::Fraction{32, 75}));
      ++seen;
    }
  }
  EXPECT_EQ(seen, 3);
}

TEST(HppSheet, OutOfRangeLevelsGiveLevelOneAsTheCFunctionsDo) {
  for (int level : {0, -3, 11}) {
    const tovak::Sheet sheet = tovak::generate(level, 5);
    EXPECT_EQ(sheet.level, 1);
    EXPECT_EQ(tovak::encode(level, 5), tovak::encode(1, 5));
    EXPECT_EQ(sheet.chains[0].answer, tovak::generate(1, 5).chains[0].answer);
  }
}

TEST(HppSheet, TheClockSeedIsCarriedAndRemakesTheSheet) {
  // No seed is given, so the sheet has to report the one it used; without it the same sheet could
  // not be made again.
  const tovak::Sheet sheet = tovak::generate(8);
  ASSERT_NE(sheet.seed, 0u);
  const tovak::Sheet again = tovak::generate(8, sheet.seed);
  for (std::size_t c = 0; c < sheet.chains.size(); ++c) {
    EXPECT_EQ(again.chains[c].answer, sheet.chains[c].answer);
  }
}

TEST(HppSheet, AHandMadeRecordIsReadWithinItsCapacities) {
  Worksheet record;
  // Zeroing first makes every text that is not set below an empty string instead of whatever the
  // memory held.
  std::memset(&record, 0, sizeof record);
  record.level = 3;
  // The counts are out of range on purpose: 99 chains and 40 terms must be cut to the array sizes,
  // and -4 products must read as none. Used as they stand, they would lead past the arrays.
  record.chain_count = 99;
  record.product_count = -4;
  record.quotient_count = 1;
  record.chains[0].term_count = 40;
  // Fills the answer to its last byte, leaving no NUL to stop at.
  std::memset(record.chains[0].answer, '9', TOVAK_NUMBER_TEXT_SIZE);
  std::strcpy(record.quotients[0].dividend, "12");
  std::strcpy(record.quotients[0].divisor, "0");
  std::strcpy(record.quotients[0].quotient, "x");
  const tovak::Sheet sheet = tovak::read_sheet(record, 9);
  EXPECT_EQ(sheet.chains.size(), std::size_t{TOVAK_MAX_CHAINS});
  EXPECT_EQ(sheet.chains[0].terms.size(), std::size_t{TOVAK_MAX_TERMS});
  EXPECT_EQ(sheet.chains[0].answer.text().size(), std::size_t{TOVAK_NUMBER_TEXT_SIZE});
  EXPECT_TRUE(sheet.products.empty());
  ASSERT_EQ(sheet.quotients.size(), 1u);
  EXPECT_FALSE(sheet.quotients[0].exact.known()) << "division by 0 has no exact value";
  EXPECT_EQ(sheet.quotients[0].rounded, tovak::Rounded::no);
}

}  // namespace
