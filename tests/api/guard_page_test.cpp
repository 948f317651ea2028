// The record and the text buffer placed flush against an inaccessible page,
// after them and before them: a write or read one byte outside the 2048
// bytes faults at once, and canary bytes on the open side show any stray
// write that stays inside the mapping.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <tovak/tovak.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "cheap_seeds.h"
#include "record_checks.h"

namespace {

using tovak::testing::CheapSeeds;
using tovak::testing::RecordFaults;
using tovak::testing::TextOfRecord;
using tovak::testing::TextTailFaults;

constexpr unsigned char kCanary = 0x5A;

// One readable, writable page between two PROT_NONE pages.
class GuardedPage {
 public:
  GuardedPage() : page_(static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
    void* map = mmap(nullptr, 3 * page_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return;
    base_ = static_cast<unsigned char*>(map);
    if (mprotect(base_ + page_, page_, PROT_READ | PROT_WRITE) != 0) {
      munmap(base_, 3 * page_);
      base_ = nullptr;
    }
  }
  ~GuardedPage() {
    if (base_ != nullptr) munmap(base_, 3 * page_);
  }
  GuardedPage(const GuardedPage&) = delete;
  GuardedPage& operator=(const GuardedPage&) = delete;

  bool ok() const { return base_ != nullptr && page_ >= 2 * TOVAK_WORKSHEET_SIZE; }

  // `size` bytes ending at the next guard page, or starting right after the
  // one before; every other byte of the page is set to the canary.
  unsigned char* Place(size_t size, bool against_end) {
    std::memset(Open(), kCanary, page_);
    return against_end ? Open() + page_ - size : Open();
  }

  // The first canary byte that changed outside [object, object + size), or -1.
  long ChangedCanary(const unsigned char* object, size_t size) const {
    for (size_t i = 0; i < page_; ++i) {
      const unsigned char* at = Open() + i;
      if (at >= object && at < object + size) continue;
      if (*at != kCanary) return static_cast<long>(i);
    }
    return -1;
  }

 private:
  unsigned char* Open() const { return base_ + page_; }

  size_t page_;
  unsigned char* base_ = nullptr;
};

TEST(GuardPages, RecordAndTextStayInsideTheirBytes) {
  GuardedPage guarded;
  ASSERT_TRUE(guarded.ok()) << "cannot map guard pages";
  for (int level = 1; level <= 10; ++level) {
    for (int seed : CheapSeeds(level)) {
      for (bool against_end : {true, false}) {
        const std::string where = "level " + std::to_string(level) + " seed " +
                                  std::to_string(seed) +
                                  (against_end ? ", guard after" : ", guard before");

        unsigned char* record_bytes = guarded.Place(TOVAK_WORKSHEET_SIZE, against_end);
        auto* record = reinterpret_cast<Worksheet*>(record_bytes);
        ASSERT_EQ(GetLevelWithSeed(record, level, seed), record) << where;
        EXPECT_EQ(RecordFaults(*record, level), "") << where;
        EXPECT_EQ(guarded.ChangedCanary(record_bytes, TOVAK_WORKSHEET_SIZE), -1) << where;
        const Worksheet copy = *record;

        unsigned char* text_bytes = guarded.Place(TOVAK_TEXT_BUFFER_SIZE, against_end);
        char* text = reinterpret_cast<char*>(text_bytes);
        ASSERT_EQ(GetLevelToStringWithSeed(level, text, seed), 0) << where;
        EXPECT_EQ(TextTailFaults(text, TOVAK_TEXT_BUFFER_SIZE), "") << where;
        EXPECT_EQ(text, TextOfRecord(copy)) << where;
        EXPECT_EQ(guarded.ChangedCanary(text_bytes, TOVAK_TEXT_BUFFER_SIZE), -1) << where;
      }
    }
  }
}

}  // namespace
