// The JSON line of a sheet: exact for a small record, safe for a broken one,
// and the tool's view of real sheets field for field the library's own
// encoding. Lines of real sheets are checked against the schema by
// json_schema_test.sh.
#include "formats/json_format.h"

#include <gtest/gtest.h>

#include <cstring>

#include "record_fixtures.h"

namespace tovak::page {
namespace {

TEST(JsonLine, HoldsLevelSeedAndEveryNumberAsTextAndValue) {
  const Sheet sheet = read_sheet(testing::MixedRecord(), 4294967295u);
  // 9.15 x 6.31 is 57.7365 = 115473/2000, shown as 57.74: rounded up;
  // 0.2195 / 0.49 is 439/980 = 0.44795..., shown as 0.45: rounded up.
  EXPECT_EQ(FormatJsonLine(sheet),
            R"({"schema":1,"level":3,"seed":4294967295,"chains":[{"terms":[)"
            R"({"text":"12","value":12},{"text":"7.05","value":7.05},)"
            R"({"text":"-1,234.56","value":-1234.56},{"text":"0.5","value":0.5}],)"
            R"("answer":{"text":"-1,215.01","value":-1215.01}}],)"
            R"("products":[{"multiplicand":{"text":"9.15","value":9.15},)"
            R"("multiplier":{"text":"6.31","value":6.31},)"
            R"("product":{"text":"57.74","value":57.74,"rounded":"up",)"
            R"("exact":{"numerator":115473,"denominator":2000,"value":57.7365}}}],)"
            R"("quotients":[{"dividend":{"text":"0.2195","value":0.2195},)"
            R"("divisor":{"text":"0.49","value":0.49},)"
            R"("quotient":{"text":"0.45","value":0.45,"rounded":"up",)"
            R"("exact":{"numerator":439,"denominator":980,"value":0.4479591836734694}}}]})"
            "\n");
}

TEST(JsonLine, ReadsABrokenRecordOnlyWithinItsBoundsAndEscapesAnyText) {
  Worksheet record{};
  record.level = 7;
  record.chain_count = 99;    // more than the record holds
  record.product_count = -4;  // none
  record.quotient_count = 0;
  for (ChainQuestion& chain : record.chains) chain.term_count = -1;
  record.chains[0].term_count = 40;
  std::memset(record.chains[0].terms, '7', sizeof record.chains[0].terms);  // no NULs
  std::memcpy(record.chains[1].answer, "\"\n\\\x01\xff", 6);
  const std::string line = FormatJsonLine(read_sheet(record, 1));
  // Ten 7s read as no number: grouped without commas.
  const std::string ten_sevens = R"({"text":"7777777777","value":null})";
  std::string twelve_terms;
  for (int t = 0; t < TOVAK_MAX_TERMS; ++t) twelve_terms += (t ? "," : "") + ten_sevens;
  EXPECT_NE(line.find(R"({"terms":[)" + twelve_terms + R"(],"answer":{"text":"","value":null}})"),
            std::string::npos)
      << line;
  EXPECT_NE(line.find(R"({"terms":[],"answer":{"text":"\"\n\\\u0001\ufffd","value":null}})"),
            std::string::npos)
      << line;
  size_t chains = 0;
  for (size_t at = line.find("\"terms\""); at != std::string::npos;
       at = line.find("\"terms\"", at + 1)) {
    ++chains;
  }
  EXPECT_EQ(chains, size_t{TOVAK_MAX_CHAINS});
  EXPECT_NE(line.find(R"("products":[],"quotients":[]})"), std::string::npos);
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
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
}  // namespace tovak::page
