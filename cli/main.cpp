// tovak: prints worksheets of mental-arithmetic drill.
#include <string>
#include <vector>

#include "run.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return tovak::cli::RunTool(arguments);
}
