#include "pipeline/sheet_source.h"

#include "pipeline/seeds.h"

namespace tovak::cli {

MadeSheet LevelSheetSource::Make(int index) const {
  const uint32_t seed = SeedAt(first_seed_, index);  // never 0, which would mean the clock
  if (content_ == SheetContent::kLibraryText) return tovak::encode(LevelAt(index), seed);
  return tovak::generate(LevelAt(index), seed);
}

}  // namespace tovak::cli
