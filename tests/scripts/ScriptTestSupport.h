#pragma once
// What the tests of the scripts in scripts/ share, beside the files and
// folders of a case's own and its waiting for a sign (CaseFiles.h): the lock of the passes of the tests as an
// ordinary user, and the processes of that pass's account.
//
// Every process a test starts is a qra::test::Child; a process below one is
// reached only through ChildrenOf or ProcessTree of a held one.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CaseFiles.h"
#include "Processes.h"

namespace qra::test {

// The account the ordinary user's pass runs as, and the lock every pass
// takes (scripts/test_as_ordinary_user.sh).
inline constexpr const char* kPassAccount = "qra-tests";
inline constexpr const char* kPassLock = "/run/qra-ordinary-user.lock";

// A file's text with every carriage return taken out (a terminal's output
// has them); empty where there is none.
std::string ReadText(const std::string& path);
// The text's lines.
std::vector<std::string> Lines(const std::string& text);
// Whether a line of the text starts with `start`.
bool HasLine(const std::string& text, const std::string& start);
// The first line that starts with `start`, if any.
std::optional<std::string> LineStarting(const std::string& text, const std::string& start);

// The command lines of the processes of `tree` that still run, for messages.
std::string StillRunning(const ProcessTree& tree);

// Runs a program to its end (up to `limit`, then it is killed) with its
// output in `output` where given; its wait status, nothing where it could
// not be started or ran out of time.
std::optional<int> Run(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                       const Child::Options& options = {});

// The lock of the passes of the tests as an ordinary user, held through a
// descriptor of this process's own (no child gets it).
class PassLock {
 public:
  PassLock();
  PassLock(const PassLock&) = delete;
  PassLock& operator=(const PassLock&) = delete;
  ~PassLock();

  bool Opened() const { return fd_ >= 0; }
  // Takes it where nobody holds it; false where a pass does.
  bool TryTake();
  // Takes it, waiting up to `limit` for a pass that holds it.
  bool Take(std::chrono::milliseconds limit);
  void Release();

 private:
  int fd_ = -1;
};

// bootstrap.sh run from a copy of scripts/ in `folder` (its "tree"), so that
// the build folders it has made are the test's own, with the stand-ins of
// tests/scripts/stand_ins first in PATH (after the folders of a PATH in
// `environment`) and `environment` set (the stand-ins log to
// QRA_STAND_IN_LOG, which must be among it); its output in `output`.
std::string CopyTheScripts(const std::string& folder);
Child StartBootstrap(const std::string& tree, const std::string& mode,
                     std::vector<std::pair<std::string, std::string>> environment, const std::string& output);

// The user and group numbers of an account, nothing where there is none.
std::optional<std::pair<uid_t, gid_t>> AccountOf(const std::string& name);
// The processes that run as `uid` (zombies left out), each as "<number>
// <command line>", for messages and for telling whether any is left.
std::vector<std::string> ProcessesOf(uid_t uid);
// Kills every process of the account, as the account (kill -1), until none
// is left; for a test that ended a pass by force, while it holds the lock.
void KillProcessesOf(uid_t uid, gid_t gid);

}  // namespace qra::test
