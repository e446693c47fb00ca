// The test runner with_test_folders gives every test folders of its own,
// closed to everyone else, and takes them away once the test has ended,
// however it ends; and every test ctest knows in the build runs through it.
//
// The runner runs a stand-in test (runner_stand_in.cpp), which writes down
// its folders and ends as a case tells it. Every process a case starts is a
// qra::test::Child; every other one it looks at (the test, the runner's
// watcher, what the test leaves behind) is held by a descriptor, taken while
// it was the child of one held or, for the watcher, as the process that
// holds the test's folder open and still does once held. Nothing is
// signalled, waited for or read in /proc by a number that may have been
// collected.
//
// Where the superuser runs the tests, another user (nobody) takes part:
// locked out of the folders, filling them or swapping links into them while
// they go, running tests of its own.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CaseFiles.h"
#include "Processes.h"
#include "RemoveTree.h"
#include "Supervisor.h"

namespace {

using namespace std::chrono_literals;
using qra::test::Child;
using qra::test::ChildrenOf;
using qra::test::DescribeStatus;
using qra::test::ExitCodeOf;
using qra::test::HeldProcess;
using qra::test::ProcessTree;
using qra::test::Supervisor;
using qra::test::Exists;
using qra::test::ReadFile;
using qra::test::WaitUntil;
using qra::test::WriteFile;

const std::string kRunner = QRA_RUNNER;
const std::string kStandIn = QRA_STAND_IN;
const std::string kEarlyStopSignals = QRA_EARLY_STOP_SIGNALS;
const std::string kSwapLinks = QRA_SWAP_LINKS;
const std::string kCtest = QRA_CTEST;
const std::string kBuild = QRA_BUILD_FOLDER;

bool CopyFile(const std::string& from, const std::string& to, mode_t mode) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  out.close();
  return in && out && ::chmod(to.c_str(), mode) == 0;
}

// The exit code of a child that has ended within `limit`; nothing where it
// still runs.
std::optional<int> ExitCodeWithin(Child& child, std::chrono::milliseconds limit) {
  const std::optional<int> status = child.Wait(limit);
  if (!status) return std::nullopt;
  return ExitCodeOf(*status);
}

// The child of `parent` that has the number `number`, held; none where there
// is none (that child was held while `parent` ran, so the number is its own).
HeldProcess ChildNumbered(const HeldProcess& parent, pid_t number) {
  for (HeldProcess& child : ChildrenOf(parent)) {
    if (child.Number() == number) return std::move(child);
  }
  return {};
}

// Whether the process numbered `number` has `path` open (read through a
// process held, see FindWatcher).
bool HoldsOpen(pid_t number, const std::string& path) {
  const std::string descriptors = "/proc/" + std::to_string(number) + "/fd";
  DIR* listing = ::opendir(descriptors.c_str());
  if (!listing) return false;
  bool holds = false;
  while (const dirent* entry = ::readdir(listing)) {
    char target[4096];
    const ssize_t got = ::readlinkat(::dirfd(listing), entry->d_name, target, sizeof target);
    if (got > 0 && std::string(target, static_cast<size_t>(got)) == path) holds = true;
  }
  ::closedir(listing);
  return holds;
}

// The runner's watcher: the process other than the runner (numbered
// `runner`, held by the caller) that holds `folder` open, held; it still
// held the folder once it was held, so the number was its own.
HeldProcess FindWatcher(const std::string& folder, pid_t runner) {
  DIR* listing = ::opendir("/proc");
  if (!listing) return {};
  HeldProcess found;
  while (const dirent* entry = ::readdir(listing)) {
    char* end = nullptr;
    const long number = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || number <= 0 || number == runner || number == ::getpid()) continue;
    if (!HoldsOpen(static_cast<pid_t>(number), folder)) continue;
    HeldProcess held(static_cast<pid_t>(number), qra::test::PidfdOpen(static_cast<pid_t>(number)));
    const std::optional<bool> stillHolds =
        held.ReadWhileRunning([&folder](pid_t heldNumber) { return HoldsOpen(heldNumber, folder); });
    if (stillHolds && *stillHolds) {
      found = std::move(held);
      break;
    }
  }
  ::closedir(listing);
  return found;
}

// Processes a case holds that are not its children: each still running when
// the case ends is killed (a case that failed may leave them).
class Leftovers {
 public:
  Leftovers() = default;
  Leftovers(const Leftovers&) = delete;
  Leftovers& operator=(const Leftovers&) = delete;
  ~Leftovers() {
    for (const HeldProcess& process : held_) process.Signal(SIGKILL);
  }
  void Add(const HeldProcess& process) { held_.push_back(process.Copy()); }

 private:
  std::vector<HeldProcess> held_;
};

// Another user, where the superuser runs the tests: nobody.
struct OtherUser {
  uid_t uid = 0;
  gid_t gid = 0;
};

std::optional<OtherUser> Nobody() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* entry = ::getpwnam("nobody");
  if (!entry || entry->pw_uid == 0) return std::nullopt;
  return OtherUser{entry->pw_uid, entry->pw_gid};
}

// Options for a child that runs as `user` (with no further groups), its
// output to `output` (the case's own where empty).
Child::Options As(const OtherUser& user, const std::string& output = "/dev/null") {
  Child::Options options;
  options.output = output;
  options.prepare = [user] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(126);
  };
  return options;
}

// The exit code of `argv` run as `user`, or -1 where it did not end within a
// minute.
int RunAs(const OtherUser& user, const std::vector<std::string>& argv) {
  Child child = Child::Start(argv, As(user));
  if (!child.Started()) return -1;
  return ExitCodeWithin(child, 60s).value_or(-1);
}

// What the stand-in wrote down about its folders (runner_stand_in.cpp).
struct Report {
  std::string home;
  std::string state;
  std::string tmp;
  std::string folder;  // the one above the three
  pid_t number = -1;   // the stand-in's
  std::string modes;   // the second line as it stands
};

