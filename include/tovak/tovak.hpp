// tovak for C++ hosts: worksheets as values, every number as its display text
// and as an exact value, over the four functions of tovak/tovak.h.
//
//   tovak::Sheet sheet = tovak::generate(3, 77);
//   for (const tovak::Chain& chain : sheet.chains) { ... chain.answer.text() ... }
//   for (const tovak::Product& p : sheet.products)
//     if (p.rounded != tovak::Rounded::no) { ... p.exact.to_double() ... }
//
// Header only; C++17 or later. Only encode() allocates (its std::string);
// a Sheet holds fixed-capacity arrays, like the record it is read from.
#ifndef TOVAK_TOVAK_HPP
#define TOVAK_TOVAK_HPP

// MSVC keeps __cplusplus at 199711L unless told otherwise; _MSVC_LANG is true.
#if defined(_MSVC_LANG) ? _MSVC_LANG < 201703L : __cplusplus < 201703L
#error "tovak/tovak.hpp needs C++17 or later; C and older C++ hosts use tovak/tovak.h"
#else

#include <tovak/tovak.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

namespace tovak {

// A value held exactly as an integer over a power of ten: 17142 with two
// places is 171.42.
struct Decimal {
  std::int64_t scaled = 0;
  int places = 0;

  double to_double() const noexcept {
    double scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    return static_cast<double>(scaled) / scale;
  }
  friend bool operator==(const Decimal& a, const Decimal& b) noexcept {
    return a.scaled == b.scaled && a.places == b.places;
  }
  friend bool operator!=(const Decimal& a, const Decimal& b) noexcept { return !(a == b); }
};

namespace detail {

constexpr std::int64_t PowerOfTen(int places) noexcept {
  std::int64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  return scale;
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Most digits a value may have before 64-bit arithmetic on it could overflow.
constexpr int kMaxDigits = 15;

}  // namespace detail

// Reads a display text ("4,742", "-0.05", "171.42", "2.3200") as the library
// writes it: an optional minus; a whole part of 0 or of digits without a
// leading 0, grouped by commas in threes from 1,000 on; then optionally a
// point and at least one decimal. Anything else, including a text the library
// cut short ("12,345,67"), has no value.
inline std::optional<Decimal> parse_decimal(std::string_view text) noexcept {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (point != std::string_view::npos && decimals.empty()) return std::nullopt;
  // Commas stand exactly every three digits from the right.
  const std::size_t first_group = whole.size() % 4 == 0 ? 0 : whole.size() % 4;
  if (whole.empty() || first_group == 0 || (whole[0] == '0' && whole.size() > 1)) {
    return std::nullopt;
  }
  std::int64_t scaled = 0;
  int digits = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    const bool comma_here = i >= first_group && (i - first_group) % 4 == 0;
    if (comma_here ? whole[i] != ',' : !detail::IsDigit(whole[i])) return std::nullopt;
    if (comma_here) continue;
    scaled = scaled * 10 + (whole[i] - '0');
    if (++digits > detail::kMaxDigits) return std::nullopt;
  }
  for (const char c : decimals) {
    if (!detail::IsDigit(c)) return std::nullopt;
    scaled = scaled * 10 + (c - '0');
    if (++digits > detail::kMaxDigits) return std::nullopt;
  }
  return Decimal{negative ? -scaled : scaled, static_cast<int>(decimals.size())};
}

// A number of the sheet: its display text, and its value when the text reads
// as one (always, for a record the library wrote).
class Number {
 public:
  Number() noexcept = default;
  explicit Number(std::string_view text) noexcept {
    length_ = static_cast<std::uint8_t>(text.size() < sizeof text_ ? text.size() : sizeof text_);
    // Not memcpy: an empty view may hold a null pointer, which memcpy must
    // not get even for no bytes.
    std::copy_n(text.data(), length_, text_);
    if (const std::optional<Decimal> parsed = parse_decimal(this->text())) {
      value_ = *parsed;
      has_value_ = true;
    }
  }
  // Reads a 10-byte field of the record; a field without its NUL gives all
  // ten characters, never more.
  explicit Number(const char (&field)[TOVAK_NUMBER_TEXT_SIZE]) noexcept
      : Number(std::string_view(field, Length(field))) {}

