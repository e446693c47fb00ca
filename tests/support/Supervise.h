#pragma once
// What the programs that run a test share (with_test_folders, on_x_display):
// starting a child, passing on a SIGTERM, SIGINT or SIGHUP that reaches the
// runner, and waiting for the child however it ends.
//
// A stop signal is passed on to every child still running at once; a child
// that has not ended kGrace later is killed. A child is only ever signalled
// before the runner has collected its end, so a signal can never reach a
// process that took its number afterwards. A stop signal that was ignored
// when the runner started stays ignored, for the runner and its children.
// The runner itself ignores SIGPIPE (a write to a child that has gone must
// not end it); its children get the disposition it started with.
//
//   qra::test::Supervisor supervisor;  // first, before any child is started
//   const pid_t child = supervisor.Start({"prog", "--flag"}, [] { setenv("HOME", "/tmp/h", 1); });
//   const int status = supervisor.WaitFor(child);
//   return supervisor.ExitCode(status);
//
// Plain C++ and Linux system calls.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qra::test {

// The children of process `pid` that have not been collected yet, as the
// system lists them (every thread's); empty once it is gone.
inline std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* listing = ::opendir(tasks.c_str());
  if (!listing) return children;
  while (const dirent* task = ::readdir(listing)) {
    if (task->d_name[0] == '.') continue;
    if (FILE* file = std::fopen((tasks + "/" + task->d_name + "/children").c_str(), "re")) {
      for (long child = 0; std::fscanf(file, "%ld", &child) == 1;) children.push_back(static_cast<pid_t>(child));
      std::fclose(file);
    }
  }
  ::closedir(listing);
  return children;
}

class Supervisor {
 public:
  // How long a child may take to end after a stop signal before it is killed.
  static constexpr std::chrono::seconds kGrace{10};

