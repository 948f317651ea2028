#include "json_format.h"

#include <cstdio>

namespace tovak::cli {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      // Records hold ASCII number texts; anything else is shown, not trusted.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string FormatJsonLine(const Sheet& sheet) {
  const Worksheet& record = sheet.record;
  std::string out = "{\"level\":" + std::to_string(record.level) +
                    ",\"seed\":" + std::to_string(sheet.seed) + ",\"chains\":[";
  bool first = true;
  for (const ChainQuestion& chain : Chains(record)) {
    out += first ? "{\"terms\":[" : ",{\"terms\":[";
    first = false;
    bool first_term = true;
    for (const auto& term : Terms(chain)) {
      if (!first_term) out += ',';
      first_term = false;
      out += JsonString(FieldText(term));
    }
    out += "],\"answer\":" + JsonString(FieldText(chain.answer)) + "}";
  }
  out += "],\"products\":[";
  first = true;
  for (const ProductQuestion& product : Products(record)) {
    out += first ? "{" : ",{";
    first = false;
    out += "\"multiplicand\":" + JsonString(FieldText(product.multiplicand)) +
           ",\"multiplier\":" + JsonString(FieldText(product.multiplier)) +
           ",\"product\":" + JsonString(FieldText(product.product)) + "}";
  }
  out += "],\"quotients\":[";
  first = true;
  for (const QuotientQuestion& quotient : Quotients(record)) {
    out += first ? "{" : ",{";
    first = false;
    out += "\"dividend\":" + JsonString(FieldText(quotient.dividend)) +
           ",\"divisor\":" + JsonString(FieldText(quotient.divisor)) +
           ",\"quotient\":" + JsonString(FieldText(quotient.quotient)) + "}";
  }
  out += "]}\n";
  return out;
}

}  // namespace tovak::cli
