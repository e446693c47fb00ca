/*
 * Watches the runner's children through a signalfd. The constructor blocks SIGCHLD and every stop
 * signal not already ignored, so they arrive only as reads that TakeSignals drains, and every wait
 * here calls TakeSignals. TakeSignals passes a stop signal on to passOn children, arms killAt_,
 * and moves ended children from children_ into ended_ with their status. WaitFor and Stop poll
 * that descriptor, and once killAt_ passes they send SIGKILL.
 */
#include "Supervisor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Processes.h"

namespace qra::test {

Supervisor::Supervisor() {
  sigemptyset(&caught_);
  sigaddset(&caught_, SIGCHLD);
  for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction now {};
    // A stop signal ignored at startup stays out of caught_, so it is neither blocked nor passed
    // on.
    if (::sigaction(stop, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    sigaddset(&caught_, stop);
  }
  ::sigprocmask(SIG_BLOCK, &caught_, &before_);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &pipeBefore_);
  // With SIGCHLD ignored the system would collect every child as it ends,
  // and the runner could neither learn how it ended nor be sure that its
  // number is still its own.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(SIGCHLD, &standard, &childBefore_);
  // The signals are blocked first so that they queue for the signalfd instead of being delivered.
  // Non-blocking lets TakeSignals read until nothing is left.
  signals_ = ::signalfd(-1, &caught_, SFD_CLOEXEC | SFD_NONBLOCK);
  if (signals_ < 0) {
    std::perror("signalfd");
    std::exit(1);
  }
}

void Supervisor::RestoreSignals() const {
  ::sigaction(SIGPIPE, &pipeBefore_, nullptr);
  ::sigaction(SIGCHLD, &childBefore_, nullptr);
  ::sigprocmask(SIG_SETMASK, &before_, nullptr);
}

pid_t Supervisor::Start(const std::vector<std::string>& argv, const std::function<void()>& prepare, bool passOn) {
  const pid_t child = ::fork();
  if (child != 0) {
    // Only the parent records the child. A failed fork returns -1 and records nothing.
    if (child > 0) children_[child] = passOn;
    return child;
  }
  // Without this, the program would start with the stop signals and SIGCHLD still blocked.
  RestoreSignals();
  if (prepare) prepare();
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  // 127 is what a shell reports for a command it could not run.
  std::fprintf(stderr, "%s: %s\n", args[0], std::strerror(errno));
  ::_exit(127);
}

bool Supervisor::WaitReadable(int fd, std::chrono::milliseconds limit) {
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

int Supervisor::WaitFor(pid_t child) {
  for (;;) {
    if (const auto ended = ended_.find(child); ended != ended_.end()) return ended->second;
    pollfd watched{signals_, POLLIN, 0};
    // While a kill is pending, it wakes every 100 ms to check the deadline; otherwise it sleeps
    // until a signal comes.
    const int timeout = killAt_ ? 100 : -1;
    if (::poll(&watched, 1, timeout) < 0 && errno != EINTR) {
      std::perror("poll");
      std::exit(1);
    }
    TakeSignals();
    if (killAt_ && std::chrono::steady_clock::now() >= *killAt_) {
      for (const auto& [running, passOn] : children_) {
        // Only passOn children and the one Stop ends are killed. Every entry left in children_ is
        // uncollected, so its number is still its own.
        if (passOn || running == stopping_) ::kill(running, SIGKILL);
      }
      killAt_.reset();
    }
  }
}

int Supervisor::Stop(pid_t child, int signal) {
  // A child already collected is not signalled again; its recorded status is returned.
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

void Supervisor::EndTheRest() {
  for (;;) {
    // Only a child not yet collected is listed: its number is still its own.
    for (const pid_t left : ChildNumbersOf(::getpid())) ::kill(left, SIGKILL);
    int status = 0;
    const pid_t got = ::waitpid(-1, &status, WNOHANG);
    if (got < 0 && errno == ECHILD) break;
    // A result of 0 means children remain but none has ended, so it waits up to 100 ms for a
    // SIGCHLD before killing again.
    if (got > 0 || (got < 0 && errno == EINTR)) continue;
    pollfd watched{signals_, POLLIN, 0};
    ::poll(&watched, 1, 100);
    TakeSignals();
  }
  children_.clear();
}

int Supervisor::ExitCode(int status) const {
  // For example, a SIGTERM (15) gives 143, whatever the child's own status.
  if (stop_ != 0) return 128 + stop_;
  return ExitCodeOf(status);
}

void Supervisor::TakeSignals() {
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
    // With ECHILD the child is no longer this process's to collect, so it is recorded with status
    // 0.
    if (got == it->first || (got < 0 && errno == ECHILD)) {
      ended_[it->first] = got == it->first ? status : 0;
      it = children_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace qra::test
