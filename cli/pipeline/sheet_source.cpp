#include "pipeline/sheet_source.h"

#include "pipeline/seeds.h"

namespace tovak::cli {

MadeSheet LevelSheetSource::Make(int index) const {
  MadeSheet made;
  const uint32_t seed = SeedAt(first_seed_, index);  // never 0, which would mean the clock
  if (content_ == SheetContent::kLibraryText) {
    made.sheet.seed = seed;
    made.text = tovak::encode(LevelAt(index), seed);
  } else {
    made.sheet = tovak::generate(LevelAt(index), seed);
  }
  return made;
}

}  // namespace tovak::cli