  std::string_view text() const noexcept { return {text_, length_}; }
  bool has_value() const noexcept { return has_value_; }
  // The exact value; 0 with no places when the text reads as none.
  const Decimal& value() const noexcept { return value_; }
  std::int64_t scaled() const noexcept { return value_.scaled; }
  int places() const noexcept { return value_.places; }
  double to_double() const noexcept { return value_.to_double(); }

  friend bool operator==(const Number& a, const Number& b) noexcept { return a.text() == b.text(); }
  friend bool operator!=(const Number& a, const Number& b) noexcept { return !(a == b); }

 private:
  static std::size_t Length(const char (&field)[TOVAK_NUMBER_TEXT_SIZE]) noexcept {
    const void* nul = std::memchr(field, '\0', TOVAK_NUMBER_TEXT_SIZE);
    return nul == nullptr ? TOVAK_NUMBER_TEXT_SIZE
                          : static_cast<std::size_t>(static_cast<const char*>(nul) - field);
  }

  char text_[TOVAK_NUMBER_TEXT_SIZE] = {};
  std::uint8_t length_ = 0;
  bool has_value_ = false;
  Decimal value_;
};

// An exact rational value in lowest terms; a denominator of 0 means unknown
// (a question read from a record whose numbers have no value, or whose exact
// answer does not fit 64 bits).
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;

  bool known() const noexcept { return denominator != 0; }
  double to_double() const noexcept {
    return static_cast<double>(numerator) / static_cast<double>(denominator);
  }
  friend bool operator==(const Fraction& a, const Fraction& b) noexcept {
    return a.numerator == b.numerator && a.denominator == b.denominator;
  }
  friend bool operator!=(const Fraction& a, const Fraction& b) noexcept { return !(a == b); }
};

// How the shown answer of a question relates to its exact value: `no` for a
// whole-number question, whose answer is exact; `down` when the shown answer
// is at most the exact value (the further places were dropped), `up` when it
// is above it. At levels 1 to 4 each multiplication and each division section
// has one `down` and one `up` question, at the same two positions.
enum class Rounded { no, down, up };

inline const char* to_string(Rounded rounded) noexcept {
  switch (rounded) {
    case Rounded::down:
      return "down";
    case Rounded::up:
      return "up";
    case Rounded::no:
      break;
  }
  return "no";
}

