// scripts/bootstrap.sh test ends every pass it started, however it ends, and
// says where it leaves the ordinary user's pass out. It runs from a copy of
// the scripts in a folder of the test's own, with stand-ins for apt-get,
// dpkg-query, cmake, make and ctest (tests/scripts/stand_ins) and for the
// ordinary user's pass (QRA_ORDINARY_PASS_TEST_COMMAND, which
// scripts/test_as_ordinary_user.sh runs as the pass's account).
// - A SIGTERM or a SIGHUP to bootstrap's process alone, while a step holds
//   (the installation, each configure, build and pass of the tests, the
//   ordinary user's pass among them), ends bootstrap and that step: nothing
//   it started runs on, no process of the pass's account is left, and the
//   machine's lock of the passes is free. A step that starts only once
//   bootstrap has ended does not run.
// - Where the test command runs as another user than root, it says in a line
//   of its own that the ordinary user's pass runs only as root; as root, it
//   runs that pass and says nothing of the kind.
// The rounds that reach the ordinary user's pass as root are skipped where
// another pass holds the machine's lock when they start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Processes.h"
#include "ScriptTestSupport.h"

namespace {

using namespace std::chrono_literals;
using qra::test::Child;
using qra::test::ProcessTree;
using qra::test::ReadText;

// A step of bootstrap.sh test: what its stand-in logs (stand_ins/step.sh),
// or nothing for the ordinary user's pass; whether it comes after that pass.
struct Step {
  const char* name;
  const char* logged;
  bool afterThePass;
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

constexpr Step kThePass{"OrdinaryUserPass", "", false};

class BootstrapTestCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = qra::test::MakeFolder("bootstrap");
    ASSERT_FALSE(work_.empty());
    tree_ = qra::test::CopyTheScripts(work_);
  }

  // Skips a case that would run the ordinary user's pass as root where
  // another pass holds the lock.
  bool PassLockTaken() {
    if (::geteuid() != 0) return false;
    qra::test::PassLock lock;
    if (!lock.TryTake()) return true;
    lock.Release();
    return false;
  }

  std::string Out() const { return work_ + "/out"; }
  std::string Log() const { return ReadText(work_ + "/log"); }

  // Once the ordinary user's pass has ended (where it ran): no process of
  // its account is left, nor its folder, and the lock is free.
  void ExpectThePassGone() {
    const std::optional<std::string> line =
        qra::test::LineStarting(ReadText(Out()), "Building and running every test as the ordinary user ");
    if (!line) return;
    const size_t in = line->rfind("(in ");
    ASSERT_NE(in, std::string::npos) << *line;
    const std::string area = line->substr(in + 4, line->size() - in - 5);
    qra::test::PassLock lock;
    ASSERT_TRUE(lock.Take(60s)) << "the lock of the passes is still held 60 s later";
    if (const auto account = qra::test::AccountOf(qra::test::kPassAccount)) {
      const std::vector<std::string> left = qra::test::ProcessesOf(account->first);
      EXPECT_TRUE(left.empty()) << "processes of " << qra::test::kPassAccount << " are left: " << left.front();
      if (!left.empty()) qra::test::KillProcessesOf(account->first, account->second);
    }
    EXPECT_FALSE(qra::test::Exists(area)) << "the pass's folder " << area << " is left";
    std::error_code ignored;
    std::filesystem::remove_all(area, ignored);
  }

  std::string work_, tree_;
};

class BootstrapEnds : public BootstrapTestCommand, public ::testing::WithParamInterface<std::tuple<Step, int>> {};