std::optional<Report> ReadReport(const std::string& path) {
  std::istringstream text(ReadFile(path));
  Report report;
  std::string word;
  if (!(text >> word) || word != "folders" || !(text >> report.home >> report.state >> report.tmp >> report.number)) {
    return std::nullopt;
  }
  text >> std::ws;
  std::getline(text, report.modes);
  report.folder = report.home.substr(0, report.home.rfind('/'));
  return report;
}

// The stop signals the stand-in was given, as written down: "TERM", "TERM
// INT", ...; empty where none.
std::string SignalsGiven(const std::string& report) {
  std::istringstream lines(ReadFile(report + ".signal"));
  std::string given;
  for (std::string name; lines >> name;) given += (given.empty() ? "" : " ") + name;
  return given;
}

// One runner with the stand-in: the runner (or what was started before it,
// see Start), the stand-in's report, and the stand-in held while it was the
// runner's child.
struct TestRun {
  Child runner;
  std::string report;
  Report test;
  HeldProcess process;  // the stand-in; empty where it had ended by then
};

class WithTestFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* temporary = std::getenv("TMPDIR");
    work_ = std::string(temporary && *temporary ? temporary : "/tmp") + "/runner-test.XXXXXX";
    ASSERT_NE(::mkdtemp(work_.data()), nullptr) << std::strerror(errno);
    // Another user's rounds run copies of the programs from here.
    ASSERT_EQ(::chmod(work_.c_str(), 0755), 0);
  }

  void TearDown() override {
    std::string why;
    EXPECT_TRUE(qra::test::RemoveTree(work_, &why)) << why;
  }

  std::string Work(const std::string& name) const { return work_ + "/" + name; }

  // Starts the runner with the stand-in ending as `ending` and writing its
  // report to `report`, in a session of its own as ctest starts a test, and
  // waits for the report. `before` is started in its place with the runner's
  // command after it (the stand-in is then not held); `runner` and `standIn`
  // are the programs.
  ::testing::AssertionResult Start(TestRun& run, const std::string& report, const std::string& ending,
                                   Child::Options options = {}, const std::vector<std::string>& before = {},
                                   const std::string& runner = kRunner, const std::string& standIn = kStandIn) {
    for (const char* suffix : {"", ".go", ".held", ".signal", ".daemon"}) ::unlink((report + suffix).c_str());
    run.report = report;
    options.session = true;
    std::vector<std::string> argv = before;
    argv.insert(argv.end(), {runner, standIn, report, ending});
    run.runner = Child::Start(argv, options);
    if (!run.runner.Started()) return ::testing::AssertionFailure() << "the runner did not start: " << run.runner.Why();
    if (!WaitUntil(30s, [&] { return Exists(report) || !run.runner.Process().Running(); }) || !Exists(report)) {
      const std::optional<int> status = run.runner.Wait(0ms);
      return ::testing::AssertionFailure() << "the test never ran; the runner "
                                           << (status ? "ended with " + DescribeStatus(*status) : "still runs");
    }
    const std::optional<Report> read = ReadReport(report);
    if (!read) return ::testing::AssertionFailure() << "the report says: " << ReadFile(report);
    run.test = *read;
    if (before.empty()) run.process = ChildNumbered(run.runner.Process(), run.test.number);
    return ::testing::AssertionSuccess();
  }

  // Whether the runner ends within `limit` with exit code `code`.
  static ::testing::AssertionResult EndsWith(TestRun& run, int code, std::chrono::milliseconds limit = 60s) {
    const std::optional<int> status = run.runner.Wait(limit);
    if (!status) return ::testing::AssertionFailure() << "the runner is still there " << limit.count() << " ms later";
    if (ExitCodeOf(*status) != code) {
      return ::testing::AssertionFailure() << "the runner ended with " << DescribeStatus(*status) << ", not " << code;
    }
    return ::testing::AssertionSuccess();
  }

  // Waits for the runner's watcher of `run`, and holds it.
  static HeldProcess WatcherOf(const TestRun& run) {
    HeldProcess watcher;
    WaitUntil(10s, [&] {
      watcher = FindWatcher(run.test.folder, run.runner.Number());
      return static_cast<bool>(watcher);
    });
    return watcher;
  }

  // The folders while the test runs: under /tmp in a folder of a name
  // nobody can guess, all `user`'s; the superuser's folder and temporary
  // folder may be passed through, to folders a test opens to another user.
  static void ExpectFolders(const Report& test, uid_t user) {
    const std::string prefix = "/tmp/qra-test.";
    EXPECT_TRUE(test.folder.size() == prefix.size() + 6 && test.folder.rfind(prefix, 0) == 0 &&
                std::all_of(test.folder.begin() + static_cast<long>(prefix.size()), test.folder.end(),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        << test.folder;
    EXPECT_EQ(test.home, test.folder + "/home");
    EXPECT_EQ(test.state, test.folder + "/state");
    EXPECT_EQ(test.tmp, test.folder + "/tmp");
    const std::string owner = std::to_string(user);
    const std::string open = user == 0 ? "711 " : "700 ";
    EXPECT_EQ(test.modes, "modes " + open + owner + " 700 " + owner + " 700 " + owner + " " + open + owner);
  }

  std::string work_;
};

// A limit on open descriptors for the runner, set in its process before it
// runs.
Child::Options WithDescriptorLimit(rlim_t limit) {
  Child::Options options;
  options.prepare = [limit] {
    const rlimit descriptors{limit, limit};
    if (::setrlimit(RLIMIT_NOFILE, &descriptors) != 0) ::_exit(126);
  };
  return options;
}

// Ends normally, with the test's status; two at once get folders apart, and
// the end of one leaves the other's alone.
TEST_F(WithTestFolders, GivesTwoTestsAtOnceFoldersOfTheirOwn) {
  TestRun first;
  ASSERT_TRUE(Start(first, Work("a"), "run"));
  ExpectFolders(first.test, ::geteuid());
  TestRun second;
  ASSERT_TRUE(Start(second, Work("b"), "3"));
  EXPECT_NE(first.test.folder, second.test.folder);
  EXPECT_TRUE(EndsWith(second, 3));
  EXPECT_FALSE(Exists(second.test.folder)) << "still there after the test ended";
  EXPECT_TRUE(Exists(first.test.home)) << "the end of one test took the other's folder";
  first.runner.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(first, 143));
  EXPECT_FALSE(Exists(first.test.folder));
}

