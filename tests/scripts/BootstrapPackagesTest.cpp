// scripts/bootstrap.sh waits for another package manager within one deadline
// for the whole installation: apt is never asked to wait for dpkg's lock
// longer than what is left of it, and where the lock is still held then,
// bootstrap ends, failing, with a word of its own on what to do. Where the
// lock comes free in time, it goes on; where apt fails otherwise, it does
// not wait at all.
//
// apt-get, dpkg-query, sudo, cmake and make are stand-ins
// (tests/scripts/stand_ins): dpkg-query finds no package installed; apt-get
// fails at once while the package lists' lock is held and waits for dpkg's
// lock up to its DPkg::Lock::Timeout, saying what apt 2.6 says.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Processes.h"
#include "ScriptTestSupport.h"

namespace {

using namespace std::chrono_literals;
using qra::test::Child;
using qra::test::ReadText;

// One call of apt-get as the stand-in logged it.
struct AptCall {
  std::string command;
  long long at = 0;    // ms since the epoch
  long long wait = 0;  // s it was allowed to wait for dpkg's lock
};

class BootstrapPackages : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = qra::test::MakeFolder("bootstrap");
    ASSERT_FALSE(work_.empty());
    tree_ = qra::test::CopyTheScripts(work_);
    state_ = work_ + "/state";
    std::filesystem::create_directory(state_);
  }

  // bootstrap.sh build with every package missing, the locks as the files
  // in `state_` say.
  void Start(std::vector<std::pair<std::string, std::string>> environment = {}) {
    environment.insert(
        environment.end(),
        {{"QRA_STAND_IN_LOG", work_ + "/log"}, {"QRA_STAND_IN_STATE", state_}, {"QRA_STAND_IN_PACKAGES", "missing"}});
    bootstrap_ = qra::test::StartBootstrap(tree_, "build", environment, Out());
    ASSERT_TRUE(bootstrap_.Started()) << bootstrap_.Why();
  }
  // Waits up to `limit` for bootstrap to end; its exit code (-1 where it
  // did not end, and was ended by force).
  int End(std::chrono::milliseconds limit) {
    const std::optional<int> status = bootstrap_.Wait(limit);
    if (!status) {
      ADD_FAILURE() << "bootstrap still runs " << limit.count() << " ms later: " << ReadText(Out());
      bootstrap_.KillTree();
      return -1;
    }
    return qra::test::ExitCodeOf(*status);
  }
  void Hold(const std::string& lock) { qra::test::WriteFile(state_ + "/" + lock, ""); }
  std::string Out() const { return work_ + "/out"; }
  std::string Log() const { return ReadText(work_ + "/log"); }
  std::vector<AptCall> AptCalls() const {
    std::vector<AptCall> calls;
    for (const std::string& line : qra::test::Lines(Log())) {
      std::istringstream words(line);
      std::string apt, at, wait;
      AptCall call;
      if (words >> apt >> call.command >> at >> call.at >> wait >> call.wait && apt == "apt-get") calls.push_back(call);
    }
    return calls;
  }

  std::string work_, tree_, state_;
  Child bootstrap_;
};

// The lock held for good: first the package lists' lock (for one try), then
// dpkg's lock, with 12 s to wait in all.
TEST_F(BootstrapPackages, GivesUpAtItsDeadlineAndSaysWhatToDo) {
  const long long waitS = 12;
  Hold("lists-held-once");
  Hold("dpkg-held");
  const auto started = std::chrono::steady_clock::now();
  Start({{"QRA_PACKAGE_LOCK_WAIT", std::to_string(waitS)}});
  EXPECT_NE(End(std::chrono::seconds(waitS + 5)), 0);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  const std::regex said(
      "Another package manager still holds the package lock after 12 s: wait for it to finish .*, "
      "then run 'bash scripts/bootstrap.sh build' again\\.");
  bool found = false;
  for (const std::string& line : qra::test::Lines(ReadText(Out()))) found = found || std::regex_match(line, said);
  EXPECT_TRUE(found) << "no word of bootstrap's own on the held lock: " << ReadText(Out());
  EXPECT_FALSE(qra::test::HasLine(Log(), "configure ")) << "bootstrap went on to build: " << Log();
  // What apt was asked: never to wait past the deadline, which starts once
  // the packages have been looked at (1 s more for bootstrap's whole
  // seconds).
  long long looked = 0;
  for (const std::string& line : qra::test::Lines(Log())) {
    if (line.rfind("dpkg-query at ", 0) == 0) looked = std::stoll(line.substr(14));
  }
  const std::vector<AptCall> calls = AptCalls();
  for (const AptCall& call : calls) {
    EXPECT_LE(call.at - looked + call.wait * 1000, waitS * 1000 + 1000)
        << "apt-get " << call.command << " was asked to wait " << call.wait << " s, " << (call.at - looked) / 1000
        << " s into a wait of " << waitS << " s";
  }
  // The lists' lock made one try fail at once; the next ones waited for dpkg.
  EXPECT_GE(calls.size(), 3u) << Log();
  std::printf("held for good: bootstrap ended after %lld ms\n", static_cast<long long>(took.count()));
}

// The lock comes free while apt waits for it, with the whole 10 minutes to
// wait: apt is asked for (almost) all of them, and bootstrap goes on.
TEST_F(BootstrapPackages, GoesOnWhereTheLockComesFree) {
  Hold("dpkg-held");
  Start();
  ASSERT_TRUE(qra::test::WaitUntil(30s, [&] { return qra::test::HasLine(Log(), "apt-get install at "); }))
      << "apt-get install was never run: " << ReadText(Out());
  for (const AptCall& call : AptCalls()) {
    if (call.command != "install") continue;
    EXPECT_LE(call.wait, 600);
    EXPECT_GE(call.wait, 590);
  }
  std::filesystem::remove(state_ + "/dpkg-held");
  EXPECT_EQ(End(30s), 0) << ReadText(Out());
  EXPECT_TRUE(qra::test::HasLine(Log(), "build build")) << "bootstrap did not go on to build: " << Log();
  EXPECT_EQ(ReadText(Out()).find("still holds"), std::string::npos) << ReadText(Out());
}

// Another failure of apt than a lock: no wait at all.
TEST_F(BootstrapPackages, DoesNotWaitWhereAptFailsOtherwise) {
  Hold("broken");
  Start();
  EXPECT_NE(End(10s), 0);
  EXPECT_EQ(AptCalls().size(), 1u) << "apt-get was run again: " << Log();
  EXPECT_EQ(ReadText(Out()).find("waiting"), std::string::npos) << ReadText(Out());
  EXPECT_EQ(ReadText(Out()).find("still holds"), std::string::npos) << ReadText(Out());
  EXPECT_FALSE(qra::test::HasLine(Log(), "configure ")) << "bootstrap went on to build: " << Log();
}

}  // namespace