TEST_P(BootstrapEnds, EveryStepWithIt) {
  const auto [step, signal] = GetParam();
  const bool thePass = *step.logged == '\0';
  if (thePass && ::geteuid() != 0) GTEST_SKIP() << "only the superuser runs the tests as an ordinary user";
  if ((thePass || step.afterThePass) && PassLockTaken()) {
    GTEST_SKIP() << "another pass of the tests as an ordinary user is running";
  }
  std::vector<std::pair<std::string, std::string>> environment = {
      {"QRA_STAND_IN_LOG", work_ + "/log"},
      {"QRA_STAND_IN_HOLD", step.logged},
      {"QRA_ORDINARY_PASS_TEST_COMMAND", thePass ? "echo \"pass holds\"; exec sleep 600" : "echo \"pass ran\""}};
  if (std::string(step.logged) == "apt-get install") environment.emplace_back("QRA_STAND_IN_PACKAGES", "missing");
  Child bootstrap = qra::test::StartBootstrap(tree_, "test", environment, Out());
  ASSERT_TRUE(bootstrap.Started()) << bootstrap.Why();
  const bool holds = qra::test::WaitUntil(60s, [&] {
    return thePass ? qra::test::HasLine(ReadText(Out()), "pass holds")
                   : qra::test::HasLine(Log(), std::string(step.logged) + " holds");
  });
  ASSERT_TRUE(holds) << "the step never ran: " << Log() << ReadText(Out());

  // Everything bootstrap runs now, held.
  ProcessTree tree(bootstrap.Process().Copy());
  tree.Gather(false);
  ASSERT_GT(tree.Members().size(), 1u) << "bootstrap runs nothing";
  ASSERT_TRUE(bootstrap.Signal(signal));
  const std::optional<int> status = bootstrap.Wait(10s);
  ASSERT_TRUE(status) << "bootstrap still runs 10 s after the signal";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << qra::test::DescribeStatus(*status);
  const auto ended = std::chrono::steady_clock::now();
  if (!tree.WaitEnded(30s)) {
    ADD_FAILURE() << "the step runs on: " << qra::test::StillRunning(tree);
    tree.Kill();
  }
  std::printf(
      "%s: the step ended %lld ms after bootstrap\n", step.name,
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - ended).count()));
  if (::geteuid() == 0) ExpectThePassGone();
}

INSTANTIATE_TEST_SUITE_P(Steps, BootstrapEnds,
                         ::testing::Combine(::testing::Values(Step{"Packages", "apt-get install", false},
                                                              Step{"Configure", "configure build", false},
                                                              Step{"Build", "build build", false},
                                                              Step{"Tests", "tests build", false}, kThePass,
                                                              Step{"SanitizerConfigure", "configure build-asan", true},
                                                              Step{"SanitizerBuild", "build build-asan", true},
                                                              Step{"SanitizerTests", "tests build-asan", true}),
                                            ::testing::Values(SIGTERM, SIGHUP)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == SIGTERM ? "_TERM" : "_HUP");
                         });

// A step that starts only after bootstrap has ended (its parent-death
// signal set too late to come) ends at once, without running: a stand-in
// for setpriv holds the first step until bootstrap has gone.
TEST_F(BootstrapTestCommand, AStepStartedAfterBootstrapEndedDoesNotRun) {
  const std::string late = work_ + "/late";
  std::filesystem::create_directory(late);
  qra::test::WriteFile(late + "/setpriv",
                       "#!/bin/sh\n"
                       "echo 'setpriv waits' >>\"$QRA_STAND_IN_LOG\"\n"
                       "while [ ! -e \"$QRA_GO\" ]; do sleep 0.05; done\n"
                       "exec /usr/bin/setpriv \"$@\"\n",
                       0755);
  Child bootstrap = qra::test::StartBootstrap(tree_, "build",
                                              {{"PATH", late},
                                               {"QRA_STAND_IN_LOG", work_ + "/log"},
                                               {"QRA_STAND_IN_HOLD", "configure build"},
                                               {"QRA_GO", work_ + "/go"}},
                                              Out());
  ASSERT_TRUE(bootstrap.Started()) << bootstrap.Why();
  ASSERT_TRUE(qra::test::WaitUntil(60s, [&] { return qra::test::HasLine(Log(), "setpriv waits"); }))
      << "the step never started: " << ReadText(Out());
  ProcessTree tree(bootstrap.Process().Copy());
  tree.Gather(false);
  ASSERT_TRUE(bootstrap.Signal(SIGTERM));
  ASSERT_TRUE(bootstrap.Wait(10s)) << "bootstrap still runs 10 s after a SIGTERM";
  qra::test::WriteFile(work_ + "/go", "");
  if (!tree.WaitEnded(10s)) {
    ADD_FAILURE() << "the step runs on: " << qra::test::StillRunning(tree);
    tree.Kill();
  }
  EXPECT_FALSE(qra::test::HasLine(Log(), "configure build")) << "the step ran: " << Log();
}