// Nobody else may list the folders or put anything in them.
TEST_F(WithTestFolders, LocksAnotherUserOut) {
  const std::optional<OtherUser> nobody = Nobody();
  if (!nobody) GTEST_SKIP() << "only the superuser can act as another user";
  // The other user can do all four where a folder lets them.
  const std::string theirs = Work("theirs");
  ASSERT_EQ(::mkdir(theirs.c_str(), 0700), 0);
  ASSERT_EQ(::chown(theirs.c_str(), nobody->uid, nobody->gid), 0);
  const auto tries = [](const std::string& folder) {
    return std::vector<std::vector<std::string>>{{"ls", folder},
                                                 {"mkdir", folder + "/x"},
                                                 {"ln", "-s", "/etc/shadow", folder + "/y"},
                                                 {"touch", folder + "/z"}};
  };
  for (const std::vector<std::string>& attempt : tries(theirs)) {
    EXPECT_EQ(RunAs(*nobody, attempt), 0) << attempt[0] << " in a folder of the user's own";
  }
  TestRun run;
  ASSERT_TRUE(Start(run, Work("r"), "run"));
  for (const std::string& folder : {run.test.folder, run.test.home, run.test.state, run.test.tmp}) {
    for (const std::vector<std::string>& attempt : tries(folder)) {
      const int code = RunAs(*nobody, attempt);
      EXPECT_TRUE(code > 0 && code != 126) << "nobody could " << attempt[0] << " " << attempt.back() << ": " << code;
    }
  }
  run.runner.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(run, 143));
}

// A stop signal to the runner reaches the test, the runner ends with that
// signal's status once the test has ended, and the folder goes.
TEST_F(WithTestFolders, PassesAStopSignalOnToTheTest) {
  struct Case {
    int signal;
    const char* name;
    int code;
  };
  for (const Case& stop : {Case{SIGTERM, "TERM", 143}, Case{SIGINT, "INT", 130}, Case{SIGHUP, "HUP", 129}}) {
    SCOPED_TRACE(stop.name);
    TestRun run;
    ASSERT_TRUE(Start(run, Work("s"), "run"));
    ASSERT_TRUE(run.process) << "the test was not held";
    run.runner.Signal(stop.signal);
    EXPECT_TRUE(EndsWith(run, stop.code));
    EXPECT_EQ(SignalsGiven(run.report), stop.name);
    EXPECT_FALSE(Exists(run.test.folder));
    EXPECT_FALSE(run.process.Running()) << "the test still runs after the runner ended";
  }
}

// A stop signal that meets the test's own end: the runner ends all the
// same, and the folder goes.
TEST_F(WithTestFolders, EndsWhereAStopSignalMeetsTheTestsEnd) {
  std::minstd_rand random(std::random_device{}());
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE("signal " + std::to_string(signal) + ", round " + std::to_string(round));
      TestRun run;
      ASSERT_TRUE(Start(run, Work("e"), "soon"));
      // Somewhere in the tenth of a second within which the test ends.
      std::this_thread::sleep_for(std::chrono::milliseconds(10 * (random() % 10)));
      run.runner.Signal(signal);
      EXPECT_TRUE(run.runner.Wait(10s)) << "the runner is still there 10 s after the signal";
      EXPECT_FALSE(Exists(run.test.folder));
    }
  }
}

// Killed outright with everything it started, as ctest ends a test that ran
// out of time: the folder goes all the same, a moment later.
TEST_F(WithTestFolders, LeavesNoFolderWhenKilledWithItsTest) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("k"), "run"));
  ProcessTree family(run.runner.Process().Copy());
  family.Kill();
  EXPECT_TRUE(run.runner.Wait(10s));
  EXPECT_TRUE(family.WaitEnded(10s));
  EXPECT_TRUE(WaitUntil(10s, [&] { return !Exists(run.test.folder); })) << "still there 10 s later";
}

// Whether `watcher` uses next to no CPU time over two seconds.
void ExpectIdle(const HeldProcess& watcher, const char* when) {
  const std::optional<long long> before = watcher.ReadWhileRunning(qra::test::CpuTicksOf);
  std::this_thread::sleep_for(2s);  // the time over which the watcher's CPU time is measured
  const std::optional<long long> after = watcher.ReadWhileRunning(qra::test::CpuTicksOf);
  ASSERT_TRUE(before && after) << "the watcher ended " << when;
  EXPECT_LT(*after - *before, ::sysconf(_SC_CLK_TCK) / 5) << "clock ticks of CPU time in 2 s " << when;
}

// The runner alone killed: its watcher stops the test as the runner would
// have (SIGTERM first), and uses no CPU while it waits, for the runner and
// then for the test; the folders stay while the test runs in them, and go
// once it has ended.
TEST_F(WithTestFolders, LeavesTheTestToItsWatcherWhenKilledAlone) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("h"), "hold"));
  const HeldProcess watcher = WatcherOf(run);
  ASSERT_TRUE(watcher) << "no watcher holds " << run.test.folder;
  Leftovers leftovers;
  leftovers.Add(run.process);
  ExpectIdle(watcher, "while the runner runs");
  run.runner.Signal(SIGKILL);
  ASSERT_TRUE(run.runner.Wait(10s));
  EXPECT_TRUE(WaitUntil(20s, [&] { return SignalsGiven(run.report) == "TERM"; }))
      << "the test was given \"" << SignalsGiven(run.report) << "\" once the runner was gone";
  ExpectIdle(watcher, "while the test ends");
  EXPECT_TRUE(WriteFile(run.report + ".go", ""));
  EXPECT_TRUE(WaitUntil(10s, [&] { return Exists(run.report + ".held"); }));
  EXPECT_EQ(ReadFile(run.report + ".held"), "wrote\n") << "the test lost its home once the runner was gone";
  EXPECT_TRUE(WaitUntil(10s, [&] { return !Exists(run.test.folder); })) << "still there 10 s after the test ended";
  EXPECT_TRUE(watcher.WaitEnded(10s)) << "the watcher is still there";
}

