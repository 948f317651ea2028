// The four exported functions. Each call owns its whole working state as an
// automatic object; nothing is shared between calls.
#include "frame/sheet_maker.h"
#include "frame/worksheet_text.h"
#include "tovak/tovak.h"

extern "C" {

TOVAK_API Worksheet* GetLevelWithSeed(Worksheet* destination, int level, int seed) {
  if (destination == nullptr) return nullptr;
  tovak::ChosenSheetMaker()(level, seed, *destination);
  return destination;
}

TOVAK_API Worksheet* GetLevel(Worksheet* destination, int level) {
  return GetLevelWithSeed(destination, level, 0);
}

TOVAK_API int GetLevelToStringWithSeed(int level, char* buffer, int seed) {
  if (buffer == nullptr) return 0;
  Worksheet sheet;
  tovak::ChosenSheetMaker()(level, seed, sheet);
  tovak::EncodeWorksheet(sheet, buffer);
  return 0;
}

TOVAK_API int GetLevelToString(int level, char* buffer) {
  return GetLevelToStringWithSeed(level, buffer, 0);
}

}  // extern "C"
