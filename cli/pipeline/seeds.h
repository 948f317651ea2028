// The seeds of one run. The tool always hands the library an explicit
// non-zero seed, so that it can print the seed on every sheet.
#pragma once

#include <cstdint>
#include <optional>

namespace tovak::cli {

// A seed from the operating system's random source, never 0 (0 asks the
// library for its own clock seed, which the tool could not print). Two runs
// share a first seed only by a chance of about one in four billion, where
// the clock second made every run of the same second alike.
uint32_t RandomSeed();

// The seed `index` places after `first` in the run's order: consecutive
// 32-bit values, skipping 0 on the wrap.
uint32_t SeedAt(uint32_t first, int index);

// The first seed of the run: the one asked for, or a random seed.
uint32_t FirstSeed(std::optional<uint32_t> requested);

}  // namespace tovak::cli