// The runner alone killed, with a test that leaves a child and a grandchild
// that ignore SIGTERM and runs on once the test has ended: the watcher ends
// them too, after the grace at the latest, and the folder goes.
TEST_F(WithTestFolders, EndsWhatTheTestStartedWhenKilledAlone) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("f"), "family"));
  ProcessTree family(run.runner.Process().Copy());
  family.Gather(false);
  ASSERT_EQ(family.Members().size(), 4U) << "the runner, the test, its child and its grandchild";
  Leftovers leftovers;
  for (const HeldProcess& member : family.Members()) leftovers.Add(member);
  run.runner.Signal(SIGKILL);
  ASSERT_TRUE(run.runner.Wait(10s));
  EXPECT_TRUE(family.WaitEnded(Supervisor::kGrace + 20s)) << "what the test started runs on";
  EXPECT_EQ(SignalsGiven(run.report), "TERM");
  EXPECT_TRUE(WaitUntil(10s, [&] { return !Exists(run.test.folder); })) << "still there";
}

// A watcher can be stopped like any process: the runner then removes the
// folder alone.
TEST_F(WithTestFolders, RemovesTheFolderWithoutItsWatcher) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("w"), "run"));
  const HeldProcess watcher = WatcherOf(run);
  ASSERT_TRUE(watcher) << "no watcher holds " << run.test.folder;
  watcher.Signal(SIGTERM);
  EXPECT_TRUE(watcher.WaitEnded(10s)) << "the watcher is still there 10 s after a SIGTERM";
  run.runner.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(run, 143));
  EXPECT_FALSE(Exists(run.test.folder));
}

// A test that ignores the stop signal is killed once its grace is over; one
// that ends with 0 on it does not make the runner say 0. Either way the
// signal reached the test.
TEST_F(WithTestFolders, EndsATestThatIgnoresOrSwallowsTheSignal) {
  for (const char* ending : {"ignore", "zero"}) {
    SCOPED_TRACE(ending);
    TestRun run;
    ASSERT_TRUE(Start(run, Work("g"), ending));
    ASSERT_TRUE(run.process) << "the test was not held";
    run.runner.Signal(SIGTERM);
    EXPECT_TRUE(EndsWith(run, 143));
    EXPECT_EQ(SignalsGiven(run.report), "TERM");
    EXPECT_FALSE(run.process.Running()) << "the test still runs";
    EXPECT_FALSE(Exists(run.test.folder));
  }
}

// A process the test leaves behind (a daemon, away from the test twice over)
// ends with the test, before its folder goes: it neither writes on after
// that nor keeps the test's output open.
TEST_F(WithTestFolders, EndsAProcessTheTestLeftBehind) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("d"), "daemon"));
  ASSERT_TRUE(WaitUntil(20s, [&] { return Exists(run.report + ".daemon"); })) << "the test started no daemon";
  const pid_t number = static_cast<pid_t>(std::atol(ReadFile(run.report + ".daemon").c_str()));
  // Once the process between has ended, the daemon is the runner's.
  HeldProcess daemon;
  EXPECT_TRUE(WaitUntil(10s, [&] {
    daemon = ChildNumbered(run.runner.Process(), number);
    return static_cast<bool>(daemon);
  })) << "the daemon did not come to the runner";
  Leftovers leftovers;
  leftovers.Add(daemon);
  EXPECT_TRUE(WriteFile(run.report + ".go", ""));
  EXPECT_TRUE(EndsWith(run, 0));
  EXPECT_FALSE(daemon.Running()) << "the daemon still runs once the runner has ended";
  EXPECT_FALSE(Exists(run.test.folder));
}

// A tree deeper than the descriptors a process may hold goes too.
TEST_F(WithTestFolders, RemovesATreeDeeperThanItsDescriptors) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("t"), "deep", WithDescriptorLimit(1024)));
  EXPECT_TRUE(EndsWith(run, 0));
  EXPECT_FALSE(Exists(run.test.folder));
}

// A removal that leaves something behind is told, and fails a test that
// passed: a file system left mounted in the test's home.
TEST_F(WithTestFolders, FailsAPassedTestWhoseFolderStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may mount a file system";
  TestRun run;
  Child::Options options;
  options.output = Work("runner.log");
  ASSERT_TRUE(Start(run, Work("m"), "mounted", options));
  const std::string mounted = run.test.home + "/m";
  struct Unmount {
    const std::string& folder;
    const std::string& mounted;
    ~Unmount() {
      ::umount2(mounted.c_str(), MNT_DETACH);
      qra::test::RemoveTree(folder);
    }
  } unmount{run.test.folder, mounted};
  const std::optional<int> status = run.runner.Wait(60s);
  ASSERT_TRUE(status) << "the runner is still there a minute later";
  if (ExitCodeOf(*status) == 4) GTEST_SKIP() << ReadFile(Work("runner.log"));
  EXPECT_EQ(ExitCodeOf(*status), 1) << DescribeStatus(*status);
  EXPECT_TRUE(Exists(mounted)) << "the folder went, mount and all";
  EXPECT_NE(ReadFile(Work("runner.log")).find(run.test.folder), std::string::npos)
      << "the runner did not tell what stayed: " << ReadFile(Work("runner.log"));
}

// Fewer descriptors than the watcher used to keep its own above (100): it
// still ends once the runner has removed the folder.
TEST_F(WithTestFolders, WatcherEndsWithTheRunnerUnderFewDescriptors) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("l"), "hold", WithDescriptorLimit(64)));
  const HeldProcess watcher = WatcherOf(run);
  ASSERT_TRUE(watcher) << "no watcher holds " << run.test.folder;
  EXPECT_TRUE(WriteFile(run.report + ".go", ""));
  EXPECT_TRUE(EndsWith(run, 0));
  EXPECT_FALSE(Exists(run.test.folder));
  EXPECT_TRUE(watcher.WaitEnded(10s)) << "the watcher lingers once the runner has ended";
}

