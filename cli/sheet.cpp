/*
 * Gives views of a worksheet record that stay inside its arrays whatever its counts say. Each span
 * takes its length from the matching count function, so the clamping is done in one place. The
 * views copy nothing and are valid only as long as the record.
 */
#include "sheet.h"

#include <algorithm>
#include <cstring>

namespace tovak::cli {
namespace {

// A count of -3 becomes 0, an empty section, and one above the capacity becomes the capacity.
int ClampedCount(int32_t count, int capacity) { return std::clamp<int32_t>(count, 0, capacity); }

}  // namespace

std::string_view FieldText(const char (&field)[TOVAK_NUMBER_TEXT_SIZE]) {
  // The search stops at the field's size, so a text that fills it without a NUL is returned whole.
  const void* nul = std::memchr(field, '\0', TOVAK_NUMBER_TEXT_SIZE);
  const size_t length = nul == nullptr ? TOVAK_NUMBER_TEXT_SIZE
                                       : static_cast<size_t>(static_cast<const char*>(nul) - field);
  return {field, length};
}

int ChainCount(const Worksheet& sheet) { return ClampedCount(sheet.chain_count, TOVAK_MAX_CHAINS); }
int ProductCount(const Worksheet& sheet) {
  return ClampedCount(sheet.product_count, TOVAK_MAX_PRODUCTS);
}
int QuotientCount(const Worksheet& sheet) {
  return ClampedCount(sheet.quotient_count, TOVAK_MAX_QUOTIENTS);
}
int TermCount(const ChainQuestion& chain) {
  return ClampedCount(chain.term_count, TOVAK_MAX_TERMS);
}

std::span<const ChainQuestion> Chains(const Worksheet& sheet) {
  return {sheet.chains, static_cast<size_t>(ChainCount(sheet))};
}
std::span<const ProductQuestion> Products(const Worksheet& sheet) {
  return {sheet.products, static_cast<size_t>(ProductCount(sheet))};
}
std::span<const QuotientQuestion> Quotients(const Worksheet& sheet) {
  return {sheet.quotients, static_cast<size_t>(QuotientCount(sheet))};
}
std::span<const char[TOVAK_NUMBER_TEXT_SIZE]> Terms(const ChainQuestion& chain) {
  return {chain.terms, static_cast<size_t>(TermCount(chain))};
}

}  // namespace tovak::cli
