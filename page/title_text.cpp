/*
 * Decodes text one character at a time and asks one classifier whether a title must refuse it. The
 * title check walks the whole string and words the first refusal. The two length functions judge
 * only the leading character and return 0 for a refusal, so a caller can advance by the result.
 * The kind strings serve both as message text and as the values the callers compare, so rewording
 * one means changing its comparisons too.
 */
#include "title_text.h"

#include <cstdint>

#include "utf8.h"

namespace tovak::page {
namespace {

bool InRange(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

// What kind of character a title may not hold, or nullptr.
const char* RefusedKind(char32_t c) {
  // Tested before the control ranges, which also contain 0x0a to 0x0d and 0x85; in the other order
  // a newline would be reported as a control character.
  if (InRange(c, 0x0a, 0x0d) || c == 0x85 || c == 0x2028 || c == 0x2029) return "a line break";
  if (c < 0x20 || InRange(c, 0x7f, 0x9f)) return "a control character";
  if (c == 0x061c || c == 0x200e || c == 0x200f || InRange(c, 0x202a, 0x202e) ||
      InRange(c, 0x2066, 0x2069)) {
    return "a bidirectional control";
  }
  // Characters that print as nothing, so that a title copied from the page
  // would differ from the one given. The joiners U+200C and U+200D stay:
  // scripts and emoji need them, and they change what is shown.
  if (c == 0x00ad || c == 0x180e || c == 0x200b || InRange(c, 0x2060, 0x2064) ||
      InRange(c, 0x206a, 0x206f) || c == 0xfeff || InRange(c, 0xfff9, 0xfffb) ||
      InRange(c, 0xe0000, 0xe007f)) {
    return "an invisible character";
  }
  // The mask ignores the lowest bit, so the last two code points of every plane match: 0x1fffe and
  // 0x1ffff both give 0xfffe.
  if (InRange(c, 0xfdd0, 0xfdef) || (c & 0xfffeu) == 0xfffeu) return "a noncharacter";
  return nullptr;
}

std::string CodePointName(char32_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  // Digits come out lowest first, hence the insertion at the front; short codes are padded to
  // four, so 0x85 becomes U+0085.
  for (auto rest = static_cast<std::uint32_t>(code); rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kHex[rest & 0xfu]);
  }
  return "U+" + digits;
}

std::string ByteName(unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = "0x";
  name += kHex[byte >> 4];
  name += kHex[byte & 0xfu];
  return name;
}

}  // namespace

std::size_t PlainCharacterLength(std::string_view text) {
  // DecodeUtf8 reads the first byte without checking the size.
  if (text.empty()) return 0;
  const Decoded decoded = DecodeUtf8(text);
  if (decoded.length == 0 || RefusedKind(decoded.code) != nullptr) return 0;
  return decoded.length;
}

std::size_t DrawableCharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const Decoded decoded = DecodeUtf8(text);
  if (decoded.length == 0) return 0;
  const char* kind = RefusedKind(decoded.code);
  // Compared through string_view because == on two char pointers would compare addresses, not
  // text.
  const bool drawable = kind == nullptr || kind == std::string_view("a bidirectional control") ||
                        kind == std::string_view("an invisible character");
  return drawable ? decoded.length : 0;
}

std::optional<std::string> TitleFault(std::string_view title) {
  for (std::size_t at = 0; at < title.size();) {
    const Decoded decoded = DecodeUtf8(title.substr(at));
    // Must return before the advance below: a length of 0 would leave the loop in place forever.
    if (decoded.length == 0) {
      return "a title must be UTF-8 text, and byte " +
             ByteName(static_cast<unsigned char>(title[at])) + " (byte " + std::to_string(at + 1) +
             " of the title) is not";
    }
    if (const char* kind = RefusedKind(decoded.code)) {
      const std::string what = CodePointName(decoded.code) + " (" + kind + ")";
      if (kind == std::string_view("a line break")) return "a title is one line, without " + what;
      return "a title cannot hold " + what;
    }
    at += decoded.length;
  }
  return std::nullopt;
}

}  // namespace tovak::page
