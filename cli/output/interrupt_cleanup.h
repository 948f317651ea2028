// A run ended by a signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, a
// timer, a limit: every signal whose default action ends the process, bar
// SIGKILL) leaves no temporary file behind: the handler removes it, then
// ends the process by the same signal.
#pragma once

#include <csignal>
#include <string>

namespace tovak::cli {

// Watches for the signals while `name`, in the open `folder`, is the
// temporary file in progress. A signal the caller chose to ignore stays
// ignored, and one with a handler already keeps it.
void RemoveOnInterrupt(int folder, const std::string& name);
// The file is gone or in place: the signals take their default action again.
void StopRemovingOnInterrupt();

// Holds the signals back (blocks them on this thread) while it lives, so
// that a file made under it can be handed to RemoveOnInterrupt before any
// signal ends the process; one that came meanwhile arrives at the end.
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace tovak::cli
