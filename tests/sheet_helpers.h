// Helpers shared by the tests: golden sheets, generation with a held clock,
// and reading number texts back into scaled integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/generator_state.h"

namespace tovak::testing {

// The encoded text of the golden sheet for level and seed (without the
// trailing newline of the file), and the number of draws it took.
std::string GoldenText(int level, int seed);
uint64_t GoldenDraws(int level, int seed);
// The seeds that have a golden sheet at `level`.
std::vector<int> GoldenSeeds(int level);

// A clock that never moves; only a seed of 0 reads it.
Clock StillClock();

// Generates level/seed on a fresh state (with the given clock) to completion.
void Generate(GeneratorState& state, int level, int32_t seed, Clock clock = StillClock());
// The encoded text of a generated state.
std::string Encode(const GeneratorState& state);

// Splits "a#b#" at `separator`, dropping the empty piece after the last one.
std::vector<std::string> Split(const std::string& text, char separator);

// A number text read back: value scaled by 10^decimals ("-1,234.56" gives
// -123456 and 2). ok is false for anything that is not such a text.
struct ParsedNumber {
  int64_t value = 0;
  int decimals = 0;
  bool ok = false;
};
ParsedNumber ParseNumber(const char* text);

}  // namespace tovak::testing
