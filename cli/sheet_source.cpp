/*
 * Makes one sheet on demand, as the library's finished text or as a record, according to the
 * content asked for.
 */
#include "sheet_source.h"

#include "seeds.h"
#include "text_format.h"

namespace tovak::cli {

MadeSheet LevelSheetSource::Make(int index) const {
  MadeSheet made;
  made.sheet.seed = SeedAt(first_seed_, index);
  // Only one of the two is filled; the seed is set either way.
  if (content_ == SheetContent::kLibraryText) {
    made.text = LibraryText(LevelAt(index), made.sheet.seed);
  } else {
    GetLevelWithSeed(&made.sheet.record, LevelAt(index), LibrarySeed(made.sheet.seed));
  }
  return made;
}

}  // namespace tovak::cli
