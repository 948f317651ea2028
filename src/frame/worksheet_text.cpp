#include "frame/worksheet_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tovak {
namespace {

class TextWriter {
 public:
  explicit TextWriter(char* buffer) : buffer_(buffer) {
    std::memset(buffer_, 0, TOVAK_TEXT_BUFFER_SIZE);
  }

  // Appends `text`, then `closer`; stops at the buffer's last char, which
  // stays the terminating NUL.
  void Field(const char* text, size_t max_len, char closer) {
    // strnlen, inline: a sheet has some two hundred fields of a few bytes.
    size_t n = 0;
    while (n < max_len && text[n] != '\0') ++n;
    Append(text, n);
    Append(&closer, 1);
  }

  void Level(int32_t level) {
    char scratch[16];
    const int n = std::snprintf(scratch, sizeof scratch, "%d#", static_cast<int>(level));
    Append(scratch, static_cast<size_t>(n));
  }

 private:
  void Append(const char* text, size_t n) {
    const size_t room = TOVAK_TEXT_BUFFER_SIZE - 1 - length_;
    if (n > room) n = room;
    std::memcpy(buffer_ + length_, text, n);
    length_ += n;
  }

  char* buffer_;
  size_t length_ = 0;
};

}  // namespace

void EncodeWorksheet(const Worksheet& sheet, char* buffer) {
  TextWriter out(buffer);
  out.Level(sheet.level);
  constexpr size_t kField = TOVAK_NUMBER_TEXT_SIZE;
  // Counts are clamped to the record's room: the record is ours, but a text
  // must never be read past its field or the record.
  for (int c = 0; c < std::clamp<int32_t>(sheet.chain_count, 0, TOVAK_MAX_CHAINS); ++c) {
    const ChainQuestion& chain = sheet.chains[c];
    for (int t = 0; t < std::clamp<int32_t>(chain.term_count, 0, TOVAK_MAX_TERMS); ++t) {
      out.Field(chain.terms[t], kField, '@');
    }
    out.Field(chain.answer, kField, '#');
  }
  for (int p = 0; p < std::clamp<int32_t>(sheet.product_count, 0, TOVAK_MAX_PRODUCTS); ++p) {
    const ProductQuestion& q = sheet.products[p];
    out.Field(q.multiplicand, kField, '@');
    out.Field(q.multiplier, kField, '@');
    out.Field(q.product, kField, '#');
  }
  for (int p = 0; p < std::clamp<int32_t>(sheet.quotient_count, 0, TOVAK_MAX_QUOTIENTS); ++p) {
    const QuotientQuestion& q = sheet.quotients[p];
    out.Field(q.dividend, kField, '@');
    out.Field(q.divisor, kField, '@');
    out.Field(q.quotient, kField, '#');
  }
}

}  // namespace tovak
