// The JSON line of a sheet: exact for a small record, safe for a broken one,
// and field for field the library's own encoding for real sheets.
#include "json_format.h"

#include <gtest/gtest.h>

#include <cstring>

#include "record_fixtures.h"

namespace tovak::cli {
namespace {

TEST(JsonLine, HoldsLevelSeedAndEveryQuestion) {
  const Sheet sheet = read_sheet(testing::MixedRecord(), 4294967295u);
  EXPECT_EQ(FormatJsonLine(sheet),
            "{\"level\":3,\"seed\":4294967295,\"chains\":[{\"terms\":[\"12\",\"7.05\","
            "\"-1,234.56\",\"0.5\"],\"answer\":\"-1,215.01\"}],\"products\":[{\"multiplicand\":"
            "\"9.15\",\"multiplier\":\"6.31\",\"product\":\"57.74\"}],\"quotients\":[{"
            "\"dividend\":\"0.2195\",\"divisor\":\"0.49\",\"quotient\":\"0.45\"}]}\n");
}

TEST(JsonLine, ReadsABrokenRecordOnlyWithinItsBounds) {
  Worksheet record{};
  record.level = 7;
  record.chain_count = 99;    // more than the record holds
  record.product_count = -4;  // none
  record.quotient_count = 0;
  for (ChainQuestion& chain : record.chains) chain.term_count = -1;
  record.chains[0].term_count = 40;
  std::memset(record.chains[0].terms, '7', sizeof record.chains[0].terms);  // no NULs
  record.chains[1].answer[0] = '"';
  record.chains[1].answer[1] = '\n';
  const std::string line = FormatJsonLine(read_sheet(record, 1));
  const std::string ten_sevens = "\"7777777777\"";
  std::string twelve_terms;
  for (int t = 0; t < TOVAK_MAX_TERMS; ++t) twelve_terms += (t ? "," : "") + ten_sevens;
  EXPECT_NE(line.find("{\"terms\":[" + twelve_terms + "],\"answer\":\"\"}"), std::string::npos)
      << line;
  EXPECT_NE(line.find("{\"terms\":[],\"answer\":\"\\\"\\u000a\"}"), std::string::npos) << line;
  size_t chains = 0;
  for (size_t at = line.find("\"terms\""); at != std::string::npos;
       at = line.find("\"terms\"", at + 1)) {
    ++chains;
  }
  EXPECT_EQ(chains, size_t{TOVAK_MAX_CHAINS});
  EXPECT_NE(line.find("\"products\":[],\"quotients\":[]}"), std::string::npos);
}

// The JSON texts joined the library's way ("@" in a group, "#" after it).
std::string EncodeFromSheet(const Sheet& sheet) {
  std::string text = std::to_string(sheet.level) + "#";
  const auto field = [&](const Number& number, char after) {
    text += number.text();
    text += after;
  };
  for (const Chain& chain : sheet.chains) {
    for (const Number& term : chain.terms) field(term, '@');
    field(chain.answer, '#');
  }
  for (const Product& q : sheet.products) {
    field(q.multiplicand, '@');
    field(q.multiplier, '@');
    field(q.product, '#');
  }
  for (const Quotient& q : sheet.quotients) {
    field(q.dividend, '@');
    field(q.divisor, '@');
    field(q.quotient, '#');
  }
  return text;
}

TEST(SheetRecord, ReadsTheSameFieldsTheLibraryEncodes) {
  // Seeds whose level 4 sheet takes well under a second even in a sanitizer
  // build.
  for (int level = 1; level <= 10; ++level) {
    for (int seed : {1, 2, 3, 5, 6, 13, 17, 22, 25, 28}) {
      const Sheet sheet = generate(level, static_cast<uint32_t>(seed));
      char text[TOVAK_TEXT_BUFFER_SIZE];
      GetLevelToStringWithSeed(level, text, seed);
      EXPECT_EQ(EncodeFromSheet(sheet), text) << "level " << level << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tovak::cli
