#include "interrupt_cleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace tovak::cli {
namespace {

// A handler may only read what it needs from fixed storage: the folder's
// descriptor and the temporary file's short name in it.
int g_folder = -1;
char g_temporary[64];

constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndExit(int signal_number) {
  if (g_temporary[0] != '\0') unlinkat(g_folder, g_temporary, 0);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void RemoveOnInterrupt(int folder, const std::string& name) {
  if (name.size() >= sizeof g_temporary) return;
  g_folder = folder;
  std::memcpy(g_temporary, name.c_str(), name.size() + 1);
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
