// The stand-in test that the runner's test (WithTestFoldersTest.cpp) runs
// through with_test_folders. It leaves a folder without any permission
// behind in its home and in its temporary folder, as a test may, writes down
// its folders and what they are, then ends as told:
//
//   runner_stand_in REPORT ENDING
//
// - run: runs until a stop signal ends it (exit 143, 130 or 129);
// - a number: ends with that exit code at once;
// - soon: ends with 0 within a tenth of a second;
// - hold: waits for the file REPORT.go, then writes into its home and says
//   in REPORT.held whether it could ("wrote" or "lost"), and ends with 0;
// - shared: opens a folder "shared" in its temporary folder to everyone,
//   sticky, with a folder "a" and "a/b" open to everyone in it (as a test
//   that drops to another user does), and ends with 0 once REPORT.go is
//   there;
// - ignore: runs on whatever stop signal comes;
// - zero: ends with 0 on a stop signal;
// - daemon: leaves a process behind, away from it twice over as a daemon
//   goes, which keeps the test's output open and writes into its home until
//   it is killed; says its number in REPORT.daemon, and ends with 0 once
//   REPORT.go is there;
// - family: runs as `run` does, with a child and a grandchild that ignore
//   SIGTERM and run until they are killed;
// - deep: leaves a tree 1,500 folders deep in its home;
// - mounted: leaves a file system mounted in its home (exit 4 where it may
//   not mount one).
// Every stop signal that reaches it is written down, a line each, in
// REPORT.signal ("TERM", "INT", "HUP"), and does not end it but as told.
//
// REPORT has two lines, written at once (a file that is renamed into place):
//   folders HOME XDG_STATE_HOME TMPDIR NUMBER
//   modes MODE UID MODE UID MODE UID MODE UID
// with the mode (octal) and owner of the folder above HOME, of HOME, of
// XDG_STATE_HOME and of TMPDIR, and NUMBER its own process number.
//
// It judges no process by a number: the daemon it leaves is the only one it
// tells of, by the number it has itself.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::string report;
std::string ending;
// For the handler, which may not build a string: REPORT.signal, and how a
// stop signal ends the stand-in.
char signalFile[4096];
enum class OnStop { kRunOn, kEndBySignal, kEndWithZero };
OnStop onStop = OnStop::kRunOn;

void Stopped(int signal) {
  const char* name = signal == SIGTERM ? "TERM\n" : signal == SIGINT ? "INT\n" : "HUP\n";
  const int file = ::open(signalFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file >= 0) {
    const ssize_t wrote = ::write(file, name, std::strlen(name));
    (void)wrote;
    ::close(file);
  }
  if (onStop == OnStop::kEndBySignal) ::_exit(128 + signal);
  if (onStop == OnStop::kEndWithZero) ::_exit(0);
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "runner_stand_in: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Writes `text` to `path` at once: a file renamed into place.
void WriteAtOnce(const std::string& path, const std::string& text) {
  const std::string part = path + ".part";
  FILE* file = std::fopen(part.c_str(), "we");
  if (!file) Fail(part);
  std::fputs(text.c_str(), file);
  if (std::fclose(file) != 0 || std::rename(part.c_str(), path.c_str()) != 0) Fail(path);
}

bool Exists(const std::string& path) {
  struct stat entry {};
  return ::lstat(path.c_str(), &entry) == 0;
}

void MakeFolder(const std::string& path, mode_t mode) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) Fail(path);
  if (::chmod(path.c_str(), mode) != 0) Fail(path);
}

// A folder with a file in it, left without any permission.
void LeaveLocked(const std::string& path) {
  MakeFolder(path, 0700);
  const int file = ::open((path + "/file").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) Fail(path + "/file");
  ::close(file);
  if (::chmod(path.c_str(), 0) != 0) Fail(path);
}

std::string ModeAndOwner(const std::string& path) {
  struct stat entry {};
  if (::stat(path.c_str(), &entry) != 0) Fail(path);
  char text[64];
  std::snprintf(text, sizeof text, " %o %u", static_cast<unsigned>(entry.st_mode & 07777),
                static_cast<unsigned>(entry.st_uid));
  return text;
}

void WaitForGo() {
  while (!Exists(report + ".go")) std::this_thread::sleep_for(20ms);
}

