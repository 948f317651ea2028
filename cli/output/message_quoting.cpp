#include "output/message_quoting.h"

#include <cstddef>

#include "utf8.h"

namespace tovak::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` that
// is not a control character (C1, U+0080 to U+009F, drives terminals as C0
// does); 0 when there is none there, and for ASCII, which the caller takes
// byte by byte.
size_t PrintableSequenceLength(std::string_view text) {
  const page::Decoded decoded = page::DecodeUtf8(text);
  return decoded.length > 1 && decoded.code > 0x9f ? decoded.length : 0;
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
