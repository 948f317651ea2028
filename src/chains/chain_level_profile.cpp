#include "chains/chain_level_profile.h"

namespace tovak {
namespace {

// No choice of three subtracted terms (never the first, never neighbours,
// distinct leading digits) keeps every running total of these level 3
// strings at or above zero; the chain pair test derives them anew.
constexpr const char* kLevel3Hopeless[] = {"12312434", "12313424", "12323414"};

constexpr ChainLevelProfile kProfiles[] = {
    {1, "4443333222", 10, 30, PoolStart::kDigitCycle, 1, {0, 10}, 30, {0, 30},
     ChainMaker::kTenTerm, 1, false, {}},
    {2, "4433322211", 10, 25, PoolStart::kDigitCycleSplitTail, 2, {20, 5}, 25, {0, 25},
     ChainMaker::kTenTerm, 1, false, {}},
    {3, "44332211", 8, 20, PoolStart::kDigitCycle, 1, {0, 10}, 25, {0, 20},
     ChainMaker::kPattern, 1, false, kLevel3Hopeless},
    {4, "43322211", 8, 18, PoolStart::kNonZeroCycleOneZero, 1, {0, 9}, 25, {0, 18},
     ChainMaker::kPattern, 100, true, {}},
};

}  // namespace

const ChainLevelProfile& ChainProfileOf(int level) { return kProfiles[level - 1]; }

}  // namespace tovak
