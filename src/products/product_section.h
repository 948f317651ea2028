// The ten multiplication questions of levels 1 to 6.
#pragma once

#include <cstdint>

#include "frame/generator_state.h"
#include "products/operand_cutting.h"

namespace tovak {

// Writes product_count = 10 and products 0 to 9 of the state's worksheet for
// `level` (1 to 6). Redraws without limit until every rule holds, so it
// always completes. Returns, at levels 1 to 4, where the rounded-down and the
// rounded-up decimal questions stand: the quotient section puts its decimal
// questions there too.
DecimalPositions BuildProductSection(GeneratorState& state, int level);

}  // namespace tovak
