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
// The folder goes once the test has ended, however it ends, and so does
// every process the test started:
// - at the test's own end, or after a SIGTERM, SIGINT or SIGHUP that reached
//   this runner and was passed on to the test (a test that has not ended
//   Supervisor::kGrace later is killed, tests/support/Supervise.h). This
//   runner holds every process the test leaves behind
//   (PR_SET_CHILD_SUBREAPER): once the test has ended, each is killed and
//   collected, before the folder goes;
// - where ctest ends a test that ran out of time (SIGKILL to every process
//   descended from this runner, the ones it holds too), or this runner alone
//   is killed outright, by a watcher that left this runner's family of
//   processes: once this runner is gone it stops the test as the runner
//   would (a SIGTERM, the grace, then SIGKILL to the test and every process
//   still descended from it) and removes the folder. What this runner held
//   then goes to the system, and only ctest's kill ends it.
// One of the two removes the folder: the runner tells the watcher once it
// has, and the watcher holds the folder by a descriptor and removes its name
// only while that is still the very same folder, never one another user
// made under the name since.
// The removal follows no link and needs no descriptor per level
// (tests/support/RemoveTree.h). A removal that leaves something is told,
// and fails a test that passed.
//
// Exits with the test's status (128 and the signal's number where a signal
// ended it; 143, 130 or 129 after a stop signal reached the runner, however
// the test then ended), or 1 where the test passed but its folder stayed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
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

using qra::test::Supervisor;

// The test's folder: its name in /tmp, and both held by descriptors.
struct Folder {
  std::string path;  // /tmp/qra-test.XXXXXX
  std::string name;  // qra-test.XXXXXX
  int parent = -1;   // /tmp
  int held = -1;     // the folder itself

  // Removes it; tells why where something stayed.
  bool Remove() const {
    std::string why;
    if (qra::test::RemoveHeldTree(parent, name, held, path, &why)) return true;
    std::fprintf(stderr, "with_test_folders: %s\n", why.c_str());
    return false;
  }
};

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

int PidfdOpen(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

bool PidfdSignal(int pidfd, int signal) {
  return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) == 0;
}

// Waits until the process held by `pidfd` has ended, at most `limit`.
bool Ended(int pidfd, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd watched{pidfd, POLLIN, 0};
    const int got = ::poll(&watched, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (got > 0) return true;
    if (got == 0 || errno != EINTR) return false;
  }
}

// The parent of process `pid`, as the system tells it; -1 once it is gone.
pid_t ParentOf(pid_t pid) {
  FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "re");
  if (!file) return -1;
  char line[1024] = {};
  const size_t got = std::fread(line, 1, sizeof line - 1, file);
  std::fclose(file);
  const char* end = std::strrchr(line, ')');
  long parent = -1;
  if (got == 0 || !end || std::sscanf(end + 1, " %*c %ld", &parent) != 1) return -1;
  return static_cast<pid_t>(parent);
}

// The watcher's hold on the processes descended from the test: each by a
// descriptor, so that a signal never reaches a process that took the number
// of one that has gone.
struct Family {
  std::vector<std::pair<pid_t, int>> held;  // number and pidfd

  bool Holds(pid_t pid) const {
    for (const auto& [number, pidfd] : held) {
      if (number == pid) return true;
    }
    return false;
  }

  // Adds every process descended from those held, as they are now; with
  // `stop`, each is stopped first, so that none starts another meanwhile.
  void Gather(bool stop) {
    for (size_t i = 0; i < held.size(); ++i) {
      const auto [pid, pidfd] = held[i];
      if (stop) PidfdSignal(pidfd, SIGSTOP);
      for (const pid_t child : qra::test::ChildrenOf(pid)) {
        if (Holds(child)) continue;
        const int childfd = PidfdOpen(child);
        if (childfd < 0) continue;
        // Still the child of the one held: the number is its own.
        if (ParentOf(child) == pid && !Ended(childfd, std::chrono::milliseconds(0))) {
          held.emplace_back(child, childfd);
        } else {
          ::close(childfd);
        }
      }
    }
  }

  void Kill() const {
    for (const auto& [pid, pidfd] : held) PidfdSignal(pidfd, SIGKILL);
  }

  void WaitEnded(std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (const auto& [pid, pidfd] : held) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      Ended(pidfd, std::max(left, std::chrono::milliseconds(0)));
    }
  }
};

// Ends the test (held by `process`) and every process descended from it,
// as the runner would have: a SIGTERM, the grace, then SIGKILL.
void EndTest(pid_t test, int process) {
  Family family{{{test, process}}};
  family.Gather(false);
  PidfdSignal(process, SIGTERM);
  Ended(process, Supervisor::kGrace);
  family.Gather(true);
  family.Kill();
  family.WaitEnded(Supervisor::kGrace);
}

