#include "real_sheets.h"

#include <filesystem>
#include <map>
#include <string>

#include "record_fixtures.h"

#ifndef TOVAK_GOLDEN_DIR
#error "TOVAK_GOLDEN_DIR must name the folder of golden sheets"
#endif

namespace tovak::page::testing {

// The golden sheets, and the library's sheets of seeds 1000 on at the levels
// that take well under a few milliseconds a sheet.
const std::vector<Sheet>& RealSheets() {
  static const std::vector<Sheet> sheets = [] {
    std::vector<Sheet> all;
    for (const auto& entry : std::filesystem::directory_iterator(TOVAK_GOLDEN_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("L", 0) != 0 || entry.path().extension() != ".txt") continue;
      all.push_back(read_sheet(RecordFromText(ReadTextFile(entry.path().string())), 1));
    }
    const std::map<int, int> seeds_per_level = {{1, 200}, {2, 200}, {3, 60},  {5, 60},
                                                {6, 40},  {7, 200}, {10, 200}};
    for (const auto& [level, count] : seeds_per_level) {
      for (int i = 0; i < count; ++i) {
        all.push_back(tovak::generate(level, 1000u + static_cast<uint32_t>(i)));
      }
    }
    return all;
  }();
  return sheets;
}

}  // namespace tovak::page::testing
