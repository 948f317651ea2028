#include "interrupt_cleanup.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace tovak::cli {
namespace {

// A handler may only read what it needs from a fixed buffer.
char g_temporary[4096];

constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndExit(int signal_number) {
  if (g_temporary[0] != '\0') unlink(g_temporary);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void RemoveOnInterrupt(const std::string& path) {
  if (path.size() >= sizeof g_temporary) return;
  std::memcpy(g_temporary, path.c_str(), path.size() + 1);
  for (int signal_number : kInterruptSignals) {
    // A signal the caller chose to ignore (a background job's SIGINT) stays ignored.
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    std::signal(signal_number, RemoveTemporaryAndExit);
  }
}

void StopRemovingOnInterrupt() {
  for (int signal_number : kInterruptSignals) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 &&
        current.sa_handler == RemoveTemporaryAndExit) {
      std::signal(signal_number, SIG_DFL);
    }
  }
  g_temporary[0] = '\0';
}

}  // namespace tovak::cli
