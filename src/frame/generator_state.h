// The working object of one library call: settings, the worksheet being
// built, the call's own random source, and the retry bounds.
#pragma once

#include <cstdint>

#include "frame/clock.h"
#include "frame/level_settings.h"
#include "frame/random_source.h"
#include "tovak/tovak.h"

namespace tovak {

// Bounds on loops that could otherwise never end on a hopeless draw. When a
// bound is reached the section gives up with -1 and the level starts again
// on the same random sequence. Tests lower them to reach that path.
struct RetryBounds {
  int32_t chain_pair_attempts = 1000000;  // one level 1 to 4 chain pair call
  int32_t pattern_half_runs = 1000000;    // one half of a level 5 to 7 sheet
};

// Every byte of the worksheet that no section writes must read 0, so the
// state starts zero-filled however it is declared.
struct GeneratorState {
  LevelSettings settings[kLevelCount] = {};
  Worksheet sheet = {};
  RandomSource random;
  RetryBounds bounds;

  // The settings block of `level` (1 to 10).
  const LevelSettings& SettingsOf(int level) const { return settings[level - 1]; }
};

// Seeds the random source (0: the low 32 bits of the clock in seconds) and
// stores every level's default settings on a fresh state. The clock is read
// for a seed of 0 only.
void InitGenerator(GeneratorState& state, int32_t seed, Clock clock = SystemClock());

// Writes the worksheet header from the settings of `level`.
void WriteHeader(GeneratorState& state, int level);

}  // namespace tovak
