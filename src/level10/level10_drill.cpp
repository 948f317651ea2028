#include "level10/level10_drill.h"

#include <utility>

#include "chains/chain_checks.h"
#include "chains/digit_grid.h"
#include "chains/term_grid.h"

namespace tovak {
namespace {

constexpr int kDrillTerms = 3;
constexpr int kMarked = 4;
constexpr int kSignRuns = 5;

// Question q is column q: its terms are rows 0, 1, 2.
constexpr DigitGridProfile kGrid = {.columns = kSectionQuestions,
                                    .rows = kDrillTerms,
                                    .random_cells = 3,
                                    .random_low = 1,
                                    .random_span = 9,
                                    .swaps = kSectionQuestions * kDrillTerms,
                                    .every_try_counts = true,
                                    .numbering = CellNumbering::kAlongRows};

struct Drill {
  DigitGrid digits;
  TermGrid questions;
  bool marked[kSectionQuestions];

  void SwapQuestions(int a, int b) {
    questions.SwapChains(a, b);
    std::swap(marked[a], marked[b]);
  }
};

void Fill(Drill& d, RandomSource& random) {
  FillDigitGrid(random, kGrid, d.digits);
  for (int q = 0; q < kSectionQuestions; ++q) {
    for (int t = 0; t < kDrillTerms; ++t) d.questions.term[q][t] = GridCell(kGrid, d.digits, t, q);
  }
}

// No repeated digit inside a question; no equal sum or equal term in the same
// position between neighbouring questions.
bool PassesFirstScreen(const TermGrid& g) {
  for (int q = 0; q < kSectionQuestions; ++q) {
    const int32_t x = g.term[q][0], y = g.term[q][1], z = g.term[q][2];
    if (x == y || x == z || y == z) return false;
    if (q == 0) continue;
    if (x + y + z == g.term[q - 1][0] + g.term[q - 1][1] + g.term[q - 1][2]) return false;
    if (!NoTermRepeatsInPlace(g, q - 1, q + 1, kDrillTerms)) return false;
  }
  return true;
}

// Negates one term in each of the first four questions that can take it
// without a negative running total. False when fewer than four can.
bool MarkSubtractions(Drill& d, RandomSource& random) {
  TermGrid& g = d.questions;
  ClearSigns(g, kDrillTerms, 0, kSectionQuestions);
  for (bool& m : d.marked) m = false;
  int marks = 0;
  for (int q = 0; q < kSectionQuestions && marks < kMarked; ++q) {
    int32_t* t = g.term[q];
    if (t[1] <= t[0] && t[2] <= t[0] + t[1]) {
      const int at = random.Below(2) == 0 ? 1 : 2;
      t[at] = -t[at];
    } else if (t[2] <= t[0] + t[1]) {
      t[2] = -t[2];
    } else {
      continue;
    }
    d.marked[q] = true;
    ++marks;
  }
  return marks == kMarked;
}

// Marked questions behind the unmarked ones, then interleaved: three
// additions, two subtractions, three additions, two subtractions.
void Reorder(Drill& d) {
  int i = 0;
  while (i < kSectionQuestions && !d.marked[i]) ++i;
  int j = kSectionQuestions - 1;
  while (j >= 0 && d.marked[j]) --j;
  while (i < j) {
    d.SwapQuestions(i, j);
    while (i < kSectionQuestions && !d.marked[i]) ++i;
    while (j >= 0 && d.marked[j]) --j;
  }
  d.SwapQuestions(3, 6);
  d.SwapQuestions(4, 7);
}

// One fill: true with the questions finished, false when they must be drawn
// again.
bool TryFill(Drill& d, RandomSource& random, int32_t limit) {
  Fill(d, random);
  if (!PassesFirstScreen(d.questions)) return false;
  bool settled = false;
  for (int run = 1; run <= kSignRuns && !settled; ++run) {
    if (!MarkSubtractions(d, random)) return false;
    settled = ChainTotalsWithin(d.questions, 0, kSectionQuestions, kDrillTerms, limit);
  }
  if (!settled) return false;
  Reorder(d);
  return NoTermRepeatsInPlace(d.questions, 0, kSectionQuestions, kDrillTerms);
}

}  // namespace

void BuildLevel10Drill(GeneratorState& state) {
  const LevelSettings& settings = state.SettingsOf(10);
  Drill d;
  while (!TryFill(d, state.random, settings.total_limit())) {
  }
  WriteTermGrid(d.questions, kDrillTerms, settings.term_count(), kSectionQuestions, state.sheet);
}

}  // namespace tovak
