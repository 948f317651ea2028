#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "cheap_seeds.h"
#include "frame/generate_level.h"
#include "frame/worksheet_text.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC pairs the replaced operator delete with its inlined malloc and warns.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tovak {
namespace {

TEST(NoHeap, GeneratingAndEncodingEveryLevelAllocatesNothing) {
  for (int level = 1; level <= 10; ++level) {
    // Seeds that finish quickly, even in slow builds.
    for (int seed : tovak::testing::CheapSeeds(level)) {
      GeneratorState state{};
      char text[TOVAK_TEXT_BUFFER_SIZE];
      const long before = allocations.load();
      InitGenerator(state, seed);
      GenerateUntilComplete(level, state);
      EncodeWorksheet(state.sheet, text);
      EXPECT_EQ(allocations.load() - before, 0) << "level " << level << " seed " << seed;
    }
  }
}

TEST(NoHeap, CountingWorks) {
  const long before = allocations.load();
  void* p = ::operator new(16);  // a direct call cannot be elided
  EXPECT_EQ(allocations.load() - before, 1);
  ::operator delete(p);
}

}  // namespace
}  // namespace tovak
