// Runs one test with a home (HOME), a state folder (XDG_STATE_HOME) and a
// temporary folder (TMPDIR) of its own, so that nothing the test, or the
// program under test, writes there (copies kept by a save, a file dialog's
// settings) lands in the home of whoever runs the tests, and no two tests,
// nor two runs of the tests at once, share them.
//
//   build/tests/tooling/with_test_folders build/tests/platform/save/test_save --gtest_filter='SaveFile*'
//
// The three lie in a folder under /tmp that is made with a name nobody can
// guess or make first, and they are the runner's alone (TestFolder.h).
//
// The folder goes once the test has ended, however it ends, and so does
// every process the test started:
// - at the test's own end, or after a SIGTERM, SIGINT or SIGHUP that reached
//   this runner and was passed on to the test (a test that has not ended
//   Supervisor::kGrace later is killed, Supervisor.h). The end of the process
//   that started the runner (ctest, ended by a signal of its own) counts as
//   a SIGTERM. This runner holds every process the test leaves behind
//   (PR_SET_CHILD_SUBREAPER): once the test has ended, each is killed and
//   collected, before the folder goes;
// - where ctest ends a test that ran out of time (SIGKILL to every process
//   descended from this runner, the ones it holds too), or this runner alone
//   is killed outright, by a watcher that left this runner's family of
//   processes (Watcher.h): it stops the test as the runner would and removes
//   the folder. What this runner held then goes to the system, and only
//   ctest's kill ends it.
// One of the two removes the folder: the runner tells the watcher once it
// has. The removal follows no link and needs no descriptor per level
// (RemoveTree.h). A removal that leaves something is told, and fails a test
// that passed.
//
// Exits with the test's status (128 and the signal's number where a signal
// ended it; 143, 130 or 129 after a stop signal reached the runner, however
// the test then ended), or 1 where the test passed but its folder stayed.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Processes.h"
#include "Supervisor.h"
#include "TestFolder.h"
#include "Watcher.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s test-program [arguments...]\n", argv[0]);
    return 2;
  }
  qra::test::Supervisor supervisor;
  // The process that started this runner ending first is a stop signal: a
  // SIGTERM, caught like one sent (the supervisor has blocked it), and
  // raised here where that process is gone already.
  const pid_t starter = ::getppid();
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != starter) ::raise(SIGTERM);

  const std::optional<qra::test::TestFolder> folder = qra::test::TestFolder::Make();
  if (!folder) return 1;

  // The test starts once its watcher holds it, and not at all where this
  // runner is gone before that, or a stop signal came: it waits for a word
  // on this pipe.
  int startTest[2];
  if (::pipe2(startTest, O_CLOEXEC) != 0) {
    std::perror("with_test_folders: pipe");
    folder->Remove();
    return 1;
  }
  const std::string home = folder->Home();
  const std::string state = folder->State();
  const std::string tmp = folder->Temporary();
  const pid_t test = supervisor.Start(std::vector<std::string>(argv + 1, argv + argc), [&] {
    ::close(startTest[1]);
    char start = 0;
    ssize_t got;
    while ((got = ::read(startTest[0], &start, 1)) < 0 && errno == EINTR) {
    }
    if (got != 1) ::_exit(127);
    ::close(startTest[0]);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    ::setenv("TMPDIR", tmp.c_str(), 1);
  });
  ::close(startTest[0]);
  if (test < 0) {
    std::perror("with_test_folders: fork");
    folder->Remove();
    return 1;
  }
  // Not collected yet: the number is the test's own, and the watcher gets a
  // descriptor of it. A watcher that could not be started leaves the folder
  // to this runner alone.
  const int testPidfd = qra::test::PidfdOpen(test);
  qra::test::Watcher watcher = qra::test::Watcher::Start(supervisor, *folder, test, testPidfd);
  if (testPidfd >= 0) ::close(testPidfd);
  // Only now (the watcher has left): every process the test leaves behind
  // comes to this runner.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);

  supervisor.NoteSignals();
  if (supervisor.StopSignal() == 0) {
    const char start = 's';
    const ssize_t wrote = ::write(startTest[1], &start, 1);
    (void)wrote;
  }
  ::close(startTest[1]);

  const int status = supervisor.WaitFor(test);
  supervisor.EndTheRest();
  const bool removed = folder->Remove();
  watcher.FolderRemoved();
  const int code = supervisor.ExitCode(status);
  return code == 0 && !removed ? 1 : code;
}
