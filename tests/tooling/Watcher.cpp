#include "Watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "Processes.h"

namespace qra::test {

namespace {

constexpr char kFolderRemoved = 'd';

// Keeps the descriptors `kept` (moved above the standard three where one of
// them is among those), closes every other one, and puts /dev/null in place
// of standard input, output and error. False where one could not be kept.
bool KeepOnly(std::array<int*, 4> kept) {
  for (int* fd : kept) {
    if (*fd > 2) continue;
    *fd = ::fcntl(*fd, F_DUPFD_CLOEXEC, 3);
    if (*fd < 0) return false;
  }
  std::array<int, 4> numbers{};
  for (size_t i = 0; i < kept.size(); ++i) numbers[i] = *kept[i];
  std::sort(numbers.begin(), numbers.end());
  unsigned from = 3;
  for (const int fd : numbers) {
    if (static_cast<unsigned>(fd) > from) ::close_range(from, static_cast<unsigned>(fd) - 1, 0);
    from = static_cast<unsigned>(fd) + 1;
  }
  ::close_range(from, ~0U, 0);
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0) return false;
  for (const int standard : {0, 1, 2}) {
    if (null != standard && ::dup2(null, standard) != standard) return false;
  }
  if (null > 2) ::close(null);
  return true;
}

// Ends the test and every process descended from it, as the runner would
// have: a SIGTERM to the test, the grace, then SIGKILL to all of them. Those
// descended from it are held first, so that one whose parent ends meanwhile
// is still reached.
void EndTest(HeldProcess test) {
  ProcessTree tree(std::move(test));
  tree.Gather(false);
  if (tree.Members().empty()) return;
  tree.Members().front().Signal(SIGTERM);
  tree.Members().front().WaitEnded(Supervisor::kGrace);
  tree.Kill();
  tree.WaitEnded(Supervisor::kGrace);
}

// The watcher's life: see Watcher.h.
[[noreturn]] void Watch(const Supervisor& supervisor, int removedOrGone, pid_t testNumber, int testPidfd,
                        TestFolder folder) {
  supervisor.RestoreSignals();
  ::setsid();
  if (::chdir("/") != 0) ::_exit(1);
  // Nothing the runner was given stays open here (a pipe that a caller
  // reads to its end, as ctest reads a test's output) but what it needs.
  if (!KeepOnly({&removedOrGone, &testPidfd, &folder.parent, &folder.held})) ::_exit(1);
  HeldProcess test(testNumber, testPidfd);
  bool runnerGone = false;
  bool testGone = false;
  while (!runnerGone || !testGone) {
    std::array<pollfd, 2> watched{
        {{runnerGone ? -1 : removedOrGone, POLLIN, 0}, {testGone ? -1 : test.Descriptor(), POLLIN, 0}}};
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      ::_exit(1);
    }
    if (watched[0].revents) {
      char said[64];
      const ssize_t got = ::read(removedOrGone, said, sizeof said);
      if (got > 0 && std::memchr(said, kFolderRemoved, static_cast<size_t>(got))) ::_exit(0);
      if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) runnerGone = true;
    }
    if (watched[1].revents) testGone = true;
    if (runnerGone && !testGone) {
      EndTest(std::move(test));
      testGone = true;
    }
  }
  folder.Remove();
  ::_exit(0);
}

}  // namespace

Watcher Watcher::Start(const Supervisor& supervisor, const TestFolder& folder, pid_t testNumber, int testPidfd) {
  Watcher watcher;
  int pipeEnds[2];
  if (testPidfd < 0 || ::pipe2(pipeEnds, O_CLOEXEC) != 0) return watcher;
  const pid_t watcherParent = ::fork();
  if (watcherParent == 0) {
    if (::fork() == 0) {
      ::close(pipeEnds[1]);
      Watch(supervisor, pipeEnds[0], testNumber, testPidfd, folder);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[0]);
  if (watcherParent < 0) {
    ::close(pipeEnds[1]);
    return watcher;
  }
  while (::waitpid(watcherParent, nullptr, 0) < 0 && errno == EINTR) {
  }
  watcher.removedOrGone_ = pipeEnds[1];
  return watcher;
}

void Watcher::FolderRemoved() {
  if (removedOrGone_ < 0) return;
  const ssize_t wrote = ::write(removedOrGone_, &kFolderRemoved, 1);
  (void)wrote;
  ::close(removedOrGone_);
  removedOrGone_ = -1;
}

}  // namespace qra::test
