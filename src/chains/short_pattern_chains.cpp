#include "chains/short_pattern_chains.h"

#include <span>
#include <utility>

#include "chains/chain_digits.h"
#include "chains/chain_signs.h"
#include "chains/pattern_chain.h"
#include "chains/term_grid.h"
#include "chains/width_patterns.h"
#include "frame/number_text.h"

namespace tovak {
namespace {

constexpr int kMaxRows = 7;
constexpr int kSignPasses = 5;
constexpr int kSubtractionChains[] = {3, 4, 8, 9};

bool IsSubtractionChain(int q) { return q == 3 || q == 4 || q == 8 || q == 9; }

struct ShortProfile {
  std::span<const char* const> patterns;
  int terms;              // terms built and written per chain
  int rows;               // digits per chain
  int first_random_cell;  // the last row from this column on holds random digits
  int random_digits;      // a random cell holds Below(random_digits)
};

const ShortProfile& ProfileOf(int level) {
  static const ShortProfile kLevel8 = {.patterns = kLevel8Patterns,
                                       .terms = 5,
                                       .rows = 7,
                                       .first_random_cell = 3,
                                       .random_digits = 7};
  static const ShortProfile kLevel9 = {.patterns = kLevel9Patterns,
                                       .terms = 4,
                                       .rows = 5,
                                       .first_random_cell = 5,
                                       .random_digits = 10};
  return level == 8 ? kLevel8 : kLevel9;
}

struct ShortWork {
  // Row-major: cell x lies in row x / 10 and column x % 10; column q is the
  // pool of chain q.
  int32_t cell[kSheetChains * kMaxRows];
  int picks[kSheetChains];
  ChainDigitPool pool;
  ChainTerms terms;
};

// The shuffles divide by the cell count on every draw; the counts are
// spelled out as constants so that the divisions are cheap.
void FillGrid(int level, const ShortProfile& profile, RandomSource& random, ShortWork& work) {
  const int cells = kSheetChains * profile.rows;
  for (int x = 0; x < cells; ++x) work.cell[x] = x % 9 + 1;
  const int last_row = (profile.rows - 1) * kSheetChains;
  for (int c = profile.first_random_cell; c < kSheetChains; ++c) {
    work.cell[last_row + c] = random.Below(profile.random_digits);
  }
  if (level == 8) {
    constexpr int kCells = kSheetChains * 7;
    for (int made = 0; made < 50;) {
      const int a = random.Below(kCells);
      const int b = random.Below(kCells);
      if (a == b) continue;
      std::swap(work.cell[a], work.cell[b]);
      ++made;
    }
  } else {
    constexpr int kCells = kSheetChains * 5;
    for (int i = 0; i < 25; ++i) {
      const int a = random.Below(kCells);
      const int b = random.Below(kCells);
      std::swap(work.cell[a], work.cell[b]);
    }
  }
}

// Level 8 passes: chains 3, 4, 8, 9 take their places from the others, then
// their subtractions. false: the section must start again.
bool SignLevel8(RandomSource& random, int32_t limit, TermGrid& grid) {
  for (int pass = 1; pass <= kSignPasses; ++pass) {
    ClearSigns(grid, 5, 0, kSheetChains);
    for (int target : kSubtractionChains) {
      int c = random.Below(kSheetChains);
      while (IsSubtractionChain(c)) c = random.Below(kSheetChains);
      grid.SwapChains(c, target);
    }
    for (int q = 1; q < kSheetChains; ++q) {
      for (int k = 0; k < 5; ++k) {
        if (grid.term[q][k] == grid.term[q - 1][k]) return false;
      }
    }
    bool settled = true;
    for (int q : kSubtractionChains) {
      settled = PlaceSubtractions(random, grid.term[q], 5, 2, limit);
      if (!settled) break;
    }
    if (settled) return true;
  }
  return false;
}

// Level 9: one subtracted term, chosen among those that the terms before it
// can cover. false when the chain can take none.
bool MarkLevel9Chain(RandomSource& random, int32_t* t) {
  int at;
  if (t[1] <= t[0] && t[2] <= t[0] + t[1] && t[3] <= t[0] + t[1] + t[2]) {
    at = 1 + random.Below(3);
  } else if (t[2] <= t[0] + t[1] && t[3] <= t[0] + t[1] + t[2]) {
    at = 2 + random.Below(2);
  } else if (t[3] <= t[0] + t[1] + t[2]) {
    at = 3;
  } else {
    return false;
  }
  t[at] = -t[at];
  return true;
}

bool SignLevel9(RandomSource& random, int32_t limit, TermGrid& grid) {
  for (int pass = 1; pass <= kSignPasses; ++pass) {
    ClearSigns(grid, 4, 0, kSheetChains);
    int marked = 0;
    for (int q : kSubtractionChains) marked += MarkLevel9Chain(random, grid.term[q]);
    if (marked < 4) return false;
    bool within = true;
    for (int q = 0; q < kSheetChains && within; ++q) within = TotalsWithin(grid.term[q], 4, limit);
    if (within) return true;
  }
  return false;
}

// One run of the section from a fresh grid; false when it must start again.
bool RunSection(int level, const ShortProfile& profile, RandomSource& random, int32_t limit,
                ShortWork& work, TermGrid& grid) {
  const int n = profile.terms;
  FillGrid(level, profile, random, work);
  DrawPatternPicks(random, static_cast<int>(profile.patterns.size()), work.picks);

  for (int q = 0; q < kSheetChains; ++q) {
    work.pool.clear();
    for (int r = 0; r < profile.rows; ++r) work.pool.push_back(work.cell[r * kSheetChains + q]);
    if (!BuildPatternChain(random, work.pool, work.terms, profile.patterns[work.picks[q]])) {
      return false;
    }
    for (int k = 0; k < n; ++k) grid.term[q][k] = work.terms[k];
  }

  for (const auto& terms : grid.term) {
    for (int k = 0; k + 1 < n; ++k) {
      if (SharesDigit(terms[k], terms[k + 1])) return false;
    }
  }

  if (level == 9) {
    for (int q = 1; q < kSheetChains; ++q) {
      for (int k = 0; k < n; ++k) {
        if (LeadingDigit(grid.term[q - 1][k]) == LeadingDigit(grid.term[q][k])) return false;
      }
    }
    return SignLevel9(random, limit, grid);
  }
  return SignLevel8(random, limit, grid);
}

}  // namespace

void BuildShortPatternChains(GeneratorState& state, int level) {
  const ShortProfile& profile = ProfileOf(level);
  const LevelSettings& settings = state.SettingsOf(level);
  ShortWork work;
  TermGrid grid;
  while (!RunSection(level, profile, state.random, settings.total_limit(), work, grid)) {
  }
  WriteTermGrid(grid, profile.terms, settings.term_count(), kSheetChains, state.sheet);
}

}  // namespace tovak
