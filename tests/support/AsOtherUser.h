#pragma once
// A piece of a test run as an unprivileged user, in a child process of its
// own: for what the superuser running the tests would get past, such as a
// file of another user or a folder without write permission.
//
//   if (const std::string why = qra::test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
//   const qra::test::ChildAnswer answer = qra::test::RunAs(*qra::test::Nobody(), 1, [] { return std::string("done"); });
//   EXPECT_TRUE(answer.finished);
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qra::test {

struct OtherUser {
  uid_t uid = 0;
  gid_t gid = 0;
  std::string name;
  std::vector<gid_t> groups;  // further groups the user is a member of
};

// The user `nobody`, when the tests can become it: only the superuser can.
inline std::optional<OtherUser> Nobody() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* entry = ::getpwnam("nobody");
  if (!entry || entry->pw_uid == 0) return std::nullopt;
  return OtherUser{entry->pw_uid, entry->pw_gid, entry->pw_name, {}};
}

// Makes the calling process `user` for good: only for a child process the
// test forked itself.
inline bool Become(const OtherUser& user) {
  return ::setgroups(user.groups.size(), user.groups.data()) == 0 && ::setgid(user.gid) == 0 &&
         ::setuid(user.uid) == 0;
}

struct ChildAnswer {
  bool finished = false;  // false: the child was ended, by the time limit or otherwise
  std::string text;       // what `work` returned
};

// The temporary folder (TMPDIR) of the children that StartAs starts; empty
// where they keep the test's own. The test's own is its runner's: other
// users may pass through it to a folder a test opens to them, but may not
// put anything in it. A test whose children make temporary files (a
// QTemporaryDir, the copy a save keeps of a file it writes in place) sets
// this for as long as a folder it made for them lives
// (TemporaryFolderOfChildren in FoldersForOthers.h).
inline std::string& ChildrensTemporaryFolder() {
  static std::string folder;
  return folder;
}

// A child process started by StartAs, not yet waited for.
struct Child {
  pid_t pid = -1;
  int answer = -1;  // the read end of the pipe that brings back what `work` returned
};

// Starts `work` as `user` in a child process, with ChildrensTemporaryFolder
// (where set) as its TMPDIR. The child is ended when `work` takes longer
// than `seconds`, so a call that blocks fails the test instead of holding it
// up. The child only runs `work` and ends: it leaves this process's files
// and objects alone.
inline Child StartAs(const OtherUser& user, unsigned seconds, const std::function<std::string()>& work) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    return {};
  }
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (!Become(user)) ::_exit(120);
    if (const std::string& tmp = ChildrensTemporaryFolder(); !tmp.empty()) ::setenv("TMPDIR", tmp.c_str(), 1);
    std::signal(SIGALRM, SIG_DFL);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    ::sigprocmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    ::alarm(seconds);
    const std::string text = work();
    ::alarm(0);
    const bool sent = ::write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(sent ? 0 : 121);
  }
  ::close(pipeEnds[1]);
  return {child, pipeEnds[0]};
}

// Waits for the child `child` to end and gives back what its work returned.
inline ChildAnswer Wait(const Child& child) {
  if (child.pid < 0) return {};
  ChildAnswer answer;
  char buffer[512];
  for (ssize_t got; (got = ::read(child.answer, buffer, sizeof buffer)) != 0;) {
    if (got > 0) answer.text.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR) break;
  }
  ::close(child.answer);
  int status = 0;
  pid_t waited;
  while ((waited = ::waitpid(child.pid, &status, 0)) < 0 && errno == EINTR) {
  }
  answer.finished = waited == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return answer;
}

// Runs `work` as `user` in a child process (StartAs) and gives back what it
// returns.
inline ChildAnswer RunAs(const OtherUser& user, unsigned seconds, const std::function<std::string()>& work) {
  return Wait(StartAs(user, seconds, work));
}

// Why the tests cannot try things as other users: empty where they can.
// Only the superuser can become another user (nobody), and the files of a
// test lie in the temporary folder, which the other users must be able to
// reach (pass through; a folder they write into the test makes itself).
inline std::string WhyOthersCannotTakePart() {
  if (!Nobody()) return "becoming another user needs the superuser and the user nobody";
  const char* tmp = std::getenv("TMPDIR");
  for (std::string folder = tmp && tmp[0] == '/' ? tmp : "/tmp";;) {
    struct stat entry {};
    if (::stat(folder.c_str(), &entry) != 0 || !(entry.st_mode & S_IXOTH)) {
      return "other users may not reach the temporary folder (" + folder + " is closed to them)";
    }
    if (folder == "/") break;
    const size_t slash = folder.find_last_of('/');
    folder = slash == 0 ? "/" : folder.substr(0, slash);
  }
  return {};
}

}  // namespace qra::test
