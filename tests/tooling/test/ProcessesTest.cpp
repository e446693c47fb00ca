// Processes held by descriptors: a child started and held, and the
// processes descended from a held one, never a process that took the number
// of one that has ended.
#include "Processes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using qra::test::Child;
using qra::test::ChildrenOf;
using qra::test::HeldProcess;
using qra::test::ProcessTree;

TEST(Child, IsSignalledAndCollectedThroughItsDescriptor) {
  Child child = Child::Start({"sleep", "600"});
  ASSERT_TRUE(child.Started()) << child.Why();
  EXPECT_FALSE(child.Wait(0ms));
  EXPECT_TRUE(child.Signal(SIGTERM));
  const std::optional<int> status = child.Wait(10s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << qra::test::DescribeStatus(*status);
  EXPECT_FALSE(child.Signal(SIGTERM)) << "a collected child is never signalled";
  EXPECT_EQ(child.Wait(0ms), status);
}

TEST(Child, SaysWhyItDidNotStartAndHowItEnded) {
  const Child missing = Child::Start({"/nonexistent/program"});
  EXPECT_FALSE(missing.Started());
  EXPECT_NE(missing.Why().find("/nonexistent/program: No such file or directory"), std::string::npos)
      << missing.Why();

  Child::Options options;
  options.environment = {{"QRA_SAID", "3"}};
  options.session = true;
  Child child = Child::Start(
      {"sh", "-c", "[ \"$(ps -o sid= -p $$)\" -eq $$ ] || exit 4; read -r line && exit 5; exit $QRA_SAID"}, options);
  ASSERT_TRUE(child.Started()) << child.Why();
  const std::optional<int> status = child.Wait(20s);
  ASSERT_TRUE(status);
  // In a session of its own (else exit 4), reading nothing (else exit 5),
  // with the variable given.
  EXPECT_EQ(qra::test::DescribeStatus(*status), "exit 3");
  EXPECT_EQ(qra::test::ExitCodeOf(*status), 3);
}

// A child that starts a grandchild, both ignoring SIGTERM; the grandchild
// is held once the child has said it is there.
struct TwoGenerations {
  Child child;
  HeldProcess grandchild;
};

TwoGenerations StartTwoGenerations() {
  TwoGenerations started;
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) return started;
  Child::Options options;
  options.prepare = [&] { ::dup2(ready[1], 3); };
  started.child = Child::Start({"sh", "-c", "trap '' TERM; (trap '' TERM; echo >&3; exec sleep 600) & wait"}, options);
  ::close(ready[1]);
  char byte = 0;
  const bool said = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (!said || !started.child.Started()) return started;
  std::vector<HeldProcess> children = ChildrenOf(started.child.Process());
  if (children.size() == 1) started.grandchild = std::move(children.front());
  return started;
}

TEST(Child, DroppedWhileRunningItsWholeTreeIsKilled) {
  TwoGenerations started = StartTwoGenerations();
  ASSERT_TRUE(started.child.Started()) << started.child.Why();
  ASSERT_TRUE(started.grandchild) << "the grandchild was not found below the child";
  EXPECT_TRUE(started.grandchild.Running());
  started.child = Child();
  EXPECT_TRUE(started.grandchild.WaitEnded(10s)) << "the grandchild still runs";
}

TEST(ProcessTree, GathersEveryGenerationAndKillsThemAll) {
  TwoGenerations started = StartTwoGenerations();
  ASSERT_TRUE(started.child.Started()) << started.child.Why();
  ASSERT_TRUE(started.grandchild);
  ProcessTree tree(started.child.Process().Copy());
  tree.Gather(false);
  ASSERT_EQ(tree.Members().size(), 2u);
  EXPECT_EQ(tree.Members()[1].Number(), started.grandchild.Number());
  tree.Signal(SIGTERM);  // ignored by both
  EXPECT_FALSE(tree.WaitEnded(200ms));
  tree.Kill();
  EXPECT_TRUE(tree.WaitEnded(10s));
  const std::optional<int> status = started.child.Wait(10s);
  ASSERT_TRUE(status);
  EXPECT_EQ(qra::test::DescribeStatus(*status), "signal 9 (Killed)");
}

