// How many threads that draw printed pages fit in the address space the
// process is given (ulimit -v). The graphics libraries end the process when
// an allocation fails, so a run under such a limit must not start more
// drawing threads than its space holds.
#pragma once

#include <cstdint>

namespace tovak::cli {

// The address space one drawing thread may take: its stack, the C
// library's heap of its own, and the fonts and pages it draws.
inline constexpr std::uint64_t kDrawingThreadSpace = std::uint64_t{160} << 20;
// What the process takes before any thread: the libraries, the fonts, the
// sheets waiting to be written.
inline constexpr std::uint64_t kProcessSpace = std::uint64_t{384} << 20;

// The drawing threads a limit of `limit` bytes holds (at least 1); `limit`
// 0 is no limit.
int DrawingThreadsWithin(std::uint64_t limit);

// The process's own limit (0 when there is none).
std::uint64_t AddressSpaceLimit();

}  // namespace tovak::cli
