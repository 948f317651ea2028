#include "frame/clock.h"

#include <ctime>

namespace tovak {

// time() itself, not a finer clock: a finer clock reaches the next second up
// to a clock tick before time() does, and a host that records time(NULL) as
// the seed of a seed-0 call must see the very second used.
int64_t SystemSeconds(void* /*unused*/) { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace tovak
