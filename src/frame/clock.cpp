#include "frame/clock.h"

#include <chrono>

namespace tovak {

int64_t SystemSeconds(void* /*unused*/) {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace tovak
