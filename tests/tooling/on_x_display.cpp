// Runs a window test program on an X server of its own (Xvfb), without a
// window manager, as some desktops are: there nothing makes a window active
// again when another one closes, and windows become active only when the
// server says so, later. A test run here sees whether the program gives the
// keyboard back itself, as a user without a window manager would.
//
//   build/tests/tooling/on_x_display build/tests/platform/test_platform_dialogs --gtest_filter='BoxesAndDialogs.*'
//
// With --without-web-browser first, the program runs as on a machine where no
// web browser can be started: its PATH holds no program at all (so no
// xdg-open and no browser), and BROWSER and DEFAULT_BROWSER are unset.
//
// Xvfb picks a free display number and tells it on a pipe once it takes
// connections, so several of these run side by side. It takes no TCP
// connections, and only clients that show a random key of this run's own
// (MIT-MAGIC-COOKIE-1, in an authority file in the runner's 0700 folder,
// given to the test program as XAUTHORITY; XAuthority.h), so no other local
// user's program can reach the test's windows. The server is stopped
// once the test program has ended, however it ends. A SIGTERM, SIGINT or
// SIGHUP that reaches this runner (ctest's or timeout's, a Ctrl+C) is passed
// on to the test program at once, and the runner ends once the program and
// the server have ended (Supervisor.h). Exits with the test
// program's status (1 when no server could be started; 143, 130 or 129 after
// a stop signal).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "RemoveTree.h"
#include "Supervisor.h"
#include "XAuthority.h"

namespace {

// Whether `name` is a program in PATH.
bool InPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    if (::access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

void PrintFile(const std::string& path) {
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) std::fwrite(buffer, 1, got, stderr);
    std::fclose(file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  bool withoutWebBrowser = false;
  if (argc > 1 && std::strcmp(argv[1], "--without-web-browser") == 0) {
    withoutWebBrowser = true;
    ++first;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [--without-web-browser] test-program [arguments...]\n", argv[0]);
    return 2;
  }
  if (!InPath("Xvfb")) {
    std::fprintf(stderr, "Xvfb is missing (Debian package xvfb; scripts/bootstrap.sh installs it)\n");
    return 1;
  }
  qra::test::Supervisor supervisor;

  const char* tmpdir = std::getenv("TMPDIR");
  std::string runtime = std::string(tmpdir && tmpdir[0] == '/' ? tmpdir : "/tmp") + "/qra-x.XXXXXX";
  if (!::mkdtemp(runtime.data())) {
    std::perror("on_x_display: mkdtemp");
    return 1;
  }
  const auto finish = [&](int code) {
    qra::test::RemoveTree(runtime);
    return code;
  };

  // The server writes its display number to `number[1]`; this runner keeps
  // only the reading end, so a server that dies first ends the read at once.
  int number[2];
  if (::pipe2(number, O_CLOEXEC) != 0) {
    std::perror("on_x_display: pipe");
    return finish(1);
  }
  const std::string authority = runtime + "/xauthority";
  if (!qra::test::WriteAuthority(authority)) {
    std::perror("on_x_display: X authority file");
    return finish(1);
  }
  const std::string log = runtime + "/xvfb.log";
  const pid_t xvfb = supervisor.Start(
      {"Xvfb", "-displayfd", "3", "-auth", authority, "-screen", "0", "1920x1200x24", "-nolisten", "tcp"},
      [&] {
        if (number[1] == 3 ? ::fcntl(3, F_SETFD, 0) != 0 : ::dup2(number[1], 3) != 3) ::_exit(127);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || ::dup2(out, 1) != 1 || ::dup2(out, 2) != 2) ::_exit(127);
      },
      false);
  ::close(number[1]);
  if (xvfb < 0) {
    std::perror("on_x_display: fork");
    return finish(1);
  }
  std::string display;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (!supervisor.WaitReadable(number[0], left)) break;
    char c = 0;
    const ssize_t got = ::read(number[0], &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || c == '\n') break;
    display += c;
  }
  ::close(number[0]);
  if (supervisor.StopSignal() != 0) {
    supervisor.Stop(xvfb, SIGTERM);
    return finish(supervisor.ExitCode(0));
  }
  if (display.empty() || display.find_first_not_of("0123456789") != std::string::npos) {
    std::fprintf(stderr, "Xvfb did not start:\n");
    supervisor.Stop(xvfb, SIGTERM);
    PrintFile(log);
    return finish(1);
  }

  const pid_t program = supervisor.Start(std::vector<std::string>(argv + first, argv + argc), [&] {
    ::setenv("DISPLAY", (":" + display).c_str(), 1);
    ::setenv("XAUTHORITY", authority.c_str(), 1);
    ::setenv("QRA_TEST_PLATFORM", "xcb", 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Nothing of a desktop the tests may be started from: no session
    // manager, no desktop's own file dialogs, no scaling, and no session bus
    // (not the desktop's, and none started for this display: a bus address
    // that leads nowhere keeps the D-Bus library from launching one).
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/no-session-bus").c_str(), 1);
    for (const char* name : {"WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
      ::unsetenv(name);
    }
    if (withoutWebBrowser) {
      const std::string none = runtime + "/no-programs";
      if (::mkdir(none.c_str(), 0700) != 0) ::_exit(127);
      ::setenv("PATH", none.c_str(), 1);
      ::unsetenv("BROWSER");
      ::unsetenv("DEFAULT_BROWSER");
    }
  });
  if (program < 0) {
    std::perror("on_x_display: fork");
    supervisor.Stop(xvfb, SIGTERM);
    return finish(1);
  }
  const int status = supervisor.WaitFor(program);
  supervisor.Stop(xvfb, SIGTERM);
  return finish(supervisor.ExitCode(status));
}
