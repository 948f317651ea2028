#include "pipeline/address_limit.h"

#include <algorithm>
#include <limits>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace tovak::cli {

int DrawingThreadsWithin(std::uint64_t limit) {
  if (limit == 0) return std::numeric_limits<int>::max();
  if (limit <= kProcessSpace + kDrawingThreadSpace) return 1;
  const std::uint64_t threads = (limit - kProcessSpace) / kDrawingThreadSpace;
  return static_cast<int>(std::min<std::uint64_t>(
      threads, static_cast<std::uint64_t>(std::numeric_limits<int>::max())));
}

std::uint64_t AddressSpaceLimit() {
#if defined(__unix__) || defined(__APPLE__)
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    return static_cast<std::uint64_t>(limit.rlim_cur);
  }
#endif
  return 0;
}

}  // namespace tovak::cli
