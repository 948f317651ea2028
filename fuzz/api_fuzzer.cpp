// Fuzz target over the four exported functions. The input chooses the
// function, a null destination or buffer, the level (any int) and the seed
// (any int). Every finished record and text is checked; a fault aborts.
//
// Input bytes: [0] function (bits 0-1) and null pointer (bit 2), [1..4] the
// level, [5..8] the seed, both little-endian; missing bytes read as 0.
#include <tovak/tovak.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cheap_fuzz_seeds.h"
#include "record_checks.h"

namespace {

using namespace tovak::testing;

int32_t ReadInt(const uint8_t* data, size_t size, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    const uint32_t byte = at + i < size ? data[at + i] : 0;
    value |= byte << (8 * i);
  }
  return static_cast<int32_t>(value);
}

[[noreturn]] void Fail(const char* call, int level, int seed, const std::string& fault) {
  std::fprintf(stderr, "%s(level %d, seed %d): %s\n", call, level, seed, fault.c_str());
  std::abort();
}

// At levels 4, 8 and 9 the input picks one of the measured cheap seeds, so
// units stay fast.
bool Slow(int level) { return tovak::fuzzing::IsSlowLevel(level); }

void CheckRecord(const char* call, const Worksheet* returned, const Worksheet& sheet, int requested,
                 int seed) {
  if (returned != &sheet) Fail(call, requested, seed, "did not return the destination");
  const std::string fault = RecordFaults(sheet, LevelMade(requested));
  if (!fault.empty()) Fail(call, requested, seed, fault);
}

std::string CheckedText(const char* call, int returned, const char* buffer, int requested,
                        int seed) {
  if (returned != 0) Fail(call, requested, seed, "returned " + std::to_string(returned));
  const std::string fault = TextTailFaults(buffer, TOVAK_TEXT_BUFFER_SIZE);
  if (!fault.empty()) Fail(call, requested, seed, fault);
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int function = size > 0 ? data[0] & 3 : 0;
  const bool null_pointer = size > 0 && (data[0] & 4) != 0;
  const int level = ReadInt(data, size, 1);
  const int made = LevelMade(level);
  int seed = ReadInt(data, size, 5);
  if (Slow(made)) seed = tovak::fuzzing::CheapSeedFor(made, static_cast<uint32_t>(seed));

  if (null_pointer) {
    if (GetLevel(nullptr, level) != nullptr) Fail("GetLevel", level, 0, "null not returned");
    if (GetLevelWithSeed(nullptr, level, seed) != nullptr) {
      Fail("GetLevelWithSeed", level, seed, "null not returned");
    }
    if (GetLevelToString(level, nullptr) != 0) Fail("GetLevelToString", level, 0, "not 0");
    if (GetLevelToStringWithSeed(level, nullptr, seed) != 0) {
      Fail("GetLevelToStringWithSeed", level, seed, "not 0");
    }
    return 0;
  }

  // Every byte is preset to non-zero, so a byte left unwritten shows.
  Worksheet sheet;
  char text[TOVAK_TEXT_BUFFER_SIZE];
  std::memset(&sheet, 0xAB, sizeof sheet);
  std::memset(text, 'x', sizeof text);

  switch (function) {
    case 0: {
      // A clock seed is whatever second it is; at the slow levels that
      // could be any seed at all, so the clock functions run elsewhere.
      if (Slow(made)) return 0;
      CheckRecord("GetLevel", GetLevel(&sheet, level), sheet, level, 0);
      break;
    }
    case 1: {
      CheckRecord("GetLevelWithSeed", GetLevelWithSeed(&sheet, level, seed), sheet, level, seed);
      const std::string encoded = TextOfRecord(sheet);
      if (encoded.size() >= TOVAK_TEXT_BUFFER_SIZE) {
        Fail("GetLevelWithSeed", level, seed, "its text would not fit the buffer");
      }
      const std::string fault = TextShapeFaults(encoded, made);
      if (!fault.empty()) Fail("GetLevelWithSeed", level, seed, fault);
      break;
    }
    case 2: {
      if (Slow(made)) return 0;
      const std::string t =
          CheckedText("GetLevelToString", GetLevelToString(level, text), text, level, 0);
      const std::string fault = TextShapeFaults(t, made);
      if (!fault.empty()) Fail("GetLevelToString", level, 0, fault);
      break;
    }
    default: {
      const std::string t =
          CheckedText("GetLevelToStringWithSeed", GetLevelToStringWithSeed(level, text, seed), text,
                      level, seed);
      std::string fault = TextShapeFaults(t, made);
      // A non-zero seed gives the text of the record of the same seed.
      if (fault.empty() && seed != 0) {
        GetLevelWithSeed(&sheet, level, seed);
        if (t != TextOfRecord(sheet)) fault = "text differs from the record's: " + t;
      }
      if (!fault.empty()) Fail("GetLevelToStringWithSeed", level, seed, fault);
      break;
    }
  }
  return 0;
}
