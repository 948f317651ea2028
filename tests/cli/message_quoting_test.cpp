// A word quoted in a message stays on the message's one line and cannot
// drive the terminal: control bytes and bytes that are not UTF-8 are shown
// as escapes, readable text (UTF-8 included) as it is.
#include "output/message_quoting.h"

#include <gtest/gtest.h>

namespace tovak::cli {
namespace {

TEST(MessageQuoting, ShowsControlAndStrayBytesAsEscapes) {
  struct Case {
    std::string text, quoted;
  };
  const Case cases[] = {
      {"sheet.html", "'sheet.html'"},
      {"", "''"},
      {"a\nb", "'a\\nb'"},
      {"tab\there\r", "'tab\\there\\r'"},
      {"\x1b[31mred", "'\\x1b[31mred'"},
      {std::string("nul\0x", 5), "'nul\\x00x'"},
      {"del\x7f", "'del\\x7f'"},
      {"back\\slash", "'back\\\\slash'"},  // so that an escape is never ambiguous
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "'caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80'"},
      {"\xff", "'\\xff'"},
      {"\xc3", "'\\xc3'"},                             // cut short
      {"\xc3(", "'\\xc3('"},                           // not followed by a continuation byte
      {"\x80", "'\\x80'"},                             // a lone continuation byte
      {"\xc0\xaf", "'\\xc0\\xaf'"},                    // overlong '/'
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},           // a surrogate
      {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},  // beyond U+10FFFF
      {"\xc2\x9b"
       "2J",
       "'\\xc2\\x9b2J'"},  // U+009B, the one-character CSI
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedForMessage(c.text), c.quoted) << c.quoted;
}

}  // namespace
}  // namespace tovak::cli
