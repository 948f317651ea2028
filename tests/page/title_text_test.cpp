// What a title may hold: strict UTF-8 on one line, nothing that does not
// print as itself; a refusal names the first offending byte or character.
#include "title_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tovak::page {
namespace {

// Encodes one code point in one to four bytes: the lead byte holds the length mark and the top
// bits, each byte after it six more bits. U+0085 becomes 0xc2 (0xc0 | 2) and 0x85 (0x80 | 5).
// There is no range check, so a surrogate would come out as three bytes that are not valid UTF-8;
// a loop over code points has to skip those itself.
std::string Utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
  return out;
}

// Several accepted titles sit close to refused ones: U+200D passes inside an emoji although U+200B
// is refused, and U+FE0F and the combining accent U+0301 pass after a base character. An empty
// title has no fault either.
TEST(TitleText, TakesTextThatPrintsAsItself) {
  for (const char* title : {"Class 3B, week 12", "Klasse 3b \xe2\x80\x93 Woche 12",
                            "\xe4\xb8\x89\xe5\xb9\xb4\xe7\xbb\x84", "\xd9\x81\xd8\xb5\xd9\x84",
                            // a teacher emoji: woman, zero-width joiner, school
                            "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x8f\xab 3B",
                            "\xe2\x9d\xa4\xef\xb8\x8f", "x\xcc\x81", ""}) {
    EXPECT_EQ(TitleFault(title), std::nullopt) << title;
  }
}

// The position counts bytes from 1 and points at the start of the broken sequence, not at the
// place where decoding stops: "\xe2\x82" lacks its third byte, yet 0xe2 is named. The cases
// include overlong forms (0xc0 0x80), a surrogate (0xed 0xa0 0x80), a value above U+10FFFF (0xf4
// 0x90 0x80 0x80) and a stray continuation byte.
TEST(TitleText, NamesTheFirstByteThatIsNotUtf8) {
  const struct {
    std::string title;
    const char* fault;
  } cases[] = {
      {"caf\xe9", "a title must be UTF-8 text, and byte 0xe9 (byte 4 of the title) is not"},
      {"\xc0\x80", "a title must be UTF-8 text, and byte 0xc0 (byte 1 of the title) is not"},
      {"ab\xe0\x80\x80", "a title must be UTF-8 text, and byte 0xe0 (byte 3 of the title) is not"},
      {"\xed\xa0\x80", "a title must be UTF-8 text, and byte 0xed (byte 1 of the title) is not"},
      {"\xf4\x90\x80\x80",
       "a title must be UTF-8 text, and byte 0xf4 (byte 1 of the title) is not"},
      {"\xf5", "a title must be UTF-8 text, and byte 0xf5 (byte 1 of the title) is not"},
      {"a\x80", "a title must be UTF-8 text, and byte 0x80 (byte 2 of the title) is not"},
      {"\xe2\x82", "a title must be UTF-8 text, and byte 0xe2 (byte 1 of the title) is not"},
      {"ok\xff\xe9", "a title must be UTF-8 text, and byte 0xff (byte 3 of the title) is not"},
  };
  // An empty optional equals no string, so a title wrongly accepted fails here too.
  for (const auto& c : cases) EXPECT_EQ(TitleFault(c.title), c.fault) << c.title;
}