// The watcher: told the test's number on `news`, it answers on `answer` once
// it holds the test's process (so the runner collects the test's end only
// after that). Where the runner says on `news` that it has removed the
// folder, it ends. Where `news` ends without that (the runner is gone,
// however it went), it ends the test if it still runs, and removes the
// folder once the test has ended.
[[noreturn]] void Watch(const Supervisor& supervisor, int news, int answer, Folder folder) {
  supervisor.RestoreSignals();
  ::setsid();
  if (::chdir("/") != 0) ::_exit(1);
  // Nothing the runner was given stays open here (a pipe that a caller
  // reads to its end, as ctest reads a test's output), but the two pipes and
  // the folder's descriptors.
  std::array<int, 4> kept = {news, answer, folder.parent, folder.held};
  for (int& fd : kept) fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 100);
  for (int i = 0; i < 4; ++i) ::dup2(kept[i], 3 + i);
  news = 3;
  answer = 4;
  folder.parent = 5;
  folder.held = 6;
  ::close_range(7, ~0U, 0);
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  for (const int standard : {0, 1, 2}) ::dup2(null, standard);
  ::close(null);
  pid_t test = -1;
  int process = -1;
  if (ReadAll(news, &test, sizeof test)) process = PidfdOpen(test);
  const char ready = 'r';
  WriteAll(answer, &ready, 1);
  ::close(answer);
  bool runnerGone = false;
  bool testGone = process < 0;
  while (!runnerGone || !testGone) {
    std::array<pollfd, 2> watched{{{runnerGone ? -1 : news, POLLIN, 0}, {testGone ? -1 : process, POLLIN, 0}}};
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents) {
      char said[64];
      const ssize_t got = ::read(news, said, sizeof said);
      if (got > 0 && std::memchr(said, 'd', static_cast<size_t>(got))) ::_exit(0);  // removed by the runner
      if (got <= 0 && !(got < 0 && errno == EINTR)) runnerGone = true;
    }
    if (watched[1].revents) testGone = true;
    if (runnerGone && !testGone) {
      EndTest(test, process);
      testGone = true;
    }
  }
  folder.Remove();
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

  Folder folder;
  folder.path = "/tmp/qra-test.XXXXXX";
  folder.parent = ::open("/tmp", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder.parent < 0 || !::mkdtemp(folder.path.data())) {
    std::perror("with_test_folders: mkdtemp");
    return 1;
  }
  folder.name = folder.path.substr(std::strlen("/tmp/"));
  // mkdtemp made the folder 0700 and the runner's, and nobody else may
  // rename or remove it in /tmp (sticky): held from now on. fchmod and mkdir
  // ask for no more than the modes given, whatever the umask takes away.
  folder.held = ::openat(folder.parent, folder.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder.held < 0) {
    std::perror("with_test_folders: the test's folder");
    qra::test::RemoveTree(folder.path);
    return 1;
  }
  if (::fchmod(folder.held, passable) != 0 || ::mkdirat(folder.held, "home", 0700) != 0 ||
      ::mkdirat(folder.held, "state", 0700) != 0 || ::mkdirat(folder.held, "tmp", 0700) != 0 ||
      ::fchmodat(folder.held, "tmp", passable, 0) != 0) {
    std::perror("with_test_folders: the test's folders");
    folder.Remove();
    return 1;
  }
  const std::string home = folder.path + "/home";
  const std::string state = folder.path + "/state";
  const std::string tmp = folder.path + "/tmp";

  // The watcher, out of this runner's family: the process between exits at
  // once, so the watcher's parent is no longer this runner.
  int news[2];
  int answer[2];
  if (::pipe2(news, O_CLOEXEC) != 0 || ::pipe2(answer, O_CLOEXEC) != 0) {
    std::perror("with_test_folders: pipe");
    folder.Remove();
    return 1;
  }
  const pid_t between = ::fork();
  if (between == 0) {
    if (::fork() == 0) {
      ::close(news[1]);
      ::close(answer[0]);
      Watch(supervisor, news[0], answer[1], folder);
    }
    ::_exit(0);
  }
  ::close(news[0]);
  ::close(answer[1]);
  if (between > 0) ::waitpid(between, nullptr, 0);
  // Only now (the watcher has left): every process the test leaves behind
  // comes to this runner.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);

  // The test starts once the watcher holds it, and not at all where this
  // runner is gone before that, or a stop signal came.
  int go[2];
  if (::pipe2(go, O_CLOEXEC) != 0) {
    std::perror("with_test_folders: pipe");
    folder.Remove();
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
    folder.Remove();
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
  if (supervisor.StopSignal() == 0) {
    const char start = 's';
    WriteAll(go[1], &start, 1);
  }
  ::close(go[1]);

  const int status = supervisor.WaitFor(test);
  supervisor.EndTheRest();
  const bool removed = folder.Remove();
  const char done = 'd';
  WriteAll(news[1], &done, 1);
  const int code = supervisor.ExitCode(status);
  return code == 0 && !removed ? 1 : code;
}
