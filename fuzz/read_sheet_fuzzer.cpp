// Fuzz target of the C++ header's reader: the input is a record from
// anywhere (missing bytes read as 0). Every number must read as the bytes of
// its field, and every exact answer and rounding direction must agree with
// 128-bit arithmetic; a fault aborts.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <tovak/tovak.hpp>

#include "wide_integers.h"

namespace {

using tovak::testing::Int128;
using tovak::testing::LowestTerms;
using tovak::testing::Power;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  // The length is passed as the precision because a field without a NUL gives text that has no
  // terminator.
  std::fprintf(stderr, "read_sheet: %s (%.*s)\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// Finds the end of the text separately from Number's own length code, so that the two can be
// compared. A field without a NUL gives all ten characters.
std::string_view FieldText(const char (&field)[TOVAK_NUMBER_TEXT_SIZE]) {
  const auto* nul = static_cast<const char*>(std::memchr(field, 0, TOVAK_NUMBER_TEXT_SIZE));
  return {field, nul == nullptr ? TOVAK_NUMBER_TEXT_SIZE : static_cast<std::size_t>(nul - field)};
}

// Parses the field again and compares that with what the Number stored. Decimal equality includes
// the places, so 1.5 and 1.50 differ.
void CheckNumber(const tovak::Number& number, const char (&field)[TOVAK_NUMBER_TEXT_SIZE]) {
  const std::string_view text = FieldText(field);
  if (number.text() != text) Fail("text differs from its field", text);
  const std::optional<tovak::Decimal> parsed = tovak::parse_decimal(text);
  if (number.has_value() != parsed.has_value()) Fail("value read differently", text);
  if (parsed && number.value() != *parsed) Fail("value differs", text);
}

void CheckExact(const tovak::Fraction& exact, Int128 numerator, Int128 denominator,
                std::string_view text) {
  const tovak::Fraction expected = LowestTerms(numerator, denominator);
  if (!expected.known()) {
    if (exact.known()) Fail("exact value claimed known (a division by 0, or past 64 bits)", text);
    return;
  }
  // An exact value left unknown fails here too, since its denominator of 0 differs from a known
  // one.
  if (exact != expected) Fail("exact value wrong", text);
}

template <typename Question>
void CheckQuestion(const Question& read, const tovak::Number& first, const tovak::Number& second,
                   const tovak::Number& shown, bool product, std::string_view text) {
  if (first.has_value() && second.has_value()) {
    const Int128 a = first.scaled();
    const Int128 b = second.scaled();
    if (product) {
      CheckExact(read.exact, a * b, Power(first.places() + second.places()), text);
    } else {
      // Dividing by b / 10^places moves each power of ten to the other side: 2.3200 / 0.40 gives
      // 23200 * 100 over 40 * 10000, which is 29/5.
      CheckExact(read.exact, a * Power(second.places()), b * Power(first.places()), text);
    }
  } else if (read.exact.known()) {
    Fail("exact value without operands", text);
  }
  tovak::Rounded expected = tovak::Rounded::no;
  const bool whole = first.places() == 0 && second.places() == 0 && shown.places() == 0;
  if (read.exact.known() && shown.has_value() && !whole) {
    // Compares shown / 10^places with the exact fraction by cross-multiplying, which needs a
    // positive denominator. For 1 / 3 shown as 0.33, 33 * 3 = 99 is at most 1 * 100, so down; 0.34
    // gives 102, so up. Equality counts as down. CheckExact has already passed read.exact by this
    // point.
    const Int128 left = Int128{shown.scaled()} * read.exact.denominator;
    const Int128 right = Int128{read.exact.numerator} * Power(shown.places());
    expected = left <= right ? tovak::Rounded::down : tovak::Rounded::up;
  }
  if (read.rounded != expected) Fail("rounding direction wrong", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Worksheet record;
  std::memset(&record, 0, sizeof record);
  // Input past the record's size is ignored; a shorter input leaves the zeros set above.
  std::memcpy(&record, data, std::min(size, sizeof record));
  const tovak::Sheet sheet = tovak::read_sheet(record, 7);

  // The sign is tested before the cast, because a negative count would turn into a huge unsigned
  // one and clamp to the capacity. With capacity 10, -1 gives 0 and 99 gives 10.
  const auto expected_count = [](std::int32_t count, std::size_t capacity) {
    return count < 0 ? 0 : std::min(static_cast<std::size_t>(count), capacity);
  };
  if (sheet.level != record.level || sheet.seed != 7) Fail("level or seed changed", "");
  // These checks must come before the loops, which index the record's arrays by the sheet's sizes.
  if (sheet.chains.size() != expected_count(record.chain_count, TOVAK_MAX_CHAINS) ||
      sheet.products.size() != expected_count(record.product_count, TOVAK_MAX_PRODUCTS) ||
      sheet.quotients.size() != expected_count(record.quotient_count, TOVAK_MAX_QUOTIENTS)) {
    Fail("question count not clamped", "");
  }
  for (std::size_t c = 0; c < sheet.chains.size(); ++c) {
    const ChainQuestion& question = record.chains[c];
    const tovak::Chain& chain = sheet.chains[c];
    if (chain.terms.size() != expected_count(question.term_count, TOVAK_MAX_TERMS)) {
      Fail("term count not clamped", "");
    }
    for (std::size_t t = 0; t < chain.terms.size(); ++t)
      CheckNumber(chain.terms[t], question.terms[t]);
    // The answer is checked only as text and value, not against the sum of the terms, because
    // arbitrary bytes need not add up.
    CheckNumber(chain.answer, question.answer);
  }
  for (std::size_t p = 0; p < sheet.products.size(); ++p) {
    const ProductQuestion& question = record.products[p];
    const tovak::Product& read = sheet.products[p];
    CheckNumber(read.multiplicand, question.multiplicand);
    CheckNumber(read.multiplier, question.multiplier);
    CheckNumber(read.product, question.product);
    CheckQuestion(read, read.multiplicand, read.multiplier, read.product, true,
                  FieldText(question.product));
  }
  for (std::size_t q = 0; q < sheet.quotients.size(); ++q) {
    const QuotientQuestion& question = record.quotients[q];
    const tovak::Quotient& read = sheet.quotients[q];
    CheckNumber(read.dividend, question.dividend);
    CheckNumber(read.divisor, question.divisor);
    CheckNumber(read.quotient, question.quotient);
    // Passing false selects dividend over divisor. The reader leaves the exact value unknown for a
    // divisor of 0, and the expected rounding is then no.
    CheckQuestion(read, read.dividend, read.divisor, read.quotient, false,
                  FieldText(question.quotient));
  }
  return 0;
}
