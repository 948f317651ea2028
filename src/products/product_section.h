// The ten multiplication questions of levels 1 to 6.
#pragma once

#include <cstdint>

#include "frame/generator_state.h"
#include "products/operand_cutting.h"

namespace tovak {

struct ProductSectionResult {
  // Levels 1 to 4: where the rounded-down and the rounded-up decimal
  // questions stand; the quotient section puts its decimals there too.
  DecimalPositions positions;
  int32_t attempts = 0;  // pools drawn until a cut succeeded
};

// Writes product_count = 10 and products 0 to 9 of the state's worksheet for
// `level` (1 to 6). Redraws without limit until every rule holds, so it
// always completes.
ProductSectionResult BuildProductSection(GeneratorState& state, int level);

}  // namespace tovak