// In a pid namespace and a mount namespace of its own (the superuser's, or
// an ordinary user's own user namespace where the system allows one), with
// the numbers steered through ns_last_pid: a process of the tree ends, its
// parent collects it, and a stranger takes its number and starts a child of
// its own. Gathering the tree again (as the runner's watcher does after the
// grace) must not take the stranger's child for one of the tree's: it is
// neither stopped nor killed. Writes what went wrong on `report`; exits 0
// where all went right, 77 where the namespace could not be made.
[[noreturn]] void StrangerTakesANumberInANamespace(int report) {
  const auto fail = [&](const std::string& what) {
    const std::string text = what + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) + "\n";
    const ssize_t ignored = ::write(report, text.data(), text.size());
    (void)ignored;
    ::_exit(1);
  };
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  int flags = CLONE_NEWPID | CLONE_NEWNS;
  if (uid != 0) flags |= CLONE_NEWUSER;
  if (::unshare(flags) != 0) ::_exit(77);
  if (uid != 0) {
    const auto write = [](const char* path, const std::string& text) {
      std::ofstream file(path);
      file << text;
      return static_cast<bool>(file.flush());
    };
    if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      ::_exit(77);
    }
  }
  const pid_t init = ::fork();
  if (init < 0) fail("fork");
  if (init > 0) {
    int status = 0;
    while (::waitpid(init, &status, 0) < 0 && errno == EINTR) {
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
  }
  // Number 1 of the new namespace, with a /proc of its own.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
  if (::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) ::_exit(77);
  // A parent of the tree that collects its child when told (a byte on
  // `collect`), and says so (a byte on `collected`).
  int collect[2];
  int collected[2];
  if (::pipe(collect) != 0 || ::pipe(collected) != 0) fail("pipe");
  const pid_t parent = ::fork();
  if (parent < 0) fail("fork");
  if (parent == 0) {
    const pid_t member = ::fork();
    if (member == 0) {
      char byte;
      while (::read(collect[0], &byte, 1) < 0 && errno == EINTR) {
      }
      ::_exit(0);  // ends as soon as told
    }
    ::waitpid(member, nullptr, 0);
    const ssize_t ignored = ::write(collected[1], "c", 1);
    (void)ignored;
    ::pause();
    ::_exit(0);
  }
  ProcessTree tree(HeldProcess(parent, qra::test::PidfdOpen(parent)));
  for (int tries = 0; tree.Members().size() < 2; ++tries) {
    if (tries == 100000) fail("the tree's member did not start");
    tree.Gather(false);
  }
  const pid_t member = tree.Members()[1].Number();
  const ssize_t told = ::write(collect[1], "x", 1);
  (void)told;
  char byte;
  if (::read(collected[0], &byte, 1) != 1) fail("the tree's parent did not collect its child");
  // The member's number, free now, for the stranger.
  {
    // Only a namespace's own superuser may steer: where the system keeps it
    // from an ordinary user's namespace, the case cannot run.
    std::ofstream last("/proc/sys/kernel/ns_last_pid");
    last << member - 1;
    if (!last.flush()) ::_exit(77);
  }
  int strangerReady[2];
  if (::pipe(strangerReady) != 0) fail("pipe");
  const pid_t stranger = ::fork();
  if (stranger == 0) {
    if (::fork() == 0) {
      const ssize_t ignored = ::write(strangerReady[1], "k", 1);
      (void)ignored;
      ::pause();
      ::_exit(0);
    }
    ::pause();
    ::_exit(0);
  }
  if (stranger != member) {
    errno = 0;
    fail("the stranger got number " + std::to_string(stranger) + ", not " + std::to_string(member));
  }
  if (::read(strangerReady[0], &byte, 1) != 1) fail("the stranger's child did not start");
  HeldProcess strangersOwn(stranger, qra::test::PidfdOpen(stranger));
  std::vector<HeldProcess> strangersChildren = ChildrenOf(strangersOwn);
  if (strangersChildren.size() != 1) fail("the stranger's child is not there");
  tree.Kill();
  tree.WaitEnded(10s);
  std::string faults;
  if (!strangersOwn.Running()) faults += "the stranger was killed; ";
  if (!strangersChildren.front().Running()) faults += "the stranger's child was killed; ";
  const std::string state = strangersChildren.front()
                                .ReadWhileRunning([](pid_t pid) { return qra::test::StateOf(pid); })
                                .value_or("");
  if (state == "T") faults += "the stranger's child was stopped; ";
  if (tree.Members().size() != 2) faults += "the tree took " + std::to_string(tree.Members().size()) + " processes; ";
  if (!faults.empty()) {
    errno = 0;
    fail(faults.substr(0, faults.size() - 2));
  }
  ::_exit(0);
}

TEST(ProcessTree, NeverTakesAProcessThatCameUnderTheNumberOfOneThatEnded) {
  int report[2];
  ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
  const pid_t worker = ::fork();
  ASSERT_GE(worker, 0);
  if (worker == 0) {
    ::close(report[0]);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    StrangerTakesANumberInANamespace(report[1]);
  }
  ::close(report[1]);
  std::string said;
  char buffer[512];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) said.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR) break;
  }
  ::close(report[0]);
  // Read to its end, the report has outlived every process of the
  // namespace; the worker, not collected before this, is its own number.
  int status = 0;
  while (::waitpid(worker, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no pid namespace of the test's own here";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << qra::test::DescribeStatus(status) << ": " << said;
}

}  // namespace
