#include "output/message_quoting.h"

#include <cstddef>

namespace tovak::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` that
// is not a control character (C1, U+0080 to U+009F, drives terminals as C0
// does); 0 when there is none there.
size_t PrintableSequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    if (lead == 0xc2) second_low = 0xa0;  // past the C1 controls
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) second_low = 0xa0;   // no overlong forms
    if (lead == 0xed) second_high = 0x9f;  // no surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) second_low = 0x90;
    if (lead == 0xf4) second_high = 0x8f;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < second_low || byte(1) > second_high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (byte) {
    case '\n':
      out += "\\n";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
  }
}

}  // namespace

// Built by appending: GCC 12 warns (-Wrestrict, falsely) about the
// inlined `"'" + std::string(...)` in optimised builds.
std::string QuotedForMessage(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\\') {
      quoted += "\\\\";
      ++i;
    } else if (byte >= 0x20 && byte < 0x7f) {
      quoted += text[i];
      ++i;
    } else if (const size_t length = PrintableSequenceLength(text.substr(i)); length > 0) {
      quoted += text.substr(i, length);
      i += length;
    } else {
      AppendEscaped(quoted, byte);
      ++i;
    }
  }
  quoted += '\'';
  return quoted;
}

}  // namespace tovak::cli
