// Where the sheets of a run come from: sheet i on demand. Making a sheet
// touches no state shared with any other, so sheets may be made out of order
// or several at once; the writers still receive them in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet_writer.h"

namespace tovak::cli {

// The page library's sheet and writer, as the pipeline hands one to the other.
using page::MadeSheet;
using page::Sheet;
using page::SheetContent;
using page::SheetWriter;
using page::WritePiece;

class SheetSource {
 public:
  virtual ~SheetSource() = default;
  virtual int count() const = 0;
  // Sheet `index`, 0 to count() - 1.
  virtual MadeSheet Make(int index) const = 0;
};

// The library's sheets of a set: groups of sheets of one level each, in the
// order given (all of the first group's sheets first, the way a teacher
// hands a stack out to each class or group), on consecutive seeds from
// `first_seed` across the whole set, so that every sheet of it has its own
// seed and reprints alone from its level and seed.
class LevelSheetSource final : public SheetSource {
 public:
  struct Group {
    int level;
    int count;
  };
  LevelSheetSource(std::vector<Group> groups, uint32_t first_seed, SheetContent content);
  // `count_each` sheets of each of `levels`.
  LevelSheetSource(const std::vector<int>& levels, uint32_t first_seed, int count_each,
                   SheetContent content);
  int count() const override { return count_; }
  MadeSheet Make(int index) const override;
  // The level of sheet `index`.
  int LevelAt(int index) const;

 private:
  std::vector<Group> groups_;
  uint32_t first_seed_;
  int count_ = 0;
  SheetContent content_;
};

}  // namespace tovak::cli