namespace detail {

inline Fraction Reduced(std::int64_t numerator, std::int64_t denominator) noexcept {
  if (denominator == 0) return {};
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

// A record may come from anywhere, and two of its ten-character numbers
// multiply past 64 bits; products are therefore taken 128 bits wide, as a
// high and a low half, in portable code.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

inline Wide WideProduct(std::uint64_t a, std::uint64_t b) noexcept {
  constexpr std::uint64_t kLow = 0xffffffffu;
  const std::uint64_t low_low = (a & kLow) * (b & kLow);
  const std::uint64_t high_low = (a >> 32) * (b & kLow);
  const std::uint64_t low_high = (a & kLow) * (b >> 32);
  const std::uint64_t high_high = (a >> 32) * (b >> 32);
  const std::uint64_t cross = (low_low >> 32) + (high_low & kLow) + low_high;
  return {high_high + (high_low >> 32) + (cross >> 32), (cross << 32) | (low_low & kLow)};
}

inline std::uint64_t Magnitude(std::int64_t value) noexcept {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;
}

inline int SignOfProduct(std::int64_t a, std::int64_t b) noexcept {
  if (a == 0 || b == 0) return 0;
  return (a < 0) == (b < 0) ? 1 : -1;
}

// The sign of a * b - c * d, exactly.
inline int CompareProducts(std::int64_t a, std::int64_t b, std::int64_t c,
                           std::int64_t d) noexcept {
  const int left_sign = SignOfProduct(a, b);
  const int right_sign = SignOfProduct(c, d);
  if (left_sign != right_sign) return left_sign < right_sign ? -1 : 1;
  const Wide left = WideProduct(Magnitude(a), Magnitude(b));
  const Wide right = WideProduct(Magnitude(c), Magnitude(d));
  int magnitudes = 0;
  if (left.high != right.high) {
    magnitudes = left.high < right.high ? -1 : 1;
  } else if (left.low != right.low) {
    magnitudes = left.low < right.low ? -1 : 1;
  }
  return left_sign < 0 ? -magnitudes : magnitudes;
}

// a * b when it fits 64 bits.
inline std::optional<std::int64_t> CheckedProduct(std::int64_t a, std::int64_t b) noexcept {
  const Wide product = WideProduct(Magnitude(a), Magnitude(b));
  constexpr auto kLargest = static_cast<std::uint64_t>(INT64_MAX);
  if (product.high != 0 || product.low > kLargest) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(product.low);
  return SignOfProduct(a, b) < 0 ? -magnitude : magnitude;
}

// x * y of two fractions in lowest terms, cancelled crosswise first so that
// it overflows only when the result itself does not fit; then unknown.
inline Fraction Times(const Fraction& x, const Fraction& y) noexcept {
  if (!x.known() || !y.known()) return {};
  const std::int64_t x_over_y = std::gcd(x.numerator, y.denominator);
  const std::int64_t y_over_x = std::gcd(y.numerator, x.denominator);
  const std::optional<std::int64_t> numerator =
      CheckedProduct(x.numerator / x_over_y, y.numerator / y_over_x);
  const std::optional<std::int64_t> denominator =
      CheckedProduct(x.denominator / y_over_x, y.denominator / x_over_y);
  if (!numerator || !denominator) return {};
  return {*numerator, *denominator};
}

// The exact value of a / b, from the operands' scaled values.
inline Fraction Quotient(const Decimal& a, const Decimal& b) noexcept {
  return Times(Reduced(a.scaled, PowerOfTen(a.places)), Reduced(PowerOfTen(b.places), b.scaled));
}

inline Fraction Product(const Decimal& a, const Decimal& b) noexcept {
  return Times(Reduced(a.scaled, PowerOfTen(a.places)), Reduced(b.scaled, PowerOfTen(b.places)));
}

inline Rounded Direction(const Number& first, const Number& second, const Number& shown,
                         const Fraction& exact) noexcept {
  if (!exact.known() || !shown.has_value()) return Rounded::no;
  if (first.places() == 0 && second.places() == 0 && shown.places() == 0) return Rounded::no;
  // shown.scaled / 10^places against numerator / denominator, without division
  const int order = CompareProducts(shown.scaled(), exact.denominator, exact.numerator,
                                    PowerOfTen(shown.places()));
  return order <= 0 ? Rounded::down : Rounded::up;
}

}  // namespace detail

// A fixed-capacity sequence: range-for, size(), operator[].
template <typename T, std::size_t Capacity>
class Items {
 public:
  const T* begin() const noexcept { return items_; }
  const T* end() const noexcept { return items_ + size_; }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  static constexpr std::size_t capacity() noexcept { return Capacity; }
  const T& operator[](std::size_t index) const noexcept { return items_[index]; }
  const T& front() const noexcept { return items_[0]; }
  const T& back() const noexcept { return items_[size_ - 1]; }

  // Ignored once full.
  void push_back(const T& item) noexcept {
    if (size_ < Capacity) items_[size_++] = item;
  }

