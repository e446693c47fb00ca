#pragma once
// A piece of a test run as an unprivileged user, in a child process of its
// own: for what the superuser running the tests would get past, such as a
// file of another user or a folder without write permission.
//
//   const std::optional<qra::test::OtherUser> nobody = qra::test::Nobody();
//   if (!nobody) GTEST_SKIP() << "needs the superuser and the user nobody";
//   const qra::test::ChildAnswer answer = qra::test::RunAs(*nobody, 1, [] { return std::string("done"); });
//   EXPECT_TRUE(answer.finished);
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

// Runs `work` as `user` in a child process and gives back what it returns.
// The child is ended when `work` takes longer than `seconds`, so a call that
// blocks fails the test instead of holding it up. The child only runs
// `work` and ends: it leaves this process's files and objects alone.
inline ChildAnswer RunAs(const OtherUser& user, unsigned seconds, const std::function<std::string()>& work) {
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
  ChildAnswer answer;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) answer.text.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR) break;
  }
  ::close(pipeEnds[0]);
  int status = 0;
  pid_t waited;
  while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  answer.finished = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return answer;
}

}  // namespace qra::test
