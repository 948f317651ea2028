// Random bytes from the operating system, for what must differ between runs
// (a run's first seed, a temporary file's name) but need not be secret.
#pragma once

#include <cstddef>

namespace tovak::cli {

// Fills `size` bytes at `out`: from getrandom, else from /dev/urandom (an old
// kernel, a seccomp filter), else, at worst, from the clock mixed with the
// process and an address, which still differs from run to run. Never fails.
void FillRandomBytes(void* out, size_t size);

}  // namespace tovak::cli
