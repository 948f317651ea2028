#include "chains/pattern_halves.h"

#include <cstring>

#include "chains/chain_checks.h"
#include "chains/chain_signs.h"
#include "chains/digit_grid.h"
#include "chains/term_grid.h"
#include "chains/width_patterns.h"

namespace tovak {
namespace {

constexpr int kHalfChains = 5;
constexpr int kHalfSignPasses = 6;
// The half's chains 3 and 4 carry the subtractions.
constexpr int kFirstSubtraction = 3;

struct HalfProfile {
  std::span<const char* const> patterns;
  std::span<const TermShape> shapes;  // the patterns read
  // Compared by text with the picked patterns; a pick found here does not count towards the two
  // usable ones a half needs.
  std::span<const char* const> hopeless;
  int terms;              // widths per pattern
  DigitGridProfile grid;  // one per half
  int subtracted;         // terms negated in each subtraction chain
  bool equal_term_test;   // neighbouring chains may not repeat a term in place
  // Counted over all ten chains: 5 marks the second half, kSectionQuestions marks none.
  int first_decimal;      // chains from here on are shown with two decimals
};

const HalfProfile& HalfProfileOf(int level) {
  static const HalfProfile kLevel5 = {
      .patterns = PatternsOf(5).patterns,
      .shapes = PatternsOf(5).shapes,
      .hopeless = PatternsOf(5).hopeless,
      .terms = 7,
      .grid = {.columns = kHalfChains,
               .rows = 14,
               .random_cells = 7,
               .random_low = 0,
               .random_span = 10,
               .swaps = 50,
               .every_try_counts = false,
               .numbering = CellNumbering::kDownColumns},
      .subtracted = 3,
      .equal_term_test = false,
      .first_decimal = 5,
  };
  static const HalfProfile kLevel6 = {
      .patterns = PatternsOf(6).patterns,
      .shapes = PatternsOf(6).shapes,
      .hopeless = PatternsOf(6).hopeless,
      .terms = 7,
      .grid = {.columns = kHalfChains,
               .rows = 12,
               .random_cells = 6,
               .random_low = 0,
               .random_span = 10,
               .swaps = 30,
               .every_try_counts = false,
               .numbering = CellNumbering::kDownColumns},
      .subtracted = 3,
      .equal_term_test = false,
      .first_decimal = kSectionQuestions,
  };
  static const HalfProfile kLevel7 = {
      .patterns = PatternsOf(7).patterns,
      .shapes = PatternsOf(7).shapes,
      .hopeless = PatternsOf(7).hopeless,
      .terms = 6,
      .grid = {.columns = kHalfChains,
               .rows = 10,
               .random_cells = 5,
               .random_low = 0,
               .random_span = 10,
               .swaps = 30,
               .every_try_counts = false,
               .numbering = CellNumbering::kDownColumns},
      .subtracted = 2,
      .equal_term_test = true,
      .first_decimal = kSectionQuestions,
  };
  switch (level) {
    case 5:
      return kLevel5;
    case 6:
      return kLevel6;
    default:
      return kLevel7;
  }
}

bool IsHopeless(const HalfProfile& profile, int pick) {
  for (const char* pattern : profile.hopeless) {
    if (std::strcmp(pattern, profile.patterns[pick]) == 0) return true;
  }
  return false;
}

// Every half must hold two patterns that can take its subtractions, or it
// could be started again forever.
bool HalvesCanSubtract(const HalfProfile& profile, const int (&picks)[kSectionQuestions]) {
  for (int base = 0; base < kSectionQuestions; base += kHalfChains) {
    int usable = 0;
    // Four hopeless picks out of five leave usable at 1, which refuses the whole set.
    for (int j = 0; j < kHalfChains; ++j) usable += !IsHopeless(profile, picks[base + j]);
    if (usable < 2) return false;
  }
  return true;
}

// A chain of the half other than the two subtraction chains.
int DrawAdditionChain(RandomSource& random) {
  // Redrawing on 3 or 4 keeps 0, 1 and 2 equally likely; another way of drawing would shift the
  // later draws and so change seeded sheets.
  int c = random.Below(kHalfChains);
  while (c >= kFirstSubtraction) c = random.Below(kHalfChains);
  return c;
}

// One run of a half from a fresh grid; false when the half must start again.
bool RunHalf(const HalfProfile& profile, RandomSource& random, int32_t limit,
             const TermShape* const (&shapes)[kSectionQuestions], int base, DigitGrid& digits,
             TermGrid& grid) {
  const int n = profile.terms;
  FillDigitGrid(random, profile.grid, digits);
  if (!ComposeColumns(random, profile.grid, digits, shapes + base, base, grid)) {
    return false;
  }

  for (int j = 0; j < kHalfChains; ++j) {
    if (!NeighbouringTermsShareNoDigit(grid.term[base + j], n)) return false;
  }

  for (int pass = 1; pass <= kHalfSignPasses; ++pass) {
    ClearSigns(grid, n, base, base + kHalfChains);
    grid.SwapChains(base + DrawAdditionChain(random), base + kFirstSubtraction);
    grid.SwapChains(base + DrawAdditionChain(random), base + kFirstSubtraction + 1);

    if (profile.equal_term_test && !NoTermRepeatsInPlace(grid, base, base + kHalfChains, n)) {
      return false;
    }

    bool settled = true;
    for (int j = 0; j < kHalfChains && settled; ++j) {
      int32_t* chain = grid.term[base + j];
      if (j < kFirstSubtraction) {
        if (!RunningTotalsWithin(chain, n, limit)) return false;
      } else {
        settled = PlaceSubtractions(random, chain, profile.terms, profile.subtracted, limit);
      }
    }
    if (settled) return true;
  }
  return false;
}

}  // namespace

int BuildPatternHalves(GeneratorState& state, int level) {
  const HalfProfile& profile = HalfProfileOf(level);
  const LevelSettings& settings = state.SettingsOf(level);
  const int32_t limit = settings.total_limit();
  RandomSource& random = state.random;

  int picks[kSectionQuestions];
  do {
    DrawPatternPicks(random, static_cast<int>(profile.patterns.size()), picks);
  } while (!HalvesCanSubtract(profile, picks));

  // The patterns read once for all of the halves' runs.
  const TermShape* shapes[kSectionQuestions];
  for (int q = 0; q < kSectionQuestions; ++q) shapes[q] = &profile.shapes[picks[q]];

  DigitGrid digits;
  TermGrid grid;
  for (int base = 0; base < kSectionQuestions; base += kHalfChains) {
    for (int32_t run = 1; !RunHalf(profile, random, limit, shapes, base, digits, grid); ++run) {
      if (run >= state.bounds.pattern_half_runs) return -1;
    }
  }
  WriteTermGrid(grid, profile.terms, settings.term_count(), profile.first_decimal, state.sheet);
  return 0;
}

}  // namespace tovak
