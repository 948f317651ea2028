/*
 * Fills a buffer from the first of three sources that can supply all of it. A source that gives up
 * midway may leave bytes behind; the next one starts again from the beginning and overwrites them.
 */
#include "system_random.h"

#include <sys/random.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace tovak::cli {
namespace {

bool FromGetrandom(unsigned char* out, size_t size) {
  while (size > 0) {
    // May return fewer bytes than asked, hence the loop over what remains.
    const ssize_t got = getrandom(out, size, 0);
    if (got <= 0) return false;
    out += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

bool FromDevice(unsigned char* out, size_t size) {
  FILE* device = std::fopen("/dev/urandom", "rb");
  if (device == nullptr) return false;
  const bool read = std::fread(out, 1, size, device) == size;
  std::fclose(device);
  return read;
}

// splitmix64 over the clock, the process and an address of this call.
void FromClock(unsigned char* out, size_t size) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  uint64_t state =
      static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
  state ^= static_cast<uint64_t>(getpid()) << 32 ^ reinterpret_cast<uintptr_t>(&now);
  for (size_t i = 0; i < size; i += sizeof(uint64_t)) {
    state += 0x9e3779b97f4a7c15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The last block may be partial: for 12 bytes, the second pass copies only 4, so nothing is
    // written past the end.
    std::memcpy(out + i, &z, size - i < sizeof z ? size - i : sizeof z);
  }
}

}  // namespace

void FillRandomBytes(void* out, size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  if (FromGetrandom(bytes, size) || FromDevice(bytes, size)) return;
  FromClock(bytes, size);
}

}  // namespace tovak::cli
