/*
 * Builds one sheet's JSON record by appending to a string. Terms, answers and operands pass
 * through JsonString, while level and seed are written as bare numbers. The order of the members
 * is fixed by the order of the appends.
 */
#include "json_format.h"

#include <cstdio>

#include "sheet_texts.h"

namespace tovak::cli {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Unsigned, because a plain char may be negative, and a byte such as 0xc3 would then print as
    // more than four hex digits.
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

namespace {

// The member names of one question: its two operands and its answer.
struct OperationNames {
  // Views of the literals passed in FormatJsonLine.
  std::string_view left, right, answer;
};

// `name` is written as it stands, so it must need no escaping; `text` is escaped.
void AppendMember(std::string& out, std::string_view name, std::string_view text) {
  out += '"';
  out += name;
  out += "\":";
  out += JsonString(text);
}

// The questions of a section as objects, comma-separated.
void AppendOperations(std::string& out, const OperationTexts& texts, const OperationNames& names) {
  // The three lists run in parallel, so `rights` and `answers` must be as long as `lefts`.
  for (size_t i = 0; i < texts.lefts.size(); ++i) {
    out += i == 0 ? "{" : ",{";
    AppendMember(out, names.left, texts.lefts[i]);
    out += ',';
    AppendMember(out, names.right, texts.rights[i]);
    out += ',';
    AppendMember(out, names.answer, texts.answers[i]);
    out += '}';
  }
}

}  // namespace

std::string FormatJsonLine(const Sheet& sheet) {
  std::string out = "{\"level\":" + std::to_string(sheet.level) +
                    ",\"seed\":" + std::to_string(sheet.seed) + ",\"chains\":[";
  bool first = true;
  for (const Chain& chain : sheet.chains) {
    out += first ? "{\"terms\":[" : ",{\"terms\":[";
    first = false;
    bool first_term = true;
    for (const Number& term : chain.terms) {
      if (!first_term) out += ',';
      first_term = false;
      out += JsonString(term.text());
    }
    out += "],\"answer\":" + JsonString(chain.answer.text()) + "}";
  }
  // A sheet without products or quotients still gets the member, with an empty array.
  out += "],\"products\":[";
  AppendOperations(out, ProductTexts(sheet), {"multiplicand", "multiplier", "product"});
  out += "],\"quotients\":[";
  AppendOperations(out, QuotientTexts(sheet), {"dividend", "divisor", "quotient"});
  out += "]}\n";
  return out;
}

}  // namespace tovak::cli
