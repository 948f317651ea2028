// The tests link the internal library but must see the header as a host
// does, without the library's own build definitions.
#ifdef TOVAK_BUILDING_LIBRARY
#error "TOVAK_BUILDING_LIBRARY leaked out of the library into the tests"
#endif

#include "sheet_helpers.h"

#include <fstream>
#include <sstream>

#include "frame/generate_level.h"
#include "frame/worksheet_text.h"

namespace tovak::testing {

std::string GoldenText(int level, int seed) {
  // Level 3 with seed 12 opens L3_S12.txt. If the file can't be opened, the read fails and the
  // result is an empty string.
  std::ifstream in(std::string(TOVAK_GOLDEN_DIR) + "/L" + std::to_string(level) + "_S" +
                   std::to_string(seed) + ".txt");
  std::string text;
  std::getline(in, text);
  return text;
}

// Scans the table from the top for each call; 0 means that no row matched.
uint64_t GoldenDraws(int level, int seed) {
  std::ifstream in(std::string(TOVAK_GOLDEN_DIR) + "/draws.tsv");
  std::string line;
  std::getline(in, line);  // column names
  int l, s;
  uint64_t draws;
  while (in >> l >> s >> draws) {
    if (l == level && s == seed) return draws;
  }
  return 0;
}

std::vector<int> GoldenSeeds(int level) {
  std::ifstream in(std::string(TOVAK_GOLDEN_DIR) + "/draws.tsv");
  std::string line;
  // Skips the column names, which would fail the first numeric read and leave the list empty.
  std::getline(in, line);
  std::vector<int> seeds;
  int l, s;
  uint64_t draws;
  while (in >> l >> s >> draws) {
    if (l == level) seeds.push_back(s);
  }
  return seeds;
}

namespace {
int64_t StillSeconds(void*) { return 1700000000; }
}  // namespace

// StillSeconds ignores its argument, so a null context is enough.
Clock StillClock() { return Clock{&StillSeconds, nullptr}; }

void Generate(GeneratorState& state, int level, int32_t seed, Clock clock) {
  // Clears whatever an earlier sheet left in the state. Seeding must follow the reset and come
  // before generation, which draws from the seeded source.
  state = GeneratorState{};
  InitGenerator(state, seed, clock);
  GenerateUntilComplete(level, state);
}

std::string Encode(const GeneratorState& state) {
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  EncodeWorksheet(state.sheet, buffer);
  return buffer;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  std::istringstream in(text);
  while (std::getline(in, piece, separator)) pieces.push_back(piece);
  return pieces;
}

// For "-1,234.56" the sign is set aside, the comma restarts the count and 234 brings it to 3,
// value becomes 1234, and the two decimals extend it to 123456 before the sign is applied. Each
// early return leaves ok false, though decimals may already be counted.
ParsedNumber ParseNumber(const char* text) {
  ParsedNumber r;
  const char* p = text;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  if (*p < '0' || *p > '9') return r;
  int64_t value = 0;
  int since_comma = -1;  // digits since the last comma, -1 before any comma
  int leading = 0;
  for (; (*p >= '0' && *p <= '9') || *p == ','; ++p) {
    if (*p == ',') {
      // The first comma needs one to three digits before it, and each later one exactly three
      // since the last.
      if ((since_comma == -1 && (leading < 1 || leading > 3)) ||
          (since_comma != -1 && since_comma != 3))
        return r;
      since_comma = 0;
      continue;
    }
    value = value * 10 + (*p - '0');
    if (since_comma == -1)
      ++leading;
    else
      ++since_comma;
  }
  if (since_comma != -1 && since_comma != 3) return r;
  // Four or more digits need a comma: "1234" is refused, "1,234" accepted.
  if (since_comma == -1 && leading > 3) return r;
  if (*p == '.') {
    ++p;
    while (*p >= '0' && *p <= '9') {
      value = value * 10 + (*p - '0');
      ++r.decimals;
      ++p;
    }
    // A point with no digit after it, as in "5.", is refused.
    if (r.decimals == 0) return r;
  }
  if (*p != '\0') return r;
  r.value = negative ? -value : value;
  r.ok = true;
  return r;
}

}  // namespace tovak::testing
