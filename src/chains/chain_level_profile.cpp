#include "chains/chain_level_profile.h"

namespace tovak {
namespace {

// No choice of three subtracted terms (never the first, never neighbours,
// distinct leading digits) keeps every running total of these level 3
// strings at or above zero; the tests derive them anew from the rules.
constexpr const char* kLevel3Hopeless[] = {"12312434", "12313424", "12323414"};

// These level 4 strings can carry three subtractions in principle (all on
// terms 4, 6 and 8, on a handful of pool compositions), but a subtracting
// call holding one practically never finishes: not once in hundreds of
// millions of chains. Drawing them again keeps such calls bounded.
constexpr const char* kLevel4Hopeless[] = {"12312324", "12312423"};

constexpr ChainLevelProfile kProfiles[] = {
    {.level = 1,
     .base_widths = "4443333222",
     .term_room = 10,
     .pool_length = 30,
     .pool_start = PoolStart::kDigitCycle,
     .exchanges = 1,
     .exchange_at = {0, 10},
     .counted_swaps = 30,
     .swap_at = {0, 30},
     .maker = ChainMaker::kTenTerm,
     .limit_factor = 1,
     .hopeless_for_subtraction = {}},
    {.level = 2,
     .base_widths = "4433322211",
     .term_room = 10,
     .pool_length = 25,
     .pool_start = PoolStart::kDigitCycleSplitTail,
     .exchanges = 2,
     .exchange_at = {20, 5},
     .counted_swaps = 25,
     .swap_at = {0, 25},
     .maker = ChainMaker::kTenTerm,
     .limit_factor = 1,
     .hopeless_for_subtraction = {}},
    {.level = 3,
     .base_widths = "44332211",
     .term_room = 8,
     .pool_length = 20,
     .pool_start = PoolStart::kDigitCycle,
     .exchanges = 1,
     .exchange_at = {0, 10},
     .counted_swaps = 25,
     .swap_at = {0, 20},
     .maker = ChainMaker::kPattern,
     .limit_factor = 1,
     .hopeless_for_subtraction = kLevel3Hopeless},
    {.level = 4,
     .base_widths = "43322211",
     .term_room = 8,
     .pool_length = 18,
     .pool_start = PoolStart::kNonZeroCycleOneZero,
     .exchanges = 1,
     .exchange_at = {0, 9},
     .counted_swaps = 25,
     .swap_at = {0, 18},
     .maker = ChainMaker::kPattern,
     .limit_factor = 100,
     .hopeless_for_subtraction = kLevel4Hopeless},
};

}  // namespace

const ChainLevelProfile& ChainProfileOf(int level) { return kProfiles[level - 1]; }

}  // namespace tovak
