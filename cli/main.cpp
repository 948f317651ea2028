// tovak: prints worksheets of mental-arithmetic drill.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "run.h"

int main(int argc, char** argv) {
  try {
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tovak::cli::RunTool(arguments);
  } catch (const std::bad_alloc&) {
    // Unwound: a file being written is removed by its owner on the way.
    std::fputs("tovak: out of memory\n", stderr);
    return 1;
  }
}