 private:
  T items_[Capacity] = {};
  std::size_t size_ = 0;
};

// An addition-and-subtraction chain; a negative term is subtracted.
struct Chain {
  Items<Number, TOVAK_MAX_TERMS> terms;
  Number answer;
};

// multiplicand x multiplier = product. `exact` is the product of the operands.
struct Product {
  Number multiplicand;
  Number multiplier;
  Number product;
  Rounded rounded = Rounded::no;
  Fraction exact;
};

// dividend / divisor = quotient. `exact` is the dividend over the divisor.
struct Quotient {
  Number dividend;
  Number divisor;
  Number quotient;
  Rounded rounded = Rounded::no;
  Fraction exact;
};

// One worksheet: its level (1 to 10), the seed that made it, its questions.
struct Sheet {
  int level = 0;
  std::uint32_t seed = 0;
  Items<Chain, TOVAK_MAX_CHAINS> chains;
  Items<Product, TOVAK_MAX_PRODUCTS> products;
  Items<Quotient, TOVAK_MAX_QUOTIENTS> quotients;
};

namespace detail {

// The three numbers of a question, its exact answer from the first two by
// `exact_of`, and how the shown answer relates to it.
struct QuestionReading {
  Number first;
  Number second;
  Number answer;
  Rounded rounded = Rounded::no;
  Fraction exact;
};

inline QuestionReading ReadQuestion(const char (&first)[TOVAK_NUMBER_TEXT_SIZE],
                                    const char (&second)[TOVAK_NUMBER_TEXT_SIZE],
                                    const char (&answer)[TOVAK_NUMBER_TEXT_SIZE],
                                    Fraction (*exact_of)(const Decimal&, const Decimal&)) noexcept {
  QuestionReading reading;
  reading.first = Number(first);
  reading.second = Number(second);
  reading.answer = Number(answer);
  if (reading.first.has_value() && reading.second.has_value()) {
    reading.exact = exact_of(reading.first.value(), reading.second.value());
  }
  reading.rounded = Direction(reading.first, reading.second, reading.answer, reading.exact);
  return reading;
}

}  // namespace detail

inline Product read_product(const ProductQuestion& question) noexcept {
  const detail::QuestionReading r = detail::ReadQuestion(question.multiplicand, question.multiplier,
                                                         question.product, detail::Product);
  return Product{r.first, r.second, r.answer, r.rounded, r.exact};
}

inline Quotient read_quotient(const QuotientQuestion& question) noexcept {
  const detail::QuestionReading r = detail::ReadQuestion(question.dividend, question.divisor,
                                                         question.quotient, detail::Quotient);
  return Quotient{r.first, r.second, r.answer, r.rounded, r.exact};
}

// The sheet a record holds, `seed` being the seed that made it. A record from
// anywhere is read safely: counts are clamped to the capacities and every
// text to its 10 bytes.
inline Sheet read_sheet(const Worksheet& record, std::uint32_t seed) noexcept {
  const auto clamp = [](std::int32_t count, int capacity) -> int {
    if (count < 0) return 0;
    if (count > capacity) return capacity;
    return count;
  };
  Sheet sheet;
  sheet.level = record.level;
  sheet.seed = seed;
  for (int c = 0; c < clamp(record.chain_count, TOVAK_MAX_CHAINS); ++c) {
    const ChainQuestion& question = record.chains[c];
    Chain chain;
    for (int t = 0; t < clamp(question.term_count, TOVAK_MAX_TERMS); ++t) {
      chain.terms.push_back(Number(question.terms[t]));
    }
    chain.answer = Number(question.answer);
    sheet.chains.push_back(chain);
  }
  for (int p = 0; p < clamp(record.product_count, TOVAK_MAX_PRODUCTS); ++p) {
    sheet.products.push_back(read_product(record.products[p]));
  }
  for (int q = 0; q < clamp(record.quotient_count, TOVAK_MAX_QUOTIENTS); ++q) {
    sheet.quotients.push_back(read_quotient(record.quotients[q]));
  }
  return sheet;
}

namespace detail {

// The library takes the seed as int and reads it as unsigned 32 bits.
inline int SeedArgument(std::uint32_t seed) noexcept {
  return seed <= 0x7fffffffu ? static_cast<int>(seed) : -static_cast<int>(~seed) - 1;
}

}  // namespace detail

// The worksheet of `level` (1 to 10; any other level gives level 1, as the C
// functions do) made from `seed`. Seed 0 means the calendar time in whole
// seconds, as for the C functions; the sheet then carries that time as its
// seed, so it can be made again.
inline Sheet generate(int level, std::uint32_t seed = 0) noexcept {
  if (seed == 0) seed = static_cast<std::uint32_t>(std::time(nullptr));
  Worksheet record;
  GetLevelWithSeed(&record, level, detail::SeedArgument(seed));
  return read_sheet(record, seed);
}

// The same worksheet in the library's text form ("10#1@5@8@14#..."); seed 0
// means the clock.
inline std::string encode(int level, std::uint32_t seed = 0) {
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  GetLevelToStringWithSeed(level, buffer, detail::SeedArgument(seed));
  return std::string(buffer);
}

}  // namespace tovak

#endif  // C++17
#endif  // TOVAK_TOVAK_HPP