  Supervisor() {
    sigemptyset(&caught_);
    sigaddset(&caught_, SIGCHLD);
    for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
      struct sigaction now {};
      if (::sigaction(stop, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
      sigaddset(&caught_, stop);
    }
    ::sigprocmask(SIG_BLOCK, &caught_, &before_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &pipeBefore_);
    signals_ = ::signalfd(-1, &caught_, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signals_ < 0) {
      std::perror("signalfd");
      std::exit(1);
    }
  }
  Supervisor(const Supervisor&) = delete;
  Supervisor& operator=(const Supervisor&) = delete;

  // The stop signal that reached the runner, 0 while none has.
  int StopSignal() const { return stop_; }

  // Gives the calling process (a child of the runner's) the signal mask and
  // the SIGPIPE disposition the runner started with.
  void RestoreSignals() const {
    ::sigaction(SIGPIPE, &pipeBefore_, nullptr);
    ::sigprocmask(SIG_SETMASK, &before_, nullptr);
  }

  // Starts `argv` (looked up in PATH) as a child. In the child, the signal
  // mask and SIGPIPE disposition the runner started with come back
  // (RestoreSignals), `prepare` runs (it may set the environment, or end the
  // child with _exit), then the program replaces it.
  // A stop signal is passed on to it unless `passOn` is false (a server the
  // child needs, which the runner stops itself once the child has ended).
  // -1 where no child could be started.
  pid_t Start(const std::vector<std::string>& argv, const std::function<void()>& prepare = {}, bool passOn = true) {
    const pid_t child = ::fork();
    if (child != 0) {
      if (child > 0) children_[child] = passOn;
      return child;
    }
    RestoreSignals();
    if (prepare) prepare();
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    std::fprintf(stderr, "%s: %s\n", args[0], std::strerror(errno));
    ::_exit(127);
  }

  // Waits until `fd` has something to read (true), `limit` passes or a stop
  // signal comes (false; see StopSignal). Children that end meanwhile are
  // collected.
  bool WaitReadable(int fd, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (stop_ == 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd watched[2] = {{fd, POLLIN, 0}, {signals_, POLLIN, 0}};
      if (::poll(watched, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
      if (watched[1].revents & POLLIN) TakeSignals();
      if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) return true;
    }
    return false;
  }

  // Waits for `child` to end, passing stop signals on, and gives back its
  // wait status.
  int WaitFor(pid_t child) {
    for (;;) {
      if (const auto ended = ended_.find(child); ended != ended_.end()) return ended->second;
      pollfd watched{signals_, POLLIN, 0};
      const int timeout = killAt_ ? 100 : -1;
      if (::poll(&watched, 1, timeout) < 0 && errno != EINTR) {
        std::perror("poll");
        std::exit(1);
      }
      TakeSignals();
      if (killAt_ && std::chrono::steady_clock::now() >= *killAt_) {
        for (const auto& [running, passOn] : children_) {
          if (passOn || running == stopping_) ::kill(running, SIGKILL);
        }
        killAt_.reset();
      }
    }
  }

  // Ends `child` with `signal` (SIGKILL after the grace time) and waits for
  // it; gives back its wait status.
  int Stop(pid_t child, int signal) {
    if (ended_.find(child) == ended_.end()) {
      ::kill(child, signal);
      stopping_ = child;
      killAt_ = std::chrono::steady_clock::now() + kGrace;
    }
    const int status = WaitFor(child);
    stopping_ = -1;
    killAt_.reset();
    return status;
  }

  // Kills every child of the runner's that is still running, and collects
  // them, until none is left: for a runner that holds its orphaned
  // descendants (PR_SET_CHILD_SUBREAPER), once the child it waited for has
  // ended. A child that a killed one leaves comes to the runner, and is
  // killed in turn. Stop signals that come meanwhile are noted.
  void EndTheRest() {
    for (;;) {
      // Only a child not yet collected is listed: its number is still its own.
      for (const pid_t left : ChildrenOf(::getpid())) ::kill(left, SIGKILL);
      int status = 0;
      const pid_t got = ::waitpid(-1, &status, WNOHANG);
      if (got < 0 && errno == ECHILD) break;
      if (got > 0 || (got < 0 && errno == EINTR)) continue;
      pollfd watched{signals_, POLLIN, 0};
      ::poll(&watched, 1, 100);
      TakeSignals();
    }
    children_.clear();
  }

  // The runner's own exit code: 128 and the stop signal's number where one
  // came, otherwise what the child's wait status says (its exit code, or 128
  // and the number of the signal that ended it).
  int ExitCode(int status) const {
    if (stop_ != 0) return 128 + stop_;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
  }

 private:
  void TakeSignals() {
    signalfd_siginfo info{};
    while (::read(signals_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      if (static_cast<int>(info.ssi_signo) == SIGCHLD) continue;
      if (stop_ == 0) stop_ = static_cast<int>(info.ssi_signo);
      for (const auto& [running, passOn] : children_) {
        if (passOn) ::kill(running, static_cast<int>(info.ssi_signo));
      }
      if (!killAt_) killAt_ = std::chrono::steady_clock::now() + kGrace;
    }
    // Collect every child that has ended; none is signalled after this.
    for (auto it = children_.begin(); it != children_.end();) {
      int status = 0;
      const pid_t got = ::waitpid(it->first, &status, WNOHANG);
      if (got == it->first || (got < 0 && errno == ECHILD)) {
        ended_[it->first] = got == it->first ? status : 0;
        it = children_.erase(it);
      } else {
        ++it;
      }
    }
  }

  sigset_t caught_{};
  sigset_t before_{};
  struct sigaction pipeBefore_ {};
  int signals_ = -1;
  int stop_ = 0;
  std::map<pid_t, bool> children_;  // started and not yet collected; whether stop signals are passed on
  std::map<pid_t, int> ended_;      // collected, with their wait status
  pid_t stopping_ = -1;             // the child Stop waits for
  std::optional<std::chrono::steady_clock::time_point> killAt_;
};

}  // namespace qra::test