// The line of its own that says where the ordinary user's pass is left
// out; a stand-in for id makes bootstrap see another user than root.
const std::string kNotRun =
    "Not run: every test once more as the ordinary user qra-tests, which runs only where the test command runs as "
    "root (sudo bash scripts/bootstrap.sh test).";

TEST_F(BootstrapTestCommand, SaysWhereTheOrdinaryUserPassIsLeftOut) {
  const std::string notRoot = work_ + "/not-root";
  std::filesystem::create_directory(notRoot);
  qra::test::WriteFile(notRoot + "/id",
                       "#!/bin/sh\nif [ \"$*\" = -u ]; then echo 1000; else exec /usr/bin/id \"$@\"; fi\n", 0755);
  Child bootstrap = qra::test::StartBootstrap(tree_, "test",
                                              {{"PATH", notRoot},
                                               {"QRA_STAND_IN_LOG", work_ + "/log"},
                                               {"QRA_ORDINARY_PASS_TEST_COMMAND", "echo \"pass ran\""}},
                                              Out());
  ASSERT_TRUE(bootstrap.Started()) << bootstrap.Why();
  const std::optional<int> status = bootstrap.Wait(60s);
  ASSERT_TRUE(status) << "bootstrap still runs: " << ReadText(Out());
  EXPECT_EQ(qra::test::ExitCodeOf(*status), 0) << ReadText(Out());
  const std::vector<std::string> lines = qra::test::Lines(ReadText(Out()));
  EXPECT_NE(std::find(lines.begin(), lines.end(), kNotRun), lines.end()) << ReadText(Out());
  EXPECT_FALSE(qra::test::HasLine(ReadText(Out()), "pass ran")) << ReadText(Out());
  EXPECT_TRUE(qra::test::HasLine(Log(), "tests build-asan")) << "bootstrap did not go on: " << Log();
}

TEST_F(BootstrapTestCommand, RunsTheOrdinaryUserPassAsRoot) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser runs the tests as an ordinary user";
  if (PassLockTaken()) GTEST_SKIP() << "another pass of the tests as an ordinary user is running";
  Child bootstrap = qra::test::StartBootstrap(
      tree_, "test", {{"QRA_STAND_IN_LOG", work_ + "/log"}, {"QRA_ORDINARY_PASS_TEST_COMMAND", "echo \"pass ran\""}},
      Out());
  ASSERT_TRUE(bootstrap.Started()) << bootstrap.Why();
  const std::optional<int> status = bootstrap.Wait(60s);
  ASSERT_TRUE(status) << "bootstrap still runs: " << ReadText(Out());
  EXPECT_EQ(qra::test::ExitCodeOf(*status), 0) << ReadText(Out());
  EXPECT_TRUE(qra::test::HasLine(ReadText(Out()), "pass ran")) << ReadText(Out());
  EXPECT_EQ(ReadText(Out()).find("Not run"), std::string::npos) << ReadText(Out());
  EXPECT_TRUE(qra::test::HasLine(Log(), "tests build-asan")) << "bootstrap did not go on: " << Log();
  ExpectThePassGone();
}

}  // namespace
