#pragma once
// What the programs that run a test share (with_test_folders, on_x_display):
// starting a child, passing on a SIGTERM, SIGINT or SIGHUP that reaches the
// runner, and waiting for the child however it ends.
//
// A stop signal is passed on to every child still running at once; a child
// that has not ended kGrace later is killed. A child is only ever signalled
// before the runner has collected its end, so a signal can never reach a
// process that took its number afterwards; for that the runner takes SIGCHLD
// back to its default where it was started with it ignored (where the system
// would collect every child at once). A stop signal that was ignored when the
// runner started stays ignored, for the runner and its children. The runner
// itself ignores SIGPIPE (a write to a child that has gone must not end it);
// its children get the dispositions it started with.
//
//   qra::test::Supervisor supervisor;  // first, before any child is started
//   const pid_t child = supervisor.Start({"prog", "--flag"}, [] { setenv("HOME", "/tmp/h", 1); });
//   const int status = supervisor.WaitFor(child);
//   return supervisor.ExitCode(status);
//
// Plain C++ and Linux system calls.
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qra::test {

class Supervisor {
 public:
  // How long a child may take to end after a stop signal before it is killed.
  static constexpr std::chrono::seconds kGrace{10};

  Supervisor();
  Supervisor(const Supervisor&) = delete;
  Supervisor& operator=(const Supervisor&) = delete;

  // The stop signal that reached the runner, 0 while none has.
  int StopSignal() const { return stop_; }
  // Notes the signals that have come (a stop signal is passed on, a child
  // that has ended collected), without waiting for any.
  void NoteSignals() { TakeSignals(); }

  // Gives the calling process (a child of the runner's) the signal mask and
  // the SIGPIPE and SIGCHLD dispositions the runner started with.
  void RestoreSignals() const;

  // Starts `argv` (looked up in PATH) as a child. In the child, the signal
  // mask and dispositions the runner started with come back
  // (RestoreSignals), `prepare` runs (it may set the environment, or end the
  // child with _exit), then the program replaces it.
  // A stop signal is passed on to it unless `passOn` is false (a server the
  // child needs, which the runner stops itself once the child has ended).
  // -1 where no child could be started.
  pid_t Start(const std::vector<std::string>& argv, const std::function<void()>& prepare = {}, bool passOn = true);

  // Waits until `fd` has something to read (true), `limit` passes or a stop
  // signal comes (false; see StopSignal). Children that end meanwhile are
  // collected.
  bool WaitReadable(int fd, std::chrono::milliseconds limit);

  // Waits for `child` to end, passing stop signals on, and gives back its
  // wait status.
  int WaitFor(pid_t child);

  // Ends `child` with `signal` (SIGKILL after the grace time) and waits for
  // it; gives back its wait status.
  int Stop(pid_t child, int signal);

  // Kills every child of the runner's that is still running, and collects
  // them, until none is left: for a runner that holds its orphaned
  // descendants (PR_SET_CHILD_SUBREAPER), once the child it waited for has
  // ended. A child that a killed one leaves comes to the runner, and is
  // killed in turn. Stop signals that come meanwhile are noted.
  void EndTheRest();

  // The runner's own exit code: 128 and the stop signal's number where one
  // came, otherwise what the child's wait status says (its exit code, or 128
  // and the number of the signal that ended it).
  int ExitCode(int status) const;

 private:
  void TakeSignals();

  sigset_t caught_{};
  sigset_t before_{};
  struct sigaction pipeBefore_ {};
  struct sigaction childBefore_ {};
  int signals_ = -1;
  int stop_ = 0;
  std::map<pid_t, bool> children_;  // started and not yet collected; whether stop signals are passed on
  std::map<pid_t, int> ended_;      // collected, with their wait status
  pid_t stopping_ = -1;             // the child Stop waits for
  std::optional<std::chrono::steady_clock::time_point> killAt_;
};

}  // namespace qra::test
