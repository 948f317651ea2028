#include "level10/level10_drill.h"

#include <cstdlib>
#include <utility>

#include "frame/number_text.h"

namespace tovak {
namespace {

constexpr int kQuestions = 10;
constexpr int kTerms = 3;
constexpr int kCells = kQuestions * kTerms;
constexpr int kMarked = 4;
constexpr int kSignRuns = 5;

// Cell (term row, question column); question q is cells q, 10 + q, 20 + q.
struct Grid {
  int32_t cell[kCells];
  bool marked[kQuestions];

  int32_t& At(int q, int t) { return cell[t * kQuestions + q]; }

  void SwapQuestions(int a, int b) {
    for (int t = 0; t < kTerms; ++t) std::swap(At(a, t), At(b, t));
    std::swap(marked[a], marked[b]);
  }
};

void Fill(Grid& g, RandomSource& random) {
  for (int k = 0; k < kCells; ++k) g.cell[k] = k % 9 + 1;
  for (int k = 27; k < kCells; ++k) g.cell[k] = random.Draw() % 9 + 1;
  for (int i = 0; i < kCells; ++i) {
    const int a = random.Draw() % kCells;
    const int b = random.Draw() % kCells;
    std::swap(g.cell[a], g.cell[b]);
  }
}

// No repeated digit inside a question; no equal sum or equal term in the same
// position between neighbouring questions.
bool PassesFirstScreen(Grid& g) {
  for (int q = 0; q < kQuestions; ++q) {
    const int32_t x = g.At(q, 0), y = g.At(q, 1), z = g.At(q, 2);
    if (x == y || x == z || y == z) return false;
    if (q == 0) continue;
    const int32_t px = g.At(q - 1, 0), py = g.At(q - 1, 1), pz = g.At(q - 1, 2);
    if (x + y + z == px + py + pz || x == px || y == py || z == pz) return false;
  }
  return true;
}

// Negates one term in each of the first four questions that can take it
// without a negative running total. False when fewer than four can.
bool MarkSubtractions(Grid& g, RandomSource& random) {
  for (int32_t& cell : g.cell) cell = std::abs(cell);
  for (bool& m : g.marked) m = false;
  int marks = 0;
  for (int q = 0; q < kQuestions && marks < kMarked; ++q) {
    const int32_t x = g.At(q, 0), y = g.At(q, 1), z = g.At(q, 2);
    if (y <= x && z <= x + y) {
      const int t = random.Draw() % 2 == 0 ? 1 : 2;
      g.At(q, t) = -g.At(q, t);
    } else if (z <= x + y) {
      g.At(q, 2) = -z;
    } else {
      continue;
    }
    g.marked[q] = true;
    ++marks;
  }
  return marks == kMarked;
}

bool TotalsWithin(Grid& g, int32_t limit) {
  for (int q = 0; q < kQuestions; ++q) {
    int32_t total = 0;
    for (int t = 0; t < kTerms; ++t) {
      total += g.At(q, t);
      if (total < 0 || total >= limit) return false;
    }
  }
  return true;
}

// Marked questions behind the unmarked ones, then interleaved: three
// additions, two subtractions, three additions, two subtractions.
void Reorder(Grid& g) {
  int i = 0;
  while (i < kQuestions && !g.marked[i]) ++i;
  int j = kQuestions - 1;
  while (j >= 0 && g.marked[j]) --j;
  while (i < j) {
    g.SwapQuestions(i, j);
    while (i < kQuestions && !g.marked[i]) ++i;
    while (j >= 0 && g.marked[j]) --j;
  }
  g.SwapQuestions(3, 6);
  g.SwapQuestions(4, 7);
}

bool PassesFinalScreen(Grid& g) {
  for (int q = 1; q < kQuestions; ++q) {
    for (int t = 0; t < kTerms; ++t) {
      if (std::abs(g.At(q, t)) == std::abs(g.At(q - 1, t))) return false;
    }
  }
  return true;
}

// One fill: true with the grid finished, false when it must be drawn again.
bool TryFill(Grid& g, RandomSource& random, int32_t limit) {
  Fill(g, random);
  if (!PassesFirstScreen(g)) return false;
  bool settled = false;
  for (int run = 1; run <= kSignRuns && !settled; ++run) {
    if (!MarkSubtractions(g, random)) return false;
    settled = TotalsWithin(g, limit);
  }
  if (!settled) return false;
  Reorder(g);
  return PassesFinalScreen(g);
}

}  // namespace

void BuildLevel10Drill(GeneratorState& state) {
  const LevelSettings& settings = state.SettingsOf(10);
  Grid g;
  while (!TryFill(g, state.random, settings.total_limit())) {
  }
  for (int q = 0; q < kQuestions; ++q) {
    ChainQuestion& chain = state.sheet.chains[q];
    chain.term_count = settings.term_count();
    int32_t sum = 0;
    for (int t = 0; t < kTerms; ++t) {
      FormatGrouped(g.At(q, t), chain.terms[t]);
      sum += g.At(q, t);
    }
    FormatGrouped(sum, chain.answer);
  }
}

}  // namespace tovak
