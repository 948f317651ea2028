#include "output/interrupt_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <vector>

namespace tovak::cli {
namespace {

// A handler may only read what it needs from fixed storage: the folder's
// descriptor and the temporary file's short name in it.
int g_folder = -1;
char g_temporary[64];

// Every signal whose default action ends the process, bar SIGKILL, which
// cannot be caught: sent by another process (kill, a terminal, a job
// manager), by the system for a limit (SIGXCPU, SIGXFSZ) or a timer, or by
// the program's own fault.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

std::vector<int> EndingSignals() {
  std::vector<int> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
#ifdef SIGRTMIN
  for (int real_time = SIGRTMIN; real_time <= SIGRTMAX; ++real_time) signals.push_back(real_time);
#endif
  return signals;
}

extern "C" void RemoveTemporaryAndEnd(int signal_number) {
  if (g_temporary[0] != '\0') unlinkat(g_folder, g_temporary, 0);
  // The signal is blocked while its handler runs: raised again with its
  // default action, it ends the process as soon as the handler returns.
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void RemoveOnInterrupt(int folder, const std::string& name) {
  if (name.size() >= sizeof g_temporary) return;
  g_folder = folder;
  std::memcpy(g_temporary, name.c_str(), name.size() + 1);
  struct sigaction handler {};
  handler.sa_handler = RemoveTemporaryAndEnd;
  sigfillset(&handler.sa_mask);  // one cleanup at a time
  for (int signal_number : EndingSignals()) {
    // Only a signal at its default action is taken over: one the caller
    // chose to ignore (a background job's SIGINT) stays ignored, and one
    // with a handler of its own (a sanitizer's SIGSEGV) keeps it.
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
        (current.sa_flags & SA_SIGINFO) != 0) {
      continue;
    }
    sigaction(signal_number, &handler, nullptr);
  }
}

SignalsHeldBack::SignalsHeldBack() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal_number : EndingSignals()) sigaddset(&ending, signal_number);
  // A fault (SIGSEGV and the like) raised by the program itself cannot wait.
  for (int fault : {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSEGV, SIGSYS}) sigdelset(&ending, fault);
  pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

SignalsHeldBack::~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void StopRemovingOnInterrupt() {
  for (int signal_number : EndingSignals()) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
        current.sa_handler == RemoveTemporaryAndEnd) {
      std::signal(signal_number, SIG_DFL);
    }
  }
  g_temporary[0] = '\0';
}

}  // namespace tovak::cli
