// One character of UTF-8 text, read strictly: a host's text (a title, a
// file name in a message) is shown as it is only where it is well-formed.
#pragma once

#include <cstddef>
#include <string_view>

namespace tovak::page {

// A character decoded from strict UTF-8: no overlong forms, no surrogates,
// nothing past U+10FFFF. length 0: the bytes there are not UTF-8.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

inline Decoded DecodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xbf;
  char32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0fu;
    if (lead == 0xe0) second_low = 0xa0;   // overlong below
    if (lead == 0xed) second_high = 0x9f;  // surrogates above
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07u;
    if (lead == 0xf0) second_low = 0x90;   // overlong below
    if (lead == 0xf4) second_high = 0x8f;  // past U+10FFFF above
  } else {
    return {};
  }
  if (text.size() < length || byte(1) < second_low || byte(1) > second_high) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return {};
    code = (code << 6) | (byte(i) & 0x3fu);
  }
  return {code, length};
}

}  // namespace tovak::page
