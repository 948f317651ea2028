// Built once, beside both builds of the rest: it names each build's
// `MakeSheet` by its namespace.
#include "frame/random_blocks.h"
#include "frame/sheet_maker.h"

#if TOVAK_HAS_BLOCK_BUILD
namespace tovak_blocks {
uint64_t MakeSheet(int level, int32_t seed, Worksheet& sheet);
}  // namespace tovak_blocks
#endif

namespace tovak {

SheetMaker SteppingSheetMaker() { return &MakeSheet; }

SheetMaker BlockSheetMaker() {
#if TOVAK_HAS_BLOCK_BUILD
  return &tovak_blocks::MakeSheet;
#else
  return nullptr;
#endif
}

SheetMaker ChosenSheetMaker() {
  // Blocks made with 32-bit products or in plain registers cost more than
  // stepping the generator at each draw saves.
  static const SheetMaker kChosen =
      BlockSheetMaker() != nullptr && BestVectorFill() == VectorFill::k512 ? BlockSheetMaker()
                                                                           : SteppingSheetMaker();
  return kChosen;
}

}  // namespace tovak
