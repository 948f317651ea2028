#include <gtest/gtest.h>
#include <cstdio>
#include "frame/generate_level.h"
#include "frame/worksheet_text.h"
using namespace tovak;
TEST(Scratch, Level10) {
  for (int seed = 1; seed <= 3; ++seed) {
    GeneratorState s{};
    InitGenerator(s, seed);
    GenerateUntilComplete(10, s);
    char buf[2048];
    EncodeWorksheet(s.sheet, buf);
    std::printf("%s draws=%llu\n", buf, (unsigned long long)s.random.draws());
  }
}
