#include "chains/short_pattern_chains.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "chains/chain_checks.h"
#include "chains/chain_signs.h"
#include "chains/digit_grid.h"
#include "chains/term_grid.h"
#include "chains/width_patterns.h"
#include "frame/number_text.h"

namespace tovak {
namespace {

constexpr int kShortSignPasses = 5;
constexpr int kSubtractionChains[] = {3, 4, 8, 9};

constexpr int kSubtractionChainCount = static_cast<int>(std::size(kSubtractionChains));

bool IsSubtractionChain(int q) {
  return std::find(std::begin(kSubtractionChains), std::end(kSubtractionChains), q) !=
         std::end(kSubtractionChains);
}

// How the subtraction chains get their signs.
enum class ShortSigning {
  // Level 8: each subtraction chain first trades places with a chain drawn
  // among the others; no term may then repeat at its place in the chain
  // before; then `subtracted` terms apart from each other are negated.
  kMovedAndPlaced,
  // Level 9: the chains stay where they were composed, and one term each is
  // negated, drawn among the places that the terms before can cover.
  kOneCovered,
};

struct ShortProfile {
  std::span<const char* const> patterns;
  std::span<const TermShape> shapes;  // the patterns read
  int terms;                          // terms built and written per chain
  DigitGridProfile grid;
  ShortSigning signing;
  int subtracted;              // terms negated in each subtraction chain
  bool leads_differ_in_place;  // no leading digit repeats at its place in the chain before
};

const ShortProfile& ShortProfileOf(int level) {
  static const ShortProfile kLevel8 = {.patterns = PatternsOf(8).patterns,
                                       .shapes = PatternsOf(8).shapes,
                                       .terms = 5,
                                       .grid = {.columns = kSectionQuestions,
                                                .rows = 7,
                                                .random_cells = 7,
                                                .random_low = 0,
                                                .random_span = 7,
                                                .swaps = 50,
                                                .every_try_counts = false,
                                                .numbering = CellNumbering::kAlongRows},
                                       .signing = ShortSigning::kMovedAndPlaced,
                                       .subtracted = 2,
                                       .leads_differ_in_place = false};
  static const ShortProfile kLevel9 = {.patterns = PatternsOf(9).patterns,
                                       .shapes = PatternsOf(9).shapes,
                                       .terms = 4,
                                       .grid = {.columns = kSectionQuestions,
                                                .rows = 5,
                                                .random_cells = 5,
                                                .random_low = 0,
                                                .random_span = 10,
                                                .swaps = 25,
                                                .every_try_counts = true,
                                                .numbering = CellNumbering::kAlongRows},
                                       .signing = ShortSigning::kOneCovered,
                                       .subtracted = 1,
                                       .leads_differ_in_place = true};
  return level == 8 ? kLevel8 : kLevel9;
}

struct ShortWork {
  DigitGrid digits;
  const TermShape* shapes[kSectionQuestions];  // the chains' patterns
};

// kMovedAndPlaced passes. false: the section must start again.
bool MoveAndPlaceSubtractions(const ShortProfile& profile, RandomSource& random, int32_t limit,
                              TermGrid& grid) {
  const int n = profile.terms;
  for (int pass = 1; pass <= kShortSignPasses; ++pass) {
    ClearSigns(grid, n, 0, kSectionQuestions);
    for (int target : kSubtractionChains) {
      int c = random.Below(kSectionQuestions);
      while (IsSubtractionChain(c)) c = random.Below(kSectionQuestions);
      grid.SwapChains(c, target);
    }
    if (!NoTermRepeatsInPlace(grid, 0, kSectionQuestions, n)) return false;
    bool settled = true;
    for (int q : kSubtractionChains) {
      settled = PlaceSubtractions(random, grid.term[q], n, profile.subtracted, limit);
      if (!settled) break;
    }
    if (settled) return true;
  }
  return false;
}

// One subtracted term, drawn among the places from which on every term is
// covered by the sum of the terms before it. false when not even the last
// term is covered. A single such place takes no draw.
bool MarkOneCoveredTerm(RandomSource& random, int32_t* t, int n) {
  int from = n;
  int32_t before = 0;
  for (int k = 0; k < n - 1; ++k) before += t[k];
  for (int k = n - 1; k >= 1; --k) {
    if (t[k] > before) break;
    from = k;
    before -= t[k - 1];
  }
  if (from == n) return false;
  const int at = n - from > 1 ? from + random.Below(n - from) : from;
  t[at] = -t[at];
  return true;
}

bool MarkOneCoveredSubtraction(const ShortProfile& profile, RandomSource& random, int32_t limit,
                               TermGrid& grid) {
  const int n = profile.terms;
  for (int pass = 1; pass <= kShortSignPasses; ++pass) {
    ClearSigns(grid, n, 0, kSectionQuestions);
    int marked = 0;
    for (int q : kSubtractionChains) marked += MarkOneCoveredTerm(random, grid.term[q], n);
    if (marked < kSubtractionChainCount) return false;
    if (ChainTotalsWithin(grid, 0, kSectionQuestions, n, limit)) return true;
  }
  return false;
}

// One run of the section from a fresh grid; false when it must start again.
bool RunSection(const ShortProfile& profile, RandomSource& random, int32_t limit, ShortWork& work,
                TermGrid& grid) {
  const int n = profile.terms;
  FillDigitGrid(random, profile.grid, work.digits);
  DrawPatternShapes(random, profile.shapes, work.shapes);
  if (!ComposeColumns(random, profile.grid, work.digits, work.shapes, 0, grid)) {
    return false;
  }

  for (const auto& terms : grid.term) {
    if (!NeighbouringTermsShareNoDigit(terms, n)) return false;
  }

  if (profile.leads_differ_in_place) {
    for (int q = 1; q < kSectionQuestions; ++q) {
      for (int k = 0; k < n; ++k) {
        if (LeadingDigit(grid.term[q - 1][k]) == LeadingDigit(grid.term[q][k])) return false;
      }
    }
  }
  return profile.signing == ShortSigning::kOneCovered
             ? MarkOneCoveredSubtraction(profile, random, limit, grid)
             : MoveAndPlaceSubtractions(profile, random, limit, grid);
}

}  // namespace

void BuildShortPatternChains(GeneratorState& state, int level) {
  const ShortProfile& profile = ShortProfileOf(level);
  const LevelSettings& settings = state.SettingsOf(level);
  ShortWork work;
  TermGrid grid;
  while (!RunSection(profile, state.random, settings.total_limit(), work, grid)) {
  }
  WriteTermGrid(grid, profile.terms, settings.term_count(), kSectionQuestions, state.sheet);
}

}  // namespace tovak
