/*
 * Random swaps of two positions walk through the arrangements of a base string, and the first
 * twenty different ones that pass the adjacency rule fill the slots. Picking then draws slot
 * indices, redrawing those whose text is to be avoided.
 */
#include "chains/width_candidates.h"

#include <utility>

#include "chains/taken_texts.h"

namespace tovak {
namespace {

bool IsAvoided(const WidthString& w, std::span<const char* const> avoid) {
  for (const char* text : avoid) {
    if (w == text) return true;
  }
  return false;
}

}  // namespace

void CollectWidthCandidates(RandomSource& random, const char* base, const EnabledWidths& enabled,
                            WidthCandidates& out) {
  WidthString walk = MakeWidthString(base);
  const int n = walk.length();
  TakenTexts<kWidthCandidates> taken;
  int count = 0;
  while (count < kWidthCandidates) {
    const int a = random.Below(n);
    const int b = random.Below(n);
    // The walk is never reset: each step starts where the last one ended.
    if (a != b) std::swap(walk.text[a], walk.text[b]);
    // A step with a equal to b leaves the walk in place but is still tested, so the base itself
    // can become a candidate.
    if (CheckWidthAdjacency(walk, enabled) && !taken.Contains(walk)) {
      taken.Insert(walk);
      out.slot[count++] = walk;
    }
  }
}

WidthPicks PickWidthStrings(RandomSource& random, const WidthCandidates& candidates,
                            std::span<const char* const> avoid) {
  WidthPicks p;
  do {
    p.whole = random.Below(kWidthCandidates);
  } while (IsAvoided(candidates.slot[p.whole], avoid));
  // The slots hold different texts, so comparing indices is enough to keep the picks apart.
  do {
    p.decimal = random.Below(kWidthCandidates);
  } while (p.decimal == p.whole || IsAvoided(candidates.slot[p.decimal], avoid));
  return p;
}

}  // namespace tovak