// And where the runner alone is killed, it still ends the test and removes
// the folder.
TEST_F(WithTestFolders, WatcherEndsTheTestUnderFewDescriptors) {
  TestRun run;
  ASSERT_TRUE(Start(run, Work("l"), "run", WithDescriptorLimit(64)));
  ASSERT_TRUE(run.process) << "the test was not held";
  Leftovers leftovers;
  leftovers.Add(run.process);
  run.runner.Signal(SIGKILL);
  ASSERT_TRUE(run.runner.Wait(10s));
  EXPECT_TRUE(run.process.WaitEnded(Supervisor::kGrace + 20s)) << "the test runs on without its runner";
  EXPECT_EQ(SignalsGiven(run.report), "TERM");
  EXPECT_TRUE(WaitUntil(10s, [&] { return !Exists(run.test.folder); })) << "still there";
}

// A runner started with SIGCHLD ignored (where the system would collect its
// test at once) still learns how the test ended, and ends with its status.
TEST_F(WithTestFolders, EndsWithTheTestsStatusWithSigchldIgnored) {
  Child::Options options;
  options.prepare = [] { std::signal(SIGCHLD, SIG_IGN); };
  TestRun run;
  ASSERT_TRUE(Start(run, Work("c"), "3", options));
  EXPECT_TRUE(EndsWith(run, 3, 20s));
  EXPECT_FALSE(Exists(run.test.folder));
}

