// Calendar time in whole seconds, behind a seam so that tests can stop or
// jump the clock instead of waiting on it.
#pragma once

#include <cstdint>

namespace tovak {

struct Clock {
  int64_t (*now)(void* context) = nullptr;
  void* context = nullptr;

  int64_t Now() const { return now(context); }
};

// Seconds since the epoch, as time() gives them.
int64_t SystemSeconds(void* unused);

inline Clock SystemClock() { return Clock{&SystemSeconds, nullptr}; }

}  // namespace tovak
