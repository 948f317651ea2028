/*
 * Keeps one constant row per level for the product section and for the quotient section, and
 * returns a reference into the matching table. Level 1 reads row 0, so the order of the rows is
 * the order of the levels. The tables are constants, so a returned reference stays valid for the
 * whole run.
 */
#include <cassert>

#include "products/section_plan.h"

namespace tovak {
namespace {

constexpr auto kNoEqual = NeighbourRule::kNoEqualNeighbours;
// Product level 4 depends on this rule: ten places hold at most five 22 pairs without two
// touching, and it has six.
constexpr auto kOnly22 = NeighbourRule::kEqualOnlyIf22;

// In each row `used` is the sum of all width digits: level 1 takes 24 + 20 + 8 = 52, the whole
// pool of 45 + 7.
constexpr SectionPlan kProductPlans[] = {
    {{33, 33, 33, 33, 32, 32, 23, 23, 31, 13}, {45, 7, 40, 52}, kNoEqual, true},
    {{32, 32, 32, 23, 23, 23, 31, 13, 22, 22}, {45, 1, 40, 46}, kNoEqual, true},
    {{23, 23, 31, 31, 13, 13, 22, 22, 22, 22}, {36, 6, 40, 42}, kOnly22, true},
    {{22, 22, 22, 22, 22, 22, 21, 21, 12, 12}, {36, 0, 40, 36}, kOnly22, true},
    {{22, 22, 21, 21, 21, 21, 12, 12, 12, 12}, {36, 0, 40, 32}, kNoEqual, false},
    {{21, 21, 12, 12, 12, 11, 11, 11, 11, 11}, {27, 0, 30, 25}, kNoEqual, false},
};

// Quotients shuffle without a neighbour rule; the field is never read.
constexpr SectionPlan kQuotientPlans[] = {
    {{32, 32, 32, 23, 23, 23, 22, 22, 22, 22}, {45, 1, 40, 46}, kNoEqual, true},
    {{22, 22, 22, 22, 22, 22, 13, 13, 31, 31}, {45, 0, 40, 40}, kNoEqual, true},
    {{13, 13, 13, 31, 31, 31, 12, 12, 21, 21}, {36, 0, 30, 36}, kNoEqual, true},
    {{13, 13, 31, 31, 12, 12, 12, 21, 21, 21}, {36, 0, 30, 34}, kNoEqual, true},
    {{13, 31, 12, 12, 12, 12, 21, 21, 21, 21}, {36, 0, 30, 32}, kNoEqual, false},
    {{12, 12, 21, 21, 11, 11, 11, 11, 11, 11}, {27, 0, 30, 24}, kNoEqual, false},
};

}  // namespace

const SectionPlan& ProductPlan(int level) {
  assert(level >= kFirstSectionLevel && level <= kLastSectionLevel);
  return kProductPlans[level - kFirstSectionLevel];
}

const SectionPlan& QuotientPlan(int level) {
  assert(level >= kFirstSectionLevel && level <= kLastSectionLevel);
  return kQuotientPlans[level - kFirstSectionLevel];
}

}  // namespace tovak