// The process that started the runner ending first (ctest ended by a signal
// of its own) counts as a SIGTERM: the runner passes it on to the test, ends
// with 143 and removes the folder. The runner is started by a shell of this
// case's own, which is then killed; the runner comes to this process
// (PR_SET_CHILD_SUBREAPER), which collects it.
TEST_F(WithTestFolders, TakesTheEndOfItsStarterForASigterm) {
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  HeldProcess runner;
  HeldProcess watcher;
  // The runner and its watcher, this process's children once their parents
  // have gone, are collected here, the runner killed first where it still
  // runs (with its test), however the case ends.
  struct Collect {
    HeldProcess& runner;
    HeldProcess& watcher;
    static std::optional<int> Status(const HeldProcess& process, int flags) {
      siginfo_t info{};
      if (!process || ::waitid(static_cast<idtype_t>(3) /* P_PIDFD */, static_cast<id_t>(process.Descriptor()),
                               &info, WEXITED | flags) != 0 || info.si_pid == 0) {
        return std::nullopt;
      }
      return info.si_code == CLD_EXITED ? (info.si_status & 0xff) << 8 : info.si_status & 0x7f;
    }
    ~Collect() {
      if (runner.Running()) {
        ProcessTree family(runner.Copy());
        family.Kill();
        family.WaitEnded(10s);
      }
      Status(runner, 0);
      Status(watcher, WNOHANG);
      ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
  } collect{runner, watcher};

  TestRun run;
  ASSERT_TRUE(Start(run, Work("p"), "run", {}, {"sh", "-c", "\"$@\"; exit $?", "starter"}));
  std::vector<HeldProcess> started = ChildrenOf(run.runner.Process());
  ASSERT_EQ(started.size(), 1U) << "the starter's child, the runner";
  runner = std::move(started.front());
  const HeldProcess test = ChildNumbered(runner, run.test.number);
  ASSERT_TRUE(test) << "the test was not held";
  watcher = FindWatcher(run.test.folder, runner.Number());
  ASSERT_TRUE(watcher) << "no watcher holds " << run.test.folder;
  Leftovers leftovers;
  leftovers.Add(test);

  run.runner.Signal(SIGKILL);
  ASSERT_TRUE(run.runner.Wait(10s));
  ASSERT_TRUE(runner.WaitEnded(20s)) << "the runner runs on once its starter is gone";
  const std::optional<int> status = Collect::Status(runner, 0);
  ASSERT_TRUE(status) << "the runner did not come to this process: " << std::strerror(errno);
  EXPECT_EQ(ExitCodeOf(*status), 143) << DescribeStatus(*status);
  EXPECT_EQ(SignalsGiven(run.report), "TERM");
  EXPECT_FALSE(test.Running()) << "the test runs on";
  EXPECT_FALSE(Exists(run.test.folder));
  EXPECT_TRUE(watcher.WaitEnded(10s)) << "the watcher is still there";
}

// Without a test to run, the runner says how it is called.
TEST_F(WithTestFolders, SaysHowItIsCalled) {
  Child::Options options;
  options.output = Work("usage");
  Child runner = Child::Start({kRunner}, options);
  ASSERT_TRUE(runner.Started()) << runner.Why();
  EXPECT_EQ(ExitCodeWithin(runner, 20s), 2);
  EXPECT_EQ(ReadFile(Work("usage")), "usage: " + kRunner + " test-program [arguments...]\n");
}

// A stop signal in the runner's first moments, before the test or even its
// folder may be there: the runner ends with the signal's status all the
// same and leaves no folder; 200 times, in a mount namespace of their own
// (early_stop_signals.cpp).
TEST_F(WithTestFolders, EndsOnAStopSignalInItsFirstMoments) {
  std::vector<std::string> argv{"unshare", "--mount"};
  if (::geteuid() != 0) argv.emplace_back("--map-root-user");
  argv.insert(argv.end(), {kEarlyStopSignals, kRunner, "200"});
  Child::Options options;
  options.output = Work("early.log");
  Child rounds = Child::Start(argv, options);
  if (!rounds.Started()) GTEST_SKIP() << "no mount namespace: " << rounds.Why();
  const std::optional<int> code = ExitCodeWithin(rounds, 150s);
  const std::string log = ReadFile(Work("early.log"));
  if (log.rfind("ready\n", 0) != 0) GTEST_SKIP() << "no mount namespace: " << log;
  ASSERT_EQ(code, 0) << log;
  EXPECT_EQ(log, "ready\n");
}

// The runner has removed the folder and ended; another user then makes a
// folder of the same name: the watcher leaves it alone.
TEST_F(WithTestFolders, LeavesAFolderOfTheSameNameMadeAfterwards) {
  const std::optional<OtherUser> nobody = Nobody();
  if (!nobody) GTEST_SKIP() << "only the superuser can act as another user";
  TestRun run;
  ASSERT_TRUE(Start(run, Work("n"), "hold"));
  const HeldProcess watcher = WatcherOf(run);
  ASSERT_TRUE(watcher) << "no watcher holds " << run.test.folder;
  struct GoOn {
    const HeldProcess& watcher;
    ~GoOn() { watcher.Signal(SIGCONT); }
  } goOn{watcher};
  watcher.Signal(SIGSTOP);
  ASSERT_TRUE(WaitUntil(10s, [&] { return watcher.ReadWhileRunning(qra::test::StateOf) == "T"; }));
  EXPECT_TRUE(WriteFile(run.report + ".go", ""));
  EXPECT_TRUE(EndsWith(run, 0));
  EXPECT_FALSE(Exists(run.test.folder));
  ASSERT_EQ(RunAs(*nobody, {"mkdir", run.test.folder}), 0) << "nobody could not make " << run.test.folder;
  watcher.Signal(SIGCONT);
  EXPECT_TRUE(watcher.WaitEnded(10s)) << "the watcher is still there";
  struct stat made {};
  EXPECT_EQ(::lstat(run.test.folder.c_str(), &made), 0) << "the other user's folder was removed";
  EXPECT_EQ(made.st_uid, nobody->uid);
  ::rmdir(run.test.folder.c_str());
}

// Another user who keeps putting entries into a folder the superuser's test
// opened to them, while it goes: the removal closes it and ends, and the
// test passes. Into a folder of that user's own (beyond the superuser's
// closing) the removal either wins or gives up after a while, tells which
// and fails the test.
TEST_F(WithTestFolders, RemovesAFolderAnotherUserFills) {
  const std::optional<OtherUser> nobody = Nobody();
  if (!nobody) GTEST_SKIP() << "only the superuser can act as another user";
  struct Case {
    const char* into;
    int fillers;
  };
  for (const Case& filling : {Case{"a", 4}, Case{"own", 1}}) {
    SCOPED_TRACE(filling.into);
    TestRun run;
    ASSERT_TRUE(Start(run, Work("f"), "shared"));
    const std::string filled = run.test.tmp + "/shared/" + filling.into;
    if (std::string(filling.into) == "own") {
      ASSERT_EQ(RunAs(*nobody, {"mkdir", filled}), 0);
    }
    const std::string said = Work(std::string("filling.") + filling.into);
    std::vector<Child> fillers;
    for (int i = 0; i < filling.fillers; ++i) {
      fillers.push_back(Child::Start({"bash", "-c",
                                      "cd \"$1\" && echo filling || exit 1\n"
                                      "exec 2>/dev/null\n"
                                      "while :; do : >\"f.$RANDOM\"; done",
                                      "fill", filled},
                                     As(*nobody, said)));
      ASSERT_TRUE(fillers.back().Started()) << fillers.back().Why();
    }
    EXPECT_TRUE(WaitUntil(10s, [&] {
      const std::string text = ReadFile(said);
      return std::count(text.begin(), text.end(), '\n') == filling.fillers;
    })) << "the other user filled nothing: "
        << ReadFile(said);
    EXPECT_TRUE(WriteFile(run.report + ".go", ""));
    const std::optional<int> status = run.runner.Wait(90s);
    ASSERT_TRUE(status) << "the runner is still there 90 s later";
    if (std::string(filling.into) == "a") {
      EXPECT_EQ(ExitCodeOf(*status), 0) << DescribeStatus(*status);
      EXPECT_FALSE(Exists(run.test.folder));
    } else {
      struct stat left {};
      const bool filledStays = ::lstat(filled.c_str(), &left) == 0 && S_ISDIR(left.st_mode);
      EXPECT_TRUE((ExitCodeOf(*status) == 0 && !Exists(run.test.folder)) || (ExitCodeOf(*status) == 1 && filledStays))
          << "the runner ended with " << DescribeStatus(*status) << ", and " << filled
          << (filledStays ? " stays" : " is gone");
    }
    for (Child& filler : fillers) filler.KillTree();
    qra::test::RemoveTree(run.test.folder);
  }
}

// A folder the superuser's test opened to another user, who swaps entries
// there with links to something of the superuser's while the test ends
// (swap_links): the removal follows none of them, and the entries another
// user made do not fail the test. `arguments` are swap_links's, with SHARED
// for the folder opened; `unchanged` says whether the superuser's things are
// as they were.
class SwappedLinks : public WithTestFolders {
 protected:
  void Rounds(int rounds, const std::vector<std::string>& arguments, const std::function<bool()>& unchanged) {
    const std::optional<OtherUser> nobody = Nobody();
    if (!nobody) GTEST_SKIP() << "only the superuser can act as another user";
    // Nobody may not reach the build: the other user runs a copy.
    const std::string swapLinks = Work("swap_links");
    ASSERT_TRUE(CopyFile(kSwapLinks, swapLinks, 0755));
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      TestRun run;
      ASSERT_TRUE(Start(run, Work("p"), "shared"));
      std::vector<std::string> argv{swapLinks};
      for (const std::string& argument : arguments) {
        argv.push_back(argument.rfind("SHARED", 0) == 0 ? run.test.tmp + "/shared" + argument.substr(6) : argument);
      }
      const std::string planted = Work("planted." + std::to_string(round));
      Child planter = Child::Start(argv, As(*nobody, planted));
      ASSERT_TRUE(planter.Started()) << planter.Why();
      ASSERT_TRUE(WaitUntil(10s, [&] { return ReadFile(planted).rfind("swapping", 0) == 0; }))
          << "the other user planted nothing: " << ReadFile(planted);
      EXPECT_TRUE(WriteFile(run.report + ".go", ""));
      EXPECT_TRUE(EndsWith(run, 0));
      planter.KillTree();
      EXPECT_FALSE(Exists(run.test.folder));
      ASSERT_TRUE(unchanged());
      if (HasFailure()) return;
    }
  }
};

