// Runs one test with a home (HOME), a state folder (XDG_STATE_HOME) and a
// temporary folder (TMPDIR) of its own, so that nothing the test, or the
// program under test, writes there (copies kept by a save, a file dialog's
// settings) lands in the home of whoever runs the tests, and no two tests,
// nor two runs of the tests at once, share them.
//
//   build/tests/support/with_test_folders build/tests/platform/save/test_save --gtest_filter='SaveFile*'
//
// The three lie in a folder under /tmp that is made with a name nobody can
// guess or make first, and they are the runner's alone: nobody else may list
// them or put anything in them. Where the superuser runs the tests, the
// folder and the temporary folder may be passed through (0711), so that a
// test that drops to another user can open a folder of its own to that user;
// for anyone else they are closed (0700). Home and state folder are 0700.
//
// The folder goes once the test has ended, however it ends:
// - at the test's own end, or after a SIGTERM, SIGINT or SIGHUP that reached
//   this runner and was passed on to the test (a test that has not ended 10 s
//   later is killed);
// - where this runner is killed outright (ctest ends a test that ran out of
//   time with SIGKILL to every process descended from it), by a watcher that
//   left this runner's family of processes and removes the folder once both
//   this runner and the test are gone.
// The folder is removed without following links and without changing any
// mode but that of a folder of the runner's own it may not list (a test may
// leave one so), never by name from the top (tests/support/RemoveTree.h).
//
// Exits with the test's status (128 and the signal's number where a signal
// ended it; 143, 130 or 129 after a stop signal reached the runner).
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "RemoveTree.h"
#include "Supervise.h"

namespace {

using qra::test::RemoveTree;
using qra::test::Supervisor;

void Remove(const std::string& folder) {
  std::string why;
  if (!RemoveTree(folder, &why)) std::fprintf(stderr, "with_test_folders: %s\n", why.c_str());
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes += wrote;
    size -= static_cast<size_t>(wrote);
  }
  return true;
}

bool ReadAll(int fd, void* data, size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = ::read(fd, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// The watcher: told the test's number on `news`, it answers on `answer` once
// it holds the test's process (so the runner collects the test's end only
// after that), then waits until `news` ends (the runner is gone, however it
// went) and the test has ended, and removes `folder`.
[[noreturn]] void Watch(int news, int answer, const std::string& folder) {
  ::setsid();
  if (::chdir("/") != 0) ::_exit(1);
  // Nothing the runner was given stays open here (a pipe that a caller
  // reads to its end, as ctest reads a test's output), but the two pipes.
  const int high[2] = {::fcntl(news, F_DUPFD_CLOEXEC, 100), ::fcntl(answer, F_DUPFD_CLOEXEC, 100)};
  ::dup2(high[0], 3);
  ::dup2(high[1], 4);
  news = 3;
  answer = 4;
  ::close_range(5, ~0U, 0);
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  for (const int standard : {0, 1, 2}) ::dup2(null, standard);
  ::close(null);
  pid_t test = -1;
  int process = -1;
  if (ReadAll(news, &test, sizeof test)) {
    process = static_cast<int>(::syscall(SYS_pidfd_open, test, 0));
  }
  const char ready = 'r';
  WriteAll(answer, &ready, 1);
  ::close(answer);
  bool runnerGone = false;
  bool testGone = process < 0;
  while (!runnerGone || !testGone) {
    std::array<pollfd, 2> watched{{{news, runnerGone ? short{0} : short{POLLIN}, 0}, {process, POLLIN, 0}}};
    if (::poll(watched.data(), testGone ? 1 : 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents) {
      char rest[64];
      if (::read(news, rest, sizeof rest) <= 0) runnerGone = true;
    }
    if (!testGone && watched[1].revents) testGone = true;
  }
  Remove(folder);
  ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s test-program [arguments...]\n", argv[0]);
    return 2;
  }
  Supervisor supervisor;
  const bool superuser = ::geteuid() == 0;
  const mode_t passable = superuser ? 0711 : 0700;

  std::string folder = "/tmp/qra-test.XXXXXX";
  if (!::mkdtemp(folder.data())) {
    std::perror("with_test_folders: mkdtemp");
    return 1;
  }
  const std::string home = folder + "/home";
  const std::string state = folder + "/state";
  const std::string tmp = folder + "/tmp";
  // mkdtemp made the folder 0700 and the runner's; chmod and mkdir ask for
  // no more than the modes given, whatever the umask takes away.
  if (::chmod(folder.c_str(), passable) != 0 || ::mkdir(home.c_str(), 0700) != 0 ||
      ::mkdir(state.c_str(), 0700) != 0 || ::mkdir(tmp.c_str(), 0700) != 0 || ::chmod(tmp.c_str(), passable) != 0) {
    std::perror("with_test_folders: the test's folders");
    Remove(folder);
    return 1;
  }

  // The watcher, out of this runner's family: the process between exits at
  // once, so the watcher's parent is no longer this runner.
  int news[2];
  int answer[2];
  if (::pipe2(news, O_CLOEXEC) != 0 || ::pipe2(answer, O_CLOEXEC) != 0) {
    std::perror("with_test_folders: pipe");
    Remove(folder);
    return 1;
  }
  const pid_t between = ::fork();
  if (between == 0) {
    if (::fork() == 0) {
      ::close(news[1]);
      ::close(answer[0]);
      Watch(news[0], answer[1], folder);
    }
    ::_exit(0);
  }
  ::close(news[0]);
  ::close(answer[1]);
  if (between > 0) ::waitpid(between, nullptr, 0);

  // The test starts once the watcher holds it, and not at all where this
  // runner is gone before that.
  int go[2];
  if (::pipe2(go, O_CLOEXEC) != 0) {
    std::perror("with_test_folders: pipe");
    Remove(folder);
    return 1;
  }
  const pid_t test = supervisor.Start(std::vector<std::string>(argv + 1, argv + argc), [&] {
    ::close(go[1]);
    char start = 0;
    if (!ReadAll(go[0], &start, 1)) ::_exit(127);
    ::close(go[0]);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    ::setenv("TMPDIR", tmp.c_str(), 1);
  });
  ::close(go[0]);
  if (test < 0) {
    std::perror("with_test_folders: fork");
    Remove(folder);
    return 1;
  }
  WriteAll(news[1], &test, sizeof test);
  // A watcher that does not answer (none could be started) leaves the
  // folder to this runner alone.
  if (supervisor.WaitReadable(answer[0], std::chrono::seconds(10))) {
    char ready = 0;
    ReadAll(answer[0], &ready, 1);
  }
  ::close(answer[0]);
  const char start = 's';
  WriteAll(go[1], &start, 1);
  ::close(go[1]);

  const int status = supervisor.WaitFor(test);
  Remove(folder);
  return supervisor.ExitCode(status);
}
