// Pages of answer keys: each sheet's key headed "Answer key" and the
// sheet's title, which sheet of its class it is, the level and the seed; then its answers under
// the same section names and numbers as the sheet, the chains' answers
// side by side in the sheet's rows of chains and the multiplications and
// divisions in two tables side by side as on the sheet, so that a teacher can
// hold key and sheet together. Keys fill each page before the next begins.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layout/printed_page.h"
#include "locale/page_locale.h"
#include "sheet.h"

namespace tovak::page {

// Up to ten answer texts, held in place.
class KeyAnswers {
 public:
  void push_back(std::string_view text);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t i) const { return {texts_[i].data(), lengths_[i]}; }

 private:
  static constexpr std::size_t kCapacity = 10;
  std::array<std::array<char, TOVAK_NUMBER_TEXT_SIZE>, kCapacity> texts_{};
  std::array<std::uint8_t, kCapacity> lengths_{};
  std::uint8_t count_ = 0;
};

// What one sheet's key prints, with its place in its class, and nothing
// more: a set's keys wait for its end, and a whole sheet (6.7 KB) for each
// would hold 67 MB for 10,000 sheets where this holds about 3.5 MB.
struct SheetKey {
  int level = 0;
  std::uint32_t seed = 0;
  int index = 0;      // 0-based, in its class
  int total = 1;      // sheets of its class
  std::string title;  // its class's, as on the sheet; may be empty
  KeyAnswers chains;
  KeyAnswers products;
  KeyAnswers quotients;
};

SheetKey KeyOf(const Sheet& sheet, int index, int total, std::string title = {});

// The space between one key and the next; the last key on a page may end
// closer to the page's foot.
inline constexpr double kKeyGapMm = 5.0;

// The height of one sheet's key, kKeyGapMm after it included.
double KeyHeight(const SheetKey& key, const PageLocale& locale = {});

// The keys of `keys` in order, on as few pages as they fill, each page handed
// to `draw` as soon as it is full; false as soon as `draw` fails. `locale`
// gives their labels and numbers.
bool LayOutKeyPages(std::span<const SheetKey> keys, const PageLocale& locale,
                    const std::function<bool(const PrintedPage&)>& draw);
// Where each of those pages begins: the index of its first key. The keys
// from one page's first to another's lay out as the same pages alone.
std::vector<std::size_t> KeyPageStarts(std::span<const SheetKey> keys,
                                       const PageLocale& locale = {});
// The same pages, all at once.
std::vector<PrintedPage> LayOutKeyPages(std::span<const SheetKey> keys,
                                        const PageLocale& locale = {});

}  // namespace tovak::page