// Files of the other user's swapped with links to a file of the
// superuser's: the file keeps its mode and content.
TEST_F(SwappedLinks, FollowsNoLinkToAFile) {
  const std::string secret = Work("secret");
  EXPECT_TRUE(WriteFile(secret, "secret\n", 0600));
  const auto unchanged = [&] {
    struct stat entry {};
    return ::stat(secret.c_str(), &entry) == 0 && (entry.st_mode & 07777) == 0600 && entry.st_uid == 0 &&
           ReadFile(secret) == "secret\n";
  };
  Rounds(20, {secret, "SHARED", "SHARED/a", "SHARED/a/b"}, unchanged);
}

// Every entry beneath `folder`, with its mode, owner and size, and a file's
// content, in order.
std::string Listing(const std::string& folder, const std::string& under = ".") {
  std::vector<std::string> names;
  if (DIR* listing = ::opendir((folder + "/" + under).c_str())) {
    while (const dirent* entry = ::readdir(listing)) {
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
  }
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) {
    const std::string path = under + "/" + name;
    struct stat entry {};
    ::lstat((folder + "/" + path).c_str(), &entry);
    text += path + " " + std::to_string(entry.st_mode) + " " + std::to_string(entry.st_uid) + " " +
            std::to_string(entry.st_gid) + " " + std::to_string(entry.st_size) + "\n";
    if (S_ISDIR(entry.st_mode)) {
      text += Listing(folder, path);
    } else {
      text += ReadFile(folder + "/" + path);
    }
  }
  return text;
}