// U+000A and U+0085 are control characters as well, but must be reported as line breaks, so the
// line-break test has to win over the control test.
TEST(TitleText, NamesTheFirstCharacterThatDoesNotPrintAsItself) {
  const struct {
    char32_t code;
    const char* fault;
  } cases[] = {
      {0x0a, "a title is one line, without U+000A (a line break)"},
      {0x85, "a title is one line, without U+0085 (a line break)"},
      {0x2028, "a title is one line, without U+2028 (a line break)"},
      {0x2029, "a title is one line, without U+2029 (a line break)"},
      {0x09, "a title cannot hold U+0009 (a control character)"},
      {0x1b, "a title cannot hold U+001B (a control character)"},
      {0x7f, "a title cannot hold U+007F (a control character)"},
      {0x9b, "a title cannot hold U+009B (a control character)"},
      {0x202e, "a title cannot hold U+202E (a bidirectional control)"},
      {0x2067, "a title cannot hold U+2067 (a bidirectional control)"},
      {0x200f, "a title cannot hold U+200F (a bidirectional control)"},
      {0x061c, "a title cannot hold U+061C (a bidirectional control)"},
      {0x200b, "a title cannot hold U+200B (an invisible character)"},
      {0xfeff, "a title cannot hold U+FEFF (an invisible character)"},
      {0x2060, "a title cannot hold U+2060 (an invisible character)"},
      {0xe0041, "a title cannot hold U+E0041 (an invisible character)"},
      {0xfffe, "a title cannot hold U+FFFE (a noncharacter)"},
      {0xffff, "a title cannot hold U+FFFF (a noncharacter)"},
      {0xfdd0, "a title cannot hold U+FDD0 (a noncharacter)"},
      {0x1fffe, "a title cannot hold U+1FFFE (a noncharacter)"},
      {0x10ffff, "a title cannot hold U+10FFFF (a noncharacter)"},
  };
  for (const auto& c : cases) {
    // With plain text on both sides, the scan must pass six good characters before it meets the
    // bad one.
    EXPECT_EQ(TitleFault("Class " + Utf8(c.code) + " 3B"), c.fault) << c.fault;
    EXPECT_EQ(PlainCharacterLength(Utf8(c.code)), 0u) << c.fault;
  }
}

// A page's own text (a right-to-left page's numbers) may hold marks a title
// may not; what a PDF cannot draw is still refused.
TEST(TitleText, DrawableCharactersTakeMarksButNotWhatCairoRefuses) {
  // The result is the byte length of the first character alone: these five bytes give 3, and "-5"
  // is not counted.
  EXPECT_EQ(DrawableCharacterLength("\xe2\x80\x8e-5"), 3u);  // U+200E before a number
  EXPECT_EQ(DrawableCharacterLength("\xd8\x9c"), 2u);        // U+061C
  EXPECT_EQ(DrawableCharacterLength("\xe2\x80\x8b"), 3u);    // U+200B
  EXPECT_EQ(DrawableCharacterLength("a"), 1u);
  // Zero covers a refused character, malformed bytes and the empty string alike.
  for (const char* refused : {"\xef\xbf\xbf", "\xff", "\x07", "\xc2\x85", "\xed\xa0\x80", ""}) {
    EXPECT_EQ(DrawableCharacterLength(refused), 0u) << refused;
  }
}

// Over every scalar value: a title of one character is refused exactly when
// the character is not plain, and the refusal names it.
TEST(TitleText, AgreesWithPlainCharactersOverEveryCodePoint) {
  // Counted because agreement alone would not notice both functions changing together; the total
  // at the end, 291, pins the size of the refused set.
  int refused = 0;
  for (char32_t code = 0; code <= 0x10ffff; ++code) {
    // Surrogates have no UTF-8 form; their bytes would be refused as malformed, not by character
    // name.
    if (code >= 0xd800 && code <= 0xdfff) continue;
    const std::string text = Utf8(code);
    const std::optional<std::string> fault = TitleFault("A" + text);
    const std::size_t plain = PlainCharacterLength(text);
    // Fatal, so that a broken rule stops at the first code point instead of reporting up to a
    // million failures.
    ASSERT_EQ(plain == 0, fault.has_value()) << std::hex << static_cast<unsigned>(code);
    if (plain != 0) {
      // A plain character must be measured whole; a length covering part of its bytes would pass
      // the check above.
      ASSERT_EQ(plain, text.size());
      continue;
    }
    ++refused;
    char name[16];
    // At least four hex digits, more when needed: U+0009 but U+10FFFF. The space after the number
    // ends it, so U+1FFF cannot match inside U+1FFFE.
    std::snprintf(name, sizeof name, "U+%04X ", static_cast<unsigned>(code));
    ASSERT_NE(fault->find(std::string(name) + "("), std::string::npos) << *fault;
  }
  // 65 controls (five line breaks among them), U+2028 and U+2029, 12
  // bidirectional controls, 1 + 1 + 1 + 5 + 6 + 1 + 3 + 128 invisible
  // characters, 32 + 2 x 17 noncharacters.
  EXPECT_EQ(refused, 65 + 2 + 12 + 146 + 66);
}

}  // namespace
}  // namespace tovak::page