[[noreturn]] void RunOn() {
  for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s report ending\n", argv[0]);
    return 2;
  }
  report = argv[1];
  ending = argv[2];
  std::snprintf(signalFile, sizeof signalFile, "%s.signal", report.c_str());
  if (ending == "run" || ending == "family") onStop = OnStop::kEndBySignal;
  if (ending == "zero") onStop = OnStop::kEndWithZero;
  struct sigaction stopped {};
  stopped.sa_handler = Stopped;
  sigemptyset(&stopped.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &stopped, nullptr);

  const std::string home = Environment("HOME");
  const std::string state = Environment("XDG_STATE_HOME");
  const std::string tmp = Environment("TMPDIR");
  LeaveLocked(tmp + "/locked");
  MakeFolder(home + "/kept", 0700);
  LeaveLocked(home + "/kept/locked");
  if (ending == "shared") {
    MakeFolder(tmp + "/shared", 01777);
    MakeFolder(tmp + "/shared/a", 0777);
    MakeFolder(tmp + "/shared/a/b", 0777);
    const int file = ::open((tmp + "/shared/a/file").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0 || ::fchmod(file, 0666) != 0) Fail("the shared file");
    ::close(file);
  }

  // The child and the grandchild are there before the report.
  if (ending == "family") {
    int up[2];
    if (::pipe2(up, O_CLOEXEC) != 0) Fail("pipe");
    const pid_t child = ::fork();
    if (child < 0) Fail("fork");
    if (child == 0) {
      std::signal(SIGTERM, SIG_IGN);
      const pid_t grandchild = ::fork();
      if (grandchild < 0) ::_exit(1);
      if (grandchild == 0) {
        const char word = 'u';
        const ssize_t wrote = ::write(up[1], &word, 1);
        (void)wrote;
      }
      ::close(up[1]);
      RunOn();
    }
    ::close(up[1]);
    char word = 0;
    while (::read(up[0], &word, 1) < 0 && errno == EINTR) {
    }
    if (word != 'u') Fail("the grandchild");
    ::close(up[0]);
  }

  const size_t slash = home.rfind('/');
  const std::string folder = slash == std::string::npos ? home : home.substr(0, slash);
  WriteAtOnce(report, "folders " + home + " " + state + " " + tmp + " " + std::to_string(::getpid()) + "\nmodes" +
                          ModeAndOwner(folder) + ModeAndOwner(home) + ModeAndOwner(state) + ModeAndOwner(tmp) +
                          "\n");

  if (ending == "run" || ending == "ignore" || ending == "zero" || ending == "family") RunOn();
  if (ending == "soon") {
    std::random_device seed;
    std::this_thread::sleep_for(std::chrono::milliseconds(10 * (seed() % 10)));
    return 0;
  }
  if (ending == "hold" || ending == "shared") {
    WaitForGo();
    if (ending == "hold") {
      const int file = ::open((home + "/still-here").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      const bool wrote = file >= 0 && ::write(file, "here\n", 5) == 5;
      if (file >= 0) ::close(file);
      WriteAtOnce(report + ".held", wrote ? "wrote\n" : "lost\n");
    }
    return 0;
  }
  if (ending == "daemon") {
    const pid_t between = ::fork();
    if (between < 0) Fail("fork");
    if (between == 0) {
      if (::fork() != 0) ::_exit(0);
      // The daemon: its output is still the test's.
      WriteAtOnce(report + ".daemon", std::to_string(::getpid()) + "\n");
      std::minstd_rand random(static_cast<unsigned>(::getpid()));
      for (;;) {
        ::mkdir(home.c_str(), 0700);
        const int file = ::open((home + "/d." + std::to_string(random() % 100000)).c_str(),
                                O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (file >= 0) ::close(file);
        std::this_thread::sleep_for(10ms);
      }
    }
    while (::waitpid(between, nullptr, 0) < 0 && errno == EINTR) {
    }
    while (!Exists(report + ".daemon")) std::this_thread::sleep_for(10ms);
    WaitForGo();
    return 0;
  }
  if (ending == "deep") {
    if (::chdir(home.c_str()) != 0) Fail(home);
    for (int level = 0; level < 1500; ++level) {
      if (::mkdir("d", 0700) != 0 || ::chdir("d") != 0) Fail("level " + std::to_string(level));
    }
    return 0;
  }
  if (ending == "mounted") {
    const std::string mountPoint = home + "/m";
    MakeFolder(mountPoint, 0700);
    if (::mount("none", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0) {
      const bool refused = errno == EPERM;
      std::fprintf(stderr, "runner_stand_in: mount: %s\n", std::strerror(errno));
      return refused ? 4 : 1;
    }
    return 0;
  }
  char* end = nullptr;
  const long code = std::strtol(ending.c_str(), &end, 10);
  if (ending.empty() || *end != '\0') {
    std::fprintf(stderr, "runner_stand_in: no such ending: %s\n", ending.c_str());
    return 2;
  }
  return static_cast<int>(code);
}
