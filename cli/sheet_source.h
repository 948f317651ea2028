// Where the sheets of a run come from: sheet i on demand. Making a sheet
// touches no state shared with any other, so sheets may be made out of order
// or several at once; the writers still receive them in order.
#pragma once

#include <cstdint>
#include <string>

#include "sheet.h"

namespace tovak::cli {

// What a writer needs of each sheet. The library makes either in one full
// generation, so a run asks for the one its format prints, not both.
enum class SheetContent { kRecord, kLibraryText };

struct MadeSheet {
  Sheet sheet;       // seed always; the questions with SheetContent::kRecord
  std::string text;  // the library's encoded text with SheetContent::kLibraryText
};

class SheetSource {
 public:
  virtual ~SheetSource() = default;
  virtual int count() const = 0;
  // Sheet `index`, 0 to count() - 1.
  virtual MadeSheet Make(int index) const = 0;
};

// The library's sheets of one level for `count` consecutive seeds from
// `first_seed`.
class LevelSheetSource final : public SheetSource {
 public:
  LevelSheetSource(int level, uint32_t first_seed, int count, SheetContent content)
      : level_(level), first_seed_(first_seed), count_(count), content_(content) {}
  int count() const override { return count_; }
  MadeSheet Make(int index) const override;

 private:
  int level_;
  uint32_t first_seed_;
  int count_;
  SheetContent content_;
};

}  // namespace tovak::cli
