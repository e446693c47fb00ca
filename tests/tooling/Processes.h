#pragma once
// Processes held by a descriptor (a pidfd), for the test tooling: a signal,
// a wait or a look at a process reaches the very process that was meant,
// never another one that the system has since given its number. Numbers
// come round (every few seconds on a busy machine with the default
// pid_max of 32768), so a number alone is trusted only while the process is
// known to be the one meant:
// - a child this process started and has not collected yet (Child): its
//   number stays its own until it is collected, here and nowhere else;
// - a process descended from a held one, taken while it was a child of that
//   one and that one still ran (ChildrenOf, ProcessTree);
// - anything read about a process by its number (in /proc) counts only where
//   the held process still runs once it has been read
//   (HeldProcess::ReadWhileRunning).
//
//   qra::test::Child test = qra::test::Child::Start({"sleep", "600"});
//   test.Signal(SIGTERM);
//   const std::optional<int> status = test.Wait(std::chrono::seconds(10));
//
// Plain C++ and Linux system calls (pidfd_open, pidfd_send_signal, waitid
// with P_PIDFD: Linux 5.4 or later).
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qra::test {

// A descriptor of the process that has the number `pid` now; -1 with errno
// where there is none. Only as good as the caller's knowledge of who that is.
int PidfdOpen(pid_t pid);

// One process, held by a pidfd (which this object owns).
class HeldProcess {
 public:
  HeldProcess() = default;
  HeldProcess(pid_t number, int pidfd) : number_(number), pidfd_(pidfd) {}
  HeldProcess(HeldProcess&& other) noexcept;
  HeldProcess& operator=(HeldProcess&& other) noexcept;
  HeldProcess(const HeldProcess&) = delete;
  HeldProcess& operator=(const HeldProcess&) = delete;
  ~HeldProcess();

  // Another hold on the same process.
  HeldProcess Copy() const;

  explicit operator bool() const { return pidfd_ >= 0; }
  // The process's number: for messages, and for reading /proc through Read.
  pid_t Number() const { return number_; }
  int Descriptor() const { return pidfd_; }

  // Whether it has not ended yet (one that has ended and waits to be
  // collected has ended).
  bool Running() const;
  // Sends `signal` to it; false where it could not (it has ended and been
  // collected, or may not be signalled).
  bool Signal(int signal) const;
  // Waits up to `limit` for it to end; true where it has.
  bool WaitEnded(std::chrono::milliseconds limit) const;

  // Runs `read` with the process's number (to read /proc/<number>/...) and
  // gives back what it returned, only where the process still runs
  // afterwards: then the number was its own all the while.
  template <class Read>
  auto ReadWhileRunning(Read&& read) const -> std::optional<std::invoke_result_t<Read, pid_t>> {
    if (!Running()) return std::nullopt;
    auto value = std::forward<Read>(read)(number_);
    if (!Running()) return std::nullopt;
    return value;
  }

 private:
  pid_t number_ = -1;
  int pidfd_ = -1;
};

// What /proc says of a process by its number; only to be trusted through
// HeldProcess::ReadWhileRunning.
pid_t ParentNumberOf(pid_t pid);         // -1 where there is no such process
std::vector<pid_t> ChildNumbersOf(pid_t pid);  // the children every thread of it has now
std::string StateOf(pid_t pid);          // "R", "S", "T", "Z", ...; empty where none
std::string CommandLineOf(pid_t pid);    // arguments joined by spaces
long long CpuTicksOf(pid_t pid);         // user and system time in clock ticks; -1 where none

// The running children of `parent`, each held: every one was still a child
// of `parent` after it was taken, and `parent` still ran after that, so
// none is a process that took the number of one that ended meanwhile. Empty
// where `parent` has ended.
std::vector<HeldProcess> ChildrenOf(const HeldProcess& parent);

// A process and every process descended from it, each held. A process whose
// parent ends before it is gathered goes to another parent and is out of
// reach (the caller that wants those too makes itself a subreaper).
class ProcessTree {
 public:
  explicit ProcessTree(HeldProcess root);

  // Adds every running process descended from those held, as they are now;
  // with `stop`, each held one is stopped (SIGSTOP) before its children are
  // listed, so that none starts another meanwhile.
  void Gather(bool stop);
  // Sends `signal` to every one held.
  void Signal(int signal) const;
  // Gathers with stopping, then kills every one held (SIGKILL), as ctest
  // ends a test that ran out of time.
  void Kill();
  // Waits up to `limit` in all for every one held to end; true where all have.
  bool WaitEnded(std::chrono::milliseconds limit) const;
  const std::vector<HeldProcess>& Members() const { return members_; }

 private:
  bool Holds(pid_t number) const;

  std::vector<HeldProcess> members_;
};

// A program this process started, as its child. Only this object collects
// it, so until then its number is its own and every signal reaches it.
// Where it is dropped still running, it is killed with every process
// descended from it, and collected. For a process with no other threads (the
// child sets its environment before the program runs).
class Child {
 public:
  struct Options {
    std::vector<std::pair<std::string, std::string>> environment;  // set for it
    std::vector<std::string> unset;                                // taken from its environment
    bool session = false;   // a session of its own (setsid), as ctest starts a test
    std::string input;      // a file for its standard input; /dev/null where empty
    std::string output;     // a file its standard output and error are appended to; this process's where empty
    std::function<void()> prepare;  // runs in the child just before the program
  };

  Child() = default;
  // Starts `argv` (looked up in PATH). Where it could not be started,
  // Started() is false and Why() says why.
  static Child Start(const std::vector<std::string>& argv, const Options& options);
  static Child Start(const std::vector<std::string>& argv) { return Start(argv, Options{}); }
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  bool Started() const { return static_cast<bool>(process_); }
  const std::string& Why() const { return why_; }
  const HeldProcess& Process() const { return process_; }
  pid_t Number() const { return process_.Number(); }

  // Sends `signal` to it; false where it has been collected.
  bool Signal(int signal) const;
  // Waits up to `limit` for it to end and collects it: its wait status, or
  // nothing while it still runs. Once collected, the same status again.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  // Stops it and every process descended from it, kills them, and collects it.
  void KillTree();

 private:
  HeldProcess process_;
  std::optional<int> status_;
  std::string why_;
};

// A wait status in words: "exit 3", "signal 9 (Killed)".
std::string DescribeStatus(int status);
// The exit code a shell would give for a wait status: the code, or 128 and the signal.
int ExitCodeOf(int status);

}  // namespace qra::test