// Folders of the other user's own (a file in each) swapped with links to a
// folder of the superuser's: a removal that followed one would empty that
// folder, or change its mode.
TEST_F(SwappedLinks, FollowsNoLinkToAFolder) {
  const std::string kept = Work("kept");
  ASSERT_EQ(::mkdir(kept.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((kept + "/inner").c_str(), 0700), 0);
  EXPECT_TRUE(WriteFile(kept + "/secret", "secret\n", 0600));
  EXPECT_TRUE(WriteFile(kept + "/open", "open\n"));
  EXPECT_TRUE(WriteFile(kept + "/inner/file", "deep\n"));
  struct stat top {};
  ASSERT_EQ(::stat(kept.c_str(), &top), 0);
  const std::string before = Listing(kept);
  const auto unchanged = [&] {
    struct stat now {};
    const std::string after = Listing(kept);
    EXPECT_EQ(after, before) << "the superuser's folder changed";
    return ::stat(kept.c_str(), &now) == 0 && now.st_mode == top.st_mode && after == before;
  };
  Rounds(30, {"--folders", kept, "SHARED", "SHARED/a", "SHARED/a/b"}, unchanged);
}

// An ordinary user's test: the folders are that user's and closed, and a
// folder the test left without permissions goes too. The user runs copies
// of the programs, as the build may lie where only its owner may look.
TEST_F(WithTestFolders, GivesAnOrdinaryUserFoldersOfItsOwn) {
  const std::optional<OtherUser> nobody = Nobody();
  if (!nobody) GTEST_SKIP() << "only the superuser can act as another user";
  const std::string runner = Work("with_test_folders");
  const std::string standIn = Work("runner_stand_in");
  ASSERT_TRUE(CopyFile(kRunner, runner, 0755));
  ASSERT_TRUE(CopyFile(kStandIn, standIn, 0755));
  const std::string theirs = Work("u");
  ASSERT_EQ(::mkdir(theirs.c_str(), 0700), 0);
  ASSERT_EQ(::chown(theirs.c_str(), nobody->uid, nobody->gid), 0);
  if (RunAs(*nobody, {"test", "-x", runner}) != 0) GTEST_SKIP() << "nobody cannot reach " << work_;
  TestRun run;
  ASSERT_TRUE(Start(run, theirs + "/r", "0", As(*nobody, ""), {}, runner, standIn));
  ExpectFolders(run.test, nobody->uid);
  EXPECT_TRUE(EndsWith(run, 0));
  EXPECT_FALSE(Exists(run.test.folder));
}

// Under ctest itself: a test that runs out of time, a Ctrl+C on ctest, and a
// test that leaves a process behind, which holds the test's output that
// ctest reads to its end.
class UnderCtest : public WithTestFolders {
 protected:
  void SetUp() override {
    WithTestFolders::SetUp();
    ASSERT_EQ(::mkdir(Work("ctest").c_str(), 0700), 0);
    const auto test = [&](const char* name, const char* ending, int seconds) {
      return std::string("add_test(") + name + " \"" + kRunner + "\" \"" + kStandIn + "\" \"" + Work("c") + "\" " +
             ending + ")\nset_tests_properties(" + name + " PROPERTIES TIMEOUT " + std::to_string(seconds) + ")\n";
    };
    EXPECT_TRUE(WriteFile(Work("ctest/CTestTestfile.cmake"),
                          test("slow", "run", 5) + test("long", "run", 100) + test("daemon", "daemon", 100)));
  }

  // Starts ctest on the test `name`, in a session of its own, and waits for
  // the test's report (and, with `also`, for the file REPORT`also`).
  ::testing::AssertionResult StartCtest(Child& ctest, const std::string& name, Report& test,
                                        const std::string& also = "") {
    for (const char* suffix : {"", ".go", ".signal", ".daemon"}) ::unlink((Work("c") + suffix).c_str());
    Child::Options options;
    options.session = true;
    options.output = Work("ctest.log");
    const std::string folder = Work("ctest");
    options.prepare = [folder] {
      if (::chdir(folder.c_str()) != 0) ::_exit(126);
    };
    ctest = Child::Start({kCtest, "-R", "^" + name + "$"}, options);
    if (!ctest.Started()) return ::testing::AssertionFailure() << "ctest did not start: " << ctest.Why();
    const std::string awaited = Work("c") + also;
    if (!WaitUntil(30s, [&] { return Exists(awaited) || !ctest.Process().Running(); }) || !Exists(awaited)) {
      return ::testing::AssertionFailure() << "the test never ran: " << ReadFile(Work("ctest.log"));
    }
    const std::optional<Report> read = ReadReport(Work("c"));
    if (!read) return ::testing::AssertionFailure() << "the report says: " << ReadFile(Work("c"));
    test = *read;
    return ::testing::AssertionSuccess();
  }

  // Every process descended from ctest now, held, and killed by
  // `leftovers` where the case ends before them.
  static ProcessTree HeldFamily(const Child& ctest, Leftovers& leftovers) {
    ProcessTree family(ctest.Process().Copy());
    family.Gather(false);
    for (const HeldProcess& member : family.Members()) leftovers.Add(member);
    return family;
  }

  static bool Holds(const ProcessTree& family, pid_t number) {
    return std::any_of(family.Members().begin(), family.Members().end(),
                       [number](const HeldProcess& member) { return member.Number() == number; });
  }
};

TEST_F(UnderCtest, TheTimeLimit) {
  Child ctest;
  Report test;
  ASSERT_TRUE(StartCtest(ctest, "slow", test));
  Leftovers leftovers;
  const ProcessTree family = HeldFamily(ctest, leftovers);
  ASSERT_TRUE(Holds(family, test.number)) << "the test had ended before it was held";
  EXPECT_TRUE(ctest.Wait(60s));
  EXPECT_NE(ReadFile(Work("ctest.log")).find("Timeout"), std::string::npos)
      << "the test did not run out of time: " << ReadFile(Work("ctest.log"));
  EXPECT_TRUE(WaitUntil(10s, [&] { return !Exists(test.folder); })) << test.folder << " is still there 10 s later";
  EXPECT_TRUE(family.WaitEnded(10s)) << "the test still runs";
}

TEST_F(UnderCtest, CtrlC) {
  Child ctest;
  Report test;
  ASSERT_TRUE(StartCtest(ctest, "long", test));
  Leftovers leftovers;
  const ProcessTree family = HeldFamily(ctest, leftovers);
  ASSERT_TRUE(Holds(family, test.number)) << "the test was not held";
  // The terminal's Ctrl+C reaches ctest's whole process group. ctest, in a
  // session of its own, leads it, and is not collected yet: the group's
  // number is its own.
  ::kill(-ctest.Number(), SIGINT);
  EXPECT_TRUE(ctest.Wait(10s)) << "ctest is still there 10 s later";
  EXPECT_TRUE(WaitUntil(10s, [&] { return !Exists(test.folder); })) << test.folder << " is still there 10 s later";
  EXPECT_TRUE(family.WaitEnded(10s)) << "left running";
}

TEST_F(UnderCtest, AProcessLeftBehind) {
  Child ctest;
  Report test;
  ASSERT_TRUE(StartCtest(ctest, "daemon", test, ".daemon"));
  const pid_t daemon = static_cast<pid_t>(std::atol(ReadFile(Work("c.daemon")).c_str()));
  ProcessTree family(ctest.Process().Copy());
  EXPECT_TRUE(WaitUntil(10s, [&] {
    family.Gather(false);
    return Holds(family, daemon);
  })) << "the daemon was not held";
  Leftovers leftovers;
  for (const HeldProcess& member : family.Members()) leftovers.Add(member);
  EXPECT_TRUE(WriteFile(Work("c.go"), ""));
  EXPECT_TRUE(ctest.Wait(60s)) << "ctest still waits for the test a minute later";
  EXPECT_NE(ReadFile(Work("ctest.log")).find("Passed"), std::string::npos)
      << "the test did not pass: " << ReadFile(Work("ctest.log"));
  EXPECT_TRUE(family.WaitEnded(10s)) << "the daemon still runs";
}

// Every test of the build runs through the runner, so that none runs
// without folders of its own. A test program that was not built yet stands
// for its cases with one placeholder (NAME_NOT_BUILT) that only fails.
TEST_F(WithTestFolders, RunsEveryTestOfTheBuild) {
  // ctest writes a log where it runs: it runs in a folder of the case's own
  // that takes in the build's tests, so that the log of a ctest that runs
  // the build's tests meanwhile is left alone.
  const std::string listing = Work("listing");
  ASSERT_EQ(::mkdir(listing.c_str(), 0700), 0);
  EXPECT_TRUE(WriteFile(listing + "/CTestTestfile.cmake", "subdirs(\"" + kBuild + "\")\n"));
  Child::Options options;
  options.output = Work("ctest.log");
  options.prepare = [listing] {
    if (::chdir(listing.c_str()) != 0) ::_exit(126);
  };
  Child ctest = Child::Start({kCtest, "-N", "-V"}, options);
  ASSERT_TRUE(ctest.Started()) << ctest.Why();
  const std::optional<int> code = ExitCodeWithin(ctest, 60s);
  const std::string text = ReadFile(Work("ctest.log"));
  ASSERT_EQ(code, 0) << text;
  // "12: Test command: /build/tests/tooling/with_test_folders /build/..."
  // comes before "  Test #12: Name".
  std::istringstream lines(text);
  std::string program;
  int tests = 0;
  std::vector<std::string> outside;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    std::string second;
    words >> first >> second;
    std::string third;
    words >> third;
    if (second == "Test" && third == "command:" && std::isdigit(static_cast<unsigned char>(first[0]))) {
      program.clear();
      words >> program;
    } else if (first == "Test" && second.size() > 2 && second[0] == '#' && second.back() == ':') {
      ++tests;
      const std::string& name = third;
      const std::string placeholder = "_NOT_BUILT";
      const std::string runner = "/with_test_folders";
      const auto endsWith = [](const std::string& whole, const std::string& end) {
        return whole.size() > end.size() && whole.compare(whole.size() - end.size(), end.size(), end) == 0;
      };
      if (!endsWith(program, runner) && !endsWith(name, placeholder)) outside.push_back(name);
      program.clear();
    }
  }
  EXPECT_GT(tests, 0) << "ctest lists no tests in " << kBuild;
  EXPECT_TRUE(outside.empty()) << "these run without folders of their own: " << ::testing::PrintToString(outside);
}

}  // namespace
