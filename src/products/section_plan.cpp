/*
 * Holds the fixed recipes of both sections, one table each, indexed by the level's distance from
 * the first level. In every plan the used digits match what the ten width pairs ask for, so a
 * completed cutting consumes the pool exactly. The cyclic count is a multiple of nine throughout,
 * which lays each digit 1 to 9 equally often before random digits fill the rest.
 */
#include "products/section_plan.h"

#include <cassert>

namespace tovak {
namespace {

// Under this rule a product plan may hold one code at most five times, as the last one holds 11;
// with six, no order of ten entries keeps them apart and the shuffle would not end.
constexpr auto kNoEqual = NeighbourRule::kNoEqualNeighbours;
constexpr auto kOnly22 = NeighbourRule::kEqualOnlyIf22;

// The used count is the sum of the width digits. In the first plan four 33 take 24, two 32 and two
// 23 take 20, and 31 and 13 take 8, together 52. A smaller count would fail every attempt and keep
// the section redrawing forever; cyclic plus random must reach it without passing kMaxPoolDigits.
constexpr SectionPlan kProductPlans[] = {
    {.width_pairs = {33, 33, 33, 33, 32, 32, 23, 23, 31, 13},
     .pool = {.cyclic = 45, .random = 7, .swaps = 40, .used = 52},
     .neighbours = kNoEqual,
     .decimal_questions = true},
    {.width_pairs = {32, 32, 32, 23, 23, 23, 31, 13, 22, 22},
     .pool = {.cyclic = 45, .random = 1, .swaps = 40, .used = 46},
     .neighbours = kNoEqual,
     .decimal_questions = true},
    {.width_pairs = {23, 23, 31, 31, 13, 13, 22, 22, 22, 22},
     .pool = {.cyclic = 36, .random = 6, .swaps = 40, .used = 42},
     .neighbours = kOnly22,
     .decimal_questions = true},
    {.width_pairs = {22, 22, 22, 22, 22, 22, 21, 21, 12, 12},
     .pool = {.cyclic = 36, .random = 0, .swaps = 40, .used = 36},
     .neighbours = kOnly22,
     .decimal_questions = true},
    {.width_pairs = {22, 22, 21, 21, 21, 21, 12, 12, 12, 12},
     .pool = {.cyclic = 36, .random = 0, .swaps = 40, .used = 32},
     .neighbours = kNoEqual,
     .decimal_questions = false},
    {.width_pairs = {21, 21, 12, 12, 12, 11, 11, 11, 11, 11},
     .pool = {.cyclic = 27, .random = 0, .swaps = 30, .used = 25},
     .neighbours = kNoEqual,
     .decimal_questions = false},
};

// Quotients shuffle without a neighbour rule; the field is never read.
constexpr SectionPlan kQuotientPlans[] = {
    {.width_pairs = {32, 32, 32, 23, 23, 23, 22, 22, 22, 22},
     .pool = {.cyclic = 45, .random = 1, .swaps = 40, .used = 46},
     .neighbours = kNoEqual,
     .decimal_questions = true},
    {.width_pairs = {22, 22, 22, 22, 22, 22, 13, 13, 31, 31},
     .pool = {.cyclic = 45, .random = 0, .swaps = 40, .used = 40},
     .neighbours = kNoEqual,
     .decimal_questions = true},
    {.width_pairs = {13, 13, 13, 31, 31, 31, 12, 12, 21, 21},
     .pool = {.cyclic = 36, .random = 0, .swaps = 30, .used = 36},
     .neighbours = kNoEqual,
     .decimal_questions = true},
    {.width_pairs = {13, 13, 31, 31, 12, 12, 12, 21, 21, 21},
     .pool = {.cyclic = 36, .random = 0, .swaps = 30, .used = 34},
     .neighbours = kNoEqual,
     .decimal_questions = true},
    {.width_pairs = {13, 31, 12, 12, 12, 12, 21, 21, 21, 21},
     .pool = {.cyclic = 36, .random = 0, .swaps = 30, .used = 32},
     .neighbours = kNoEqual,
     .decimal_questions = false},
    {.width_pairs = {12, 12, 21, 21, 11, 11, 11, 11, 11, 11},
     .pool = {.cyclic = 27, .random = 0, .swaps = 30, .used = 24},
     .neighbours = kNoEqual,
     .decimal_questions = false},
};

}  // namespace

// Returns a reference into the constant table, so a caller that shuffles width pairs works on its
// own copy. The range check is an assert, absent under NDEBUG, so the level must already be in
// range.
const SectionPlan& ProductPlan(int level) {
  assert(level >= kFirstSectionLevel && level <= kLastSectionLevel);
  return kProductPlans[level - kFirstSectionLevel];
}

const SectionPlan& QuotientPlan(int level) {
  assert(level >= kFirstSectionLevel && level <= kLastSectionLevel);
  return kQuotientPlans[level - kFirstSectionLevel];
}

}  // namespace tovak
