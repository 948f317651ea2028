/*
 * Builds Worksheet records for the layout tests, either decoded from a golden sheet's text or
 * written out by hand. ReadTextFile supplies the text that RecordFromText splits, first into
 * groups at '#', then into number fields at '@'. All records start zeroed, and their number texts
 * go in through SetField, so unused slots and the tail of each field stay zero. The counts set in
 * a record tell its readers how many slots are filled, so they must agree with what is written.
 * Unreadable files, wrong group counts and overlong texts throw, so a test stops instead of laying
 * out half a record.
 */
#include "record_fixtures.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tovak::page::testing {
namespace {

// Keeps empty pieces between separators but drops one at the end: "7@@5" gives "7", "" and "5",
// while "7@" gives "7" alone. Empty text gives no pieces at all.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == separator) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

void SetField(char (&field)[TOVAK_NUMBER_TEXT_SIZE], const std::string& text) {
  // A text as long as the field is refused too, because at least one zero must remain to end it.
  if (text.size() >= TOVAK_NUMBER_TEXT_SIZE) throw std::invalid_argument("text too long: " + text);
  // Clearing the whole field first keeps the end of a longer, earlier text from showing after a
  // shorter new one.
  std::memset(field, 0, TOVAK_NUMBER_TEXT_SIZE);
  std::memcpy(field, text.data(), text.size());
}

Worksheet RecordFromText(const std::string& text) {
  const std::vector<std::string> groups = SplitAt(text, '#');
  if (groups.empty()) throw std::invalid_argument("empty worksheet text");
  Worksheet record{};
  // The first group is the level alone, and std::stoi throws if it doesn't start with a number.
  record.level = std::stoi(groups[0]);
  const bool has_rows = record.level >= 1 && record.level <= 6;
  record.chain_count = 10;
  record.product_count = has_rows ? 10 : 0;
  record.quotient_count = has_rows ? 10 : 0;
  // Levels 1 to 6 need 31 groups (level, ten chains, ten products, ten quotients), the others 11.
  // Checking this here keeps the fixed group indices below in range.
  const size_t expected = 1 + 10 + (has_rows ? 20 : 0);
  if (groups.size() != expected) throw std::invalid_argument("unexpected group count");
  for (int c = 0; c < 10; ++c) {
    const auto fields = SplitAt(groups[static_cast<size_t>(1 + c)], '@');
    ChainQuestion& chain = record.chains[c];
    // The last field is the answer and those before it are the terms: "7@1@5@13" has four fields,
    // so three terms and the answer 13.
    chain.term_count = static_cast<int32_t>(fields.size()) - 1;
    for (int t = 0; t < chain.term_count; ++t)
      SetField(chain.terms[t], fields[static_cast<size_t>(t)]);
    SetField(chain.answer, fields.back());
  }
  // Products take groups 11 to 20 and quotients 21 to 30. Without has_rows in the condition,
  // levels with only 11 groups would be read past their end.
  for (int q = 0; has_rows && q < 10; ++q) {
    const auto product = SplitAt(groups[static_cast<size_t>(11 + q)], '@');
    const auto quotient = SplitAt(groups[static_cast<size_t>(21 + q)], '@');
    if (product.size() != 3 || quotient.size() != 3) throw std::invalid_argument("bad row group");
    SetField(record.products[q].multiplicand, product[0]);
    SetField(record.products[q].multiplier, product[1]);
    SetField(record.products[q].product, product[2]);
    SetField(record.quotients[q].dividend, quotient[0]);
    SetField(record.quotients[q].divisor, quotient[1]);
    SetField(record.quotients[q].quotient, quotient[2]);
  }
  return record;
}

Worksheet WidestRecord() {
  Worksheet record{};
  record.level = 1;
  record.chain_count = 10;
  record.product_count = 10;
  record.quotient_count = 10;
  const char* whole[] = {"9,999,999", "-888,888", "7,777,777", "-66,666", "5,555,555"};
  const char* decimal[] = {"-1,234.56", "9,876.54", "-5,555.55", "4,444.44", "-3,210.98"};
  for (int c = 0; c < 10; ++c) {
    ChainQuestion& chain = record.chains[c];
    // Chains 0 to 4 hold whole numbers and 5 to 9 decimals. Stepping by (c + t) % 5 puts each of
    // the five texts in a chain twice and starts neighbouring chains on different ones: chain 0
    // with "9,999,999", chain 1 with "-888,888".
    chain.term_count = 10;
    for (int t = 0; t < 10; ++t)
      SetField(chain.terms[t], c < 5 ? whole[(c + t) % 5] : decimal[(c + t) % 5]);
    SetField(chain.answer, c < 5 ? "9,999,999" : "-9,999.99");
  }
  for (int q = 0; q < 10; ++q) {
    SetField(record.products[q].multiplicand, "9,999,999");
    SetField(record.products[q].multiplier, "-8,888.88");
    SetField(record.products[q].product, "7,777,777");
    SetField(record.quotients[q].dividend, "-123.4567");
    SetField(record.quotients[q].divisor, "6,666,666");
    SetField(record.quotients[q].quotient, "5,555,555");
  }
  return record;
}

Worksheet MixedRecord() {
  Worksheet record{};
  record.level = 3;
  record.chain_count = 1;
  record.product_count = 1;
  record.quotient_count = 1;
  // The numbers work out: 12 + 7.05 - 1,234.56 + 0.5 = -1,215.01. Below, 9.15 x 6.31 = 57.7365
  // rounds to 57.74, and 0.2195 / 0.49 = 0.4479... rounds to 0.45.
  ChainQuestion& chain = record.chains[0];
  chain.term_count = 4;
  SetField(chain.terms[0], "12");
  SetField(chain.terms[1], "7.05");
  SetField(chain.terms[2], "-1,234.56");
  SetField(chain.terms[3], "0.5");
  SetField(chain.answer, "-1,215.01");
  SetField(record.products[0].multiplicand, "9.15");
  SetField(record.products[0].multiplier, "6.31");
  SetField(record.products[0].product, "57.74");
  SetField(record.quotients[0].dividend, "0.2195");
  SetField(record.quotients[0].divisor, "0.49");
  SetField(record.quotients[0].quotient, "0.45");
  return record;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::stringstream content;
  content << file.rdbuf();
  // Line ends of either kind come off the end, since RecordFromText would otherwise take them as
  // part of the last answer.
  std::string text = content.str();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace tovak::page::testing
