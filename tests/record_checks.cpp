/*
 * Reports faults as strings, empty when there are none, stopping at the first one found.
 * RecordFaults walks the raw record slot by slot and passes each used text to FieldFaults, which
 * builds on TextTailFaults, while unused slots go to AllZero. TextShapeFaults needs no record: it
 * counts groups and fields in an encoded text, and TextOfRecord rebuilds such a text from a record
 * for comparison. Both walks take their term counts from TermsAt and expect ten products and ten
 * quotients up to level 6, none above.
 */
#include "record_checks.h"

#include <cstring>

namespace tovak::testing {
namespace {

// A used text field: non-empty, terminated, zeros after its NUL.
std::string FieldFaults(const char (&field)[TOVAK_NUMBER_TEXT_SIZE], const std::string& what) {
  // Needed apart from the tail check, which accepts an empty text.
  if (field[0] == '\0') return what + " is empty";
  const std::string tail = TextTailFaults(field, sizeof field);
  // The name is added only to a real fault; prefixing an empty result would turn success into a
  // fault.
  return tail.empty() ? tail : what + ": " + tail;
}

// A field's text, read no further than its 10 bytes.
std::string Text(const char (&field)[TOVAK_NUMBER_TEXT_SIZE]) {
  return std::string(field, strnlen(field, sizeof field));
}

// The first `used` questions of a multiplication or division section hold
// three texts each; the rest are zero.
template <typename Question, size_t kCount>
std::string SectionFaults(const Question (&questions)[kCount], int used, const std::string& name);

}  // namespace

bool AllZero(const void* p, size_t n) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

int LevelMade(int requested) { return requested >= 1 && requested <= 10 ? requested : 1; }

// Indexes the table with level - 1 and no range check, so a raw request goes through LevelMade
// first. Level 1 reads entry 0, ten terms; level 10 reads entry 9, three.
int TermsAt(int level) {
  static constexpr int kTerms[10] = {10, 10, 8, 8, 7, 7, 6, 5, 4, 3};
  return kTerms[level - 1];
}

std::string RecordFaults(const Worksheet& sheet, int level) {
  const int side_count = level <= 6 ? 10 : 0;
  if (sheet.level != level) return "level field " + std::to_string(sheet.level);
  if (sheet.chain_count != 10) return "chain_count " + std::to_string(sheet.chain_count);
  if (sheet.product_count != side_count)
    return "product_count " + std::to_string(sheet.product_count);
  if (sheet.quotient_count != side_count) {
    return "quotient_count " + std::to_string(sheet.quotient_count);
  }
  if (!AllZero(sheet.reserved, sizeof sheet.reserved)) return "reserved bytes are not zero";
  // Runs over the whole array with no branch for unused slots: every chain must be filled.
  for (int c = 0; c < TOVAK_MAX_CHAINS; ++c) {
    const ChainQuestion& q = sheet.chains[c];
    const std::string at = "chain " + std::to_string(c);
    // Settled before the term loop, which uses term_count to tell used slots from unused ones. At
    // level 10, terms 0 to 2 must hold text and the slots from 3 on must be zero.
    if (q.term_count != TermsAt(level)) return at + " term_count " + std::to_string(q.term_count);
    if (!AllZero(q.reserved, sizeof q.reserved)) return at + " reserved bytes are not zero";
    for (int k = 0; k < TOVAK_MAX_TERMS; ++k) {
      const std::string term = at + " term " + std::to_string(k);
      if (k >= q.term_count) {
        if (!AllZero(q.terms[k], sizeof q.terms[k])) return term + " (unused) is not zero";
        continue;
      }
      const std::string fault = FieldFaults(q.terms[k], term);
      if (!fault.empty()) return fault;
    }
    const std::string fault = FieldFaults(q.answer, at + " answer");
    if (!fault.empty()) return fault;
  }
  std::string fault = SectionFaults(sheet.products, side_count, "product");
  // Quotients are looked at only when the products had no fault, so the first fault is the one
  // returned.
  if (fault.empty()) fault = SectionFaults(sheet.quotients, side_count, "quotient");
  return fault;
}

namespace {

template <typename Question, size_t kCount>
std::string SectionFaults(const Question (&questions)[kCount], int used, const std::string& name) {
  // Both question types are three texts in a row, as the header pins down.
  static_assert(sizeof(Question) == 3 * TOVAK_NUMBER_TEXT_SIZE);
  using Field = const char[TOVAK_NUMBER_TEXT_SIZE];
  // Goes on past `used` to the end of the array, so with `used` 0, at levels 7 to 10, every slot
  // must be zero.
  for (int p = 0; p < static_cast<int>(kCount); ++p) {
    const std::string at = name + " " + std::to_string(p);
    if (p >= used) {
      if (!AllZero(&questions[p], sizeof questions[p])) return at + " (unused) is not zero";
      continue;
    }
    const auto* fields = reinterpret_cast<Field*>(&questions[p]);
    for (int f = 0; f < 3; ++f) {
      const std::string fault = FieldFaults(fields[f], at + " field " + std::to_string(f));
      if (!fault.empty()) return fault;
    }
  }
  return "";
}

}  // namespace

std::string TextTailFaults(const char* buffer, size_t size) {
  // strnlen gives `size` itself when it meets no NUL, which is how a missing terminator shows.
  const size_t n = strnlen(buffer, size);
  if (n == size) return "not NUL-terminated";
  for (size_t i = n; i < size; ++i) {
    if (buffer[i] != '\0') return "char " + std::to_string(i) + " after the NUL is not 0";
  }
  return "";
}

std::string TextShapeFaults(const std::string& text, int level) {
  const std::string head = std::to_string(level) + "#";
  // rfind from position 0 can match only at the start, so this is a prefix test. The # in the head
  // keeps level 1 from accepting a text that starts with "10#".
  if (text.rfind(head, 0) != 0) return "text does not start with " + head;
  const int side_count = level <= 6 ? 10 : 0;
  const int groups = 10 + 2 * side_count;
  size_t at = head.size();
  for (int g = 0; g < groups; ++g) {
    const size_t end = text.find('#', at);
    if (end == std::string::npos) return "text has " + std::to_string(g) + " question groups";
    // A chain group holds its terms and the answer, so 11 fields at level 1 and 4 at level 10.
    const int fields = g < 10 ? TermsAt(level) + 1 : 3;
    int seen = 0;
    size_t field_start = at;
    // Includes `end`, so the closing # ends the last field just as @ ends the others. In "12@3#"
    // fields close at 2 and 4, giving two; in "12@@3#" the second @ stands at field_start and is
    // reported as an empty field.
    for (size_t i = at; i <= end; ++i) {
      if (i < end && text[i] != '@') {
        const char c = text[i];
        if ((c < '0' || c > '9') && c != ',' && c != '.' && c != '-') {
          return "group " + std::to_string(g) + " holds '" + std::string(1, c) + "'";
        }
        continue;
      }
      if (i == field_start) return "group " + std::to_string(g) + " has an empty field";
      ++seen;
      field_start = i + 1;
    }
    if (seen != fields) {
      return "group " + std::to_string(g) + " has " + std::to_string(seen) + " fields";
    }
    at = end + 1;
  }
  // `at` is one past the last #, so even a trailing newline is reported.
  if (at != text.size()) return "text goes on after its last group";
  return "";
}

std::string TextOfRecord(const Worksheet& sheet) {
  std::string t = std::to_string(sheet.level) + "#";
  // Each loop is bounded by the array size as well as the count, because ExpectFinishedSheet calls
  // this even after RecordFaults has found a wrong count.
  for (int c = 0; c < sheet.chain_count && c < TOVAK_MAX_CHAINS; ++c) {
    const ChainQuestion& q = sheet.chains[c];
    for (int k = 0; k < q.term_count && k < TOVAK_MAX_TERMS; ++k) {
      t += Text(q.terms[k]) + "@";
    }
    t += Text(q.answer) + "#";
  }
  for (int p = 0; p < sheet.product_count && p < TOVAK_MAX_PRODUCTS; ++p) {
    const ProductQuestion& q = sheet.products[p];
    t += Text(q.multiplicand) + "@" + Text(q.multiplier) + "@" + Text(q.product) + "#";
  }
  for (int p = 0; p < sheet.quotient_count && p < TOVAK_MAX_QUOTIENTS; ++p) {
    const QuotientQuestion& q = sheet.quotients[p];
    t += Text(q.dividend) + "@" + Text(q.divisor) + "@" + Text(q.quotient) + "#";
  }
  return t;
}

}  // namespace tovak::testing
