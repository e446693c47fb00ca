// on_x_display, the runner of a window test on an X server of its own: a
// stop signal reaches the test program, and the runner ends after the
// program and the server; only the test program may use the server, which
// takes no TCP connection and asks for a key of each run's own; a program
// run --without-web-browser finds none. Every process here is a Child; the
// runner's own children (the server and the program) are held only through
// ChildrenOf, taken while the runner runs.
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "CaseFiles.h"
#include "Processes.h"
#include "RemoveTree.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using qra::test::Child;
using qra::test::HeldProcess;
using qra::test::ReadFile;

const std::string kRunner = QRA_ON_X_DISPLAY;
const std::string kConnects = QRA_X_CONNECTS;

// How long the runner may take to have its server and the program running,
// and to end after a stop signal, on a busy machine.
constexpr std::chrono::milliseconds kStartLimit = 60s;
constexpr std::chrono::milliseconds kEndLimit = 30s;

// A folder of the test's own in its TMPDIR, removed at the end.
class Folder {
 public:
  Folder() : path_(qra::test::MakeFolder("on-x-display")) {}
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    std::string why;
    if (!path_.empty() && !qra::test::RemoveTree(path_, &why)) ADD_FAILURE() << why;
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A named pipe the programs run on the display write their lines to. It is
// held open for writing here as well, so that it never reads as ended
// between one writer and the next.
class Messages {
 public:
  explicit Messages(const Folder& folder) : path_(folder.Path() + "/messages") {
    if (!folder.Path().empty() && ::mkfifo(path_.c_str(), 0600) == 0) {
      fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
  }
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;
  ~Messages() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Open() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

  // The next line, waiting up to `limit` for it, and only for as long as
  // `writer` runs where one is given; nothing where none came.
  std::optional<std::string> Next(std::chrono::milliseconds limit, const HeldProcess* writer = nullptr) {
    const auto end = std::chrono::steady_clock::now() + limit;
    bool lastLook = false;
    for (;;) {
      if (const size_t newline = buffer_.find('\n'); newline != std::string::npos) {
        std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        return line;
      }
      char bytes[512];
      const ssize_t got = ::read(fd_, bytes, sizeof bytes);
      if (got > 0) {
        buffer_.append(bytes, static_cast<size_t>(got));
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      if (lastLook) return std::nullopt;
      if (writer && !writer->Running()) {
        lastLook = true;  // what it wrote before it ended is there to read
        continue;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd watched[2] = {{fd_, POLLIN, 0}, {writer ? writer->Descriptor() : -1, POLLIN, 0}};
      ::poll(watched, 2, static_cast<int>(left.count()));
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
  std::string buffer_;
};

// on_x_display and what it started, as the test holds them. Whatever still
// runs at the end is killed: the runner with all descended from it, and
// those of its children that outlived it.
struct DisplayRun {
  Child runner;
  std::vector<HeldProcess> children;  // its server and its program, taken while it ran
  std::vector<std::string> commands;  // their command lines then, up to the first line break
  std::string display;                // ":N", as the program was given it
  std::vector<std::string> said;      // the program's lines before it said it runs

  DisplayRun() = default;
  DisplayRun(DisplayRun&&) = default;
  DisplayRun& operator=(DisplayRun&&) = delete;
  ~DisplayRun() {
    runner.KillTree();
    for (const HeldProcess& child : children) {
      if (child.Running()) child.Signal(SIGKILL);
    }
  }
};

std::optional<int> ExitCode(const std::optional<int>& status) {
  if (!status) return std::nullopt;
  return qra::test::ExitCodeOf(*status);
}

// A case's name in a table of cases: its row's.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

class OnXDisplay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty()) << "no folder for the test: " << std::strerror(errno);
    ASSERT_TRUE(messages_.Open()) << messages_.Path() << ": " << std::strerror(errno);
  }

  const std::string& Path() const { return folder_.Path(); }
  std::string RunnerLog() const { return ReadFile(folder_.Path() + "/runner.log"); }

  // Starts on_x_display with `arguments` (its options, the program and the
  // program's arguments), its output going to runner.log.
  Child StartRunner(const std::vector<std::string>& arguments, Child::Options options = {}) {
    std::vector<std::string> argv{kRunner};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    options.output = folder_.Path() + "/runner.log";
    Child runner = Child::Start(argv, options);
    EXPECT_TRUE(runner.Started()) << kRunner << ": " << runner.Why();
    return runner;
  }

  // Starts on_x_display with `arguments`, where the program says "running
  // on <display>" in the messages once it runs, and waits for that: then
  // the runner's children are taken. `display` stays empty where the
  // program never said it (the test has failed).
  DisplayRun Start(const std::vector<std::string>& arguments, const Child::Options& options = {}) {
    DisplayRun run;
    run.runner = StartRunner(arguments, options);
    if (!run.runner.Started()) return run;
    while (const std::optional<std::string> line = messages_.Next(kStartLimit, &run.runner.Process())) {
      if (line->rfind("running on ", 0) == 0) {
        run.display = line->substr(11);
        break;
      }
      run.said.push_back(*line);
    }
    if (run.display.empty()) {
      ADD_FAILURE() << "the program never ran on the X server; the runner said: " << RunnerLog();
      return run;
    }
    run.children = qra::test::ChildrenOf(run.runner.Process());
    for (const HeldProcess& child : run.children) {
      const std::string command = child.ReadWhileRunning(qra::test::CommandLineOf).value_or("(ended)");
      run.commands.push_back(command.substr(0, command.find('\n')));
    }
    return run;
  }

  // Sends `signal` to the runner and waits for it to end; its exit code,
  // nothing where it still runs kEndLimit later.
  std::optional<int> StopRunner(DisplayRun& run, int signal) {
    EXPECT_TRUE(run.runner.Signal(signal)) << "the runner was gone before the signal";
    const std::optional<int> code = ExitCode(run.runner.Wait(kEndLimit));
    EXPECT_TRUE(code) << "the runner still runs " << kEndLimit.count() << " ms after signal " << signal
                      << "; it said: " << RunnerLog();
    return code;
  }

  // Once the runner has ended: its server and its program have ended too.
  static void ExpectChildrenEnded(const DisplayRun& run) {
    for (size_t i = 0; i < run.children.size(); ++i) {
      EXPECT_FALSE(run.children[i].Running()) << "the runner ended before its child " << run.commands[i];
    }
  }

  Folder folder_;
  Messages messages_{folder_};
};

struct StopSignal {
  int signal;
  const char* name;
  int code;  // the runner's exit code after it
};

void PrintTo(const StopSignal& stop, std::ostream* out) { *out << stop.name; }

class OnXDisplayStopSignal : public OnXDisplay, public testing::WithParamInterface<StopSignal> {};

// A stand-in for a test program: it says when it runs on the display, and
// when a stop signal reaches it, it takes a second to end, says which
// signal it was and exits with 3. A runner that did not wait for it would
// end first; the runner's own status tells the signal, not the program's.
const char* const kStandIn = R"sh(
messages="$1"
ended() {
  sleep 1
  echo "$1" >"$messages"
  exit 3
}
trap 'ended TERM' TERM
trap 'ended INT' INT
trap 'ended HUP' HUP
echo "running on $DISPLAY" >"$messages"
while :; do sleep 0.1; done
)sh";

TEST_P(OnXDisplayStopSignal, ReachesTheProgramAndTheRunnerEndsAfterItAndTheServer) {
  const StopSignal& stop = GetParam();
  DisplayRun run = Start({"bash", "-c", kStandIn, "stand-in", messages_.Path()});
  ASSERT_FALSE(run.display.empty());
  ASSERT_EQ(run.children.size(), 2u) << "expected the X server and the program under the runner";
  const bool servers[] = {run.commands[0].rfind("Xvfb ", 0) == 0, run.commands[1].rfind("Xvfb ", 0) == 0};
  EXPECT_TRUE(servers[0] != servers[1]) << "expected one X server: " << run.commands[0] << " | " << run.commands[1];

  const std::optional<int> code = StopRunner(run, stop.signal);
  ASSERT_TRUE(code);
  ExpectChildrenEnded(run);
  EXPECT_EQ(*code, stop.code) << RunnerLog();
  EXPECT_EQ(messages_.Next(5s), std::optional<std::string>(stop.name)) << "the program did not end by that signal";
}

// The program ends by itself a moment after it said it runs, and the signal
// is sent at once: it meets the program's end before, at or after it. The
// runner still ends, and its server with it, with the signal's status or
// the program's.
TEST_P(OnXDisplayStopSignal, MeetingTheProgramsOwnEndStillEndsTheRunnerAndTheServer) {
  const StopSignal& stop = GetParam();
  for (const char* pause : {"0", "0.01", "0.03", "0.09"}) {
    SCOPED_TRACE(std::string("the program ends ") + pause + " s after it said it runs");
    DisplayRun run =
        Start({"bash", "-c", R"sh(echo "running on $DISPLAY" >"$1"; sleep "$2")sh", "end", messages_.Path(), pause});
    ASSERT_FALSE(run.display.empty());
    const std::optional<int> code = StopRunner(run, stop.signal);
    ASSERT_TRUE(code);
    ExpectChildrenEnded(run);
    EXPECT_TRUE(*code == stop.code || *code == 0) << "exit code " << *code << "; " << RunnerLog();
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, OnXDisplayStopSignal,
                         testing::Values(StopSignal{SIGTERM, "TERM", 143}, StopSignal{SIGINT, "INT", 130},
                                         StopSignal{SIGHUP, "HUP", 129}),
                         RowName<StopSignal>);

// A test program on the display that has tried the server itself (with an X
// client, x_connects) and runs on.
class OnXDisplayServer : public OnXDisplay {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OnXDisplay::SetUp());
    run_.emplace(Start({"bash", "-c",
                        R"sh(said=$("$1" 2>&1)
                           echo "client ${said//$'\n'/ }" >"$2"
                           echo "authority $XAUTHORITY" >"$2"
                           echo "running on $DISPLAY" >"$2"
                           exec sleep 600)sh",
                        "program", kConnects, messages_.Path()}));
    ASSERT_FALSE(run_->display.empty());
    for (const std::string& line : run_->said) {
      if (line.rfind("client ", 0) == 0) client_ = line.substr(7);
      if (line.rfind("authority ", 0) == 0) authority_ = line.substr(10);
    }
    ASSERT_EQ(client_, "connected") << "the test program could not use its X server";
    ASSERT_FALSE(authority_.empty());
    display_ = run_->display;
    number_ = std::atoi(display_.c_str() + 1);
    ASSERT_EQ(display_, ":" + std::to_string(number_));
  }

  void TearDown() override {
    if (!run_ || run_->display.empty()) return;
    const std::optional<int> code = StopRunner(*run_, SIGTERM);
    if (!code) return;
    ExpectChildrenEnded(*run_);
    EXPECT_EQ(*code, 143);
  }

  // Runs x_connects as `options` say: its exit code and what it said, which
  // tells whether it ran at all.
  std::pair<int, std::string> RunClient(const std::string& program, Child::Options options) {
    options.output = Path() + "/client.log";
    Child client = Child::Start({program}, options);
    EXPECT_TRUE(client.Started()) << client.Why();
    const std::optional<int> code = ExitCode(client.Wait(kEndLimit));
    EXPECT_TRUE(code) << "the client still runs";
    return {code.value_or(-1), ReadFile(options.output)};
  }

  std::optional<DisplayRun> run_;
  std::string client_;
  std::string authority_;  // the authority file the program was given
  std::string display_;    // ":N"
  int number_ = -1;
};

// Nothing listens on the display's TCP port, on either loopback address.
TEST_F(OnXDisplayServer, TakesNoTcpConnection) {
  const auto port = static_cast<uint16_t>(6000 + number_);
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_port = htons(port);
  ASSERT_EQ(::inet_pton(AF_INET, "127.0.0.1", &v4.sin_addr), 1);
  sockaddr_in6 v6{};
  v6.sin6_family = AF_INET6;
  v6.sin6_port = htons(port);
  ASSERT_EQ(::inet_pton(AF_INET6, "::1", &v6.sin6_addr), 1);
  const std::pair<const sockaddr*, socklen_t> addresses[] = {{reinterpret_cast<const sockaddr*>(&v4), sizeof v4},
                                                              {reinterpret_cast<const sockaddr*>(&v6), sizeof v6}};
  for (const auto& [address, size] : addresses) {
    const char* name = address->sa_family == AF_INET ? "127.0.0.1" : "::1";
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 && errno == EAFNOSUPPORT) continue;  // no such network here: nothing to connect to
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const int connected = ::connect(fd, address, size);
    const int error = errno;
    ::close(fd);
    EXPECT_NE(connected, 0) << "the X server took a TCP connection on " << name << " port " << port;
    if (connected != 0) {
      EXPECT_EQ(error, ECONNREFUSED) << name << " port " << port << ": " << std::strerror(error);
    }
  }
}

enum class Client { kWithoutAKey, kWithAnotherKey, kOfAnotherUserToldTheKeysPlace, kOverTcpWithTheKey };

struct RefusedClient {
  Client client;
  const char* name;
};

void PrintTo(const RefusedClient& client, std::ostream* out) { *out << client.name; }

class OnXDisplayRefusedClient : public OnXDisplayServer, public testing::WithParamInterface<RefusedClient> {};

// An X client beside the test program, not run by it: the server refuses it.
TEST_P(OnXDisplayRefusedClient, CannotUseTheServer) {
  std::string program = kConnects;
  Child::Options options;
  options.environment = {{"DISPLAY", display_}, {"HOME", Path() + "/home"}};
  ASSERT_EQ(::mkdir((Path() + "/home").c_str(), 0700), 0);
  switch (GetParam().client) {
    case Client::kWithoutAKey:
      options.unset = {"XAUTHORITY"};
      break;
    case Client::kWithAnotherKey: {
      // Another key for the same display, as another program's authority
      // file would hold it.
      unsigned char cookie[16];
      ASSERT_EQ(::getrandom(cookie, sizeof cookie, 0), static_cast<ssize_t>(sizeof cookie));
      std::string hex;
      for (const unsigned char byte : cookie) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 15];
      }
      const std::string other = Path() + "/other-xauthority";
      Child xauth = Child::Start({"xauth", "-q", "-f", other, "add", display_, "MIT-MAGIC-COOKIE-1", hex});
      ASSERT_TRUE(xauth.Started()) << xauth.Why();
      ASSERT_EQ(ExitCode(xauth.Wait(kEndLimit)), std::optional<int>(0));
      options.environment.emplace_back("XAUTHORITY", other);
      break;
    }
    case Client::kOfAnotherUserToldTheKeysPlace: {
      // Another user, even one told where the test program's key lies, with
      // the client copied where that user may run it.
      if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can run a client as another user";
      const passwd* nobody = ::getpwnam("nobody");
      if (!nobody || nobody->pw_uid == 0) GTEST_SKIP() << "there is no user nobody";
      const uid_t uid = nobody->pw_uid;
      const gid_t gid = nobody->pw_gid;
      const std::string shared = Path() + "/shared";
      ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
      ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
      ASSERT_EQ(::chmod(Path().c_str(), 0711), 0);
      program = shared + "/x_connects";
      {
        std::ofstream copy(program, std::ios::binary);
        copy << ReadFile(kConnects);
        ASSERT_TRUE(copy.good());
      }
      ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
      options.environment = {{"DISPLAY", display_}, {"HOME", "/nonexistent"}, {"XAUTHORITY", authority_}};
      options.prepare = [uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
      };
      break;
    }
    case Client::kOverTcpWithTheKey:
      options.environment = {{"DISPLAY", "127.0.0.1" + display_}, {"XAUTHORITY", authority_}};
      break;
  }
  const auto [code, said] = RunClient(program, options);
  if (code == 0) {
    ADD_FAILURE() << "the client could use the test's X server: " << said;
  } else {
    EXPECT_NE(said.find("refused (xcb error"), std::string::npos)
        << "the client did not run: exit " << code << ", " << said;
  }
}

INSTANTIATE_TEST_SUITE_P(Clients, OnXDisplayRefusedClient,
                         testing::Values(RefusedClient{Client::kWithoutAKey, "WithoutAKey"},
                                         RefusedClient{Client::kWithAnotherKey, "WithAnotherKey"},
                                         RefusedClient{Client::kOfAnotherUserToldTheKeysPlace,
                                                       "OfAnotherUserToldTheKeysPlace"},
                                         RefusedClient{Client::kOverTcpWithTheKey, "OverTcpWithTheKey"}),
                         RowName<RefusedClient>);

// Two runs at once: the authority file each program is given holds one
// MIT-MAGIC-COOKIE-1 for any address and display, and the two keys differ.
TEST_F(OnXDisplay, GivesEveryRunAKeyOfItsOwn) {
  Child runs[2];
  for (int i = 0; i < 2; ++i) {
    const std::string copy = Path() + "/key" + std::to_string(i);
    runs[i] = StartRunner({"/bin/sh", "-c", R"sh(cat "$XAUTHORITY" >"$1")sh", "key", copy});
    ASSERT_TRUE(runs[i].Started());
  }
  std::string cookies[2];
  const auto end = std::chrono::steady_clock::now() + kStartLimit;
  for (int i = 0; i < 2; ++i) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    ASSERT_EQ(ExitCode(runs[i].Wait(std::max(left, 0ms))), std::optional<int>(0)) << RunnerLog();
    const std::string file = ReadFile(Path() + "/key" + std::to_string(i));
    // Family 0xffff (any address), an empty address, an empty display
    // number, the name (18 bytes) and the key (16 bytes), each field after
    // its length as two bytes, high byte first.
    const std::string head = "\xff\xff\0\0\0\0\0\x12MIT-MAGIC-COOKIE-1\0\x10"s;
    ASSERT_EQ(file.size(), head.size() + 16);
    ASSERT_EQ(file.substr(0, head.size()), head);
    cookies[i] = file.substr(head.size());
  }
  EXPECT_NE(cookies[0], cookies[1]) << "two runs were given the same key";
}

struct WebBrowser {
  const char* name;
  std::vector<std::string> options;  // the runner's
  bool found;                        // whether the program finds the one offered
};

void PrintTo(const WebBrowser& run, std::ostream* out) { *out << run.name; }

class OnXDisplayWebBrowser : public OnXDisplay, public testing::WithParamInterface<WebBrowser> {};

// The program looks for a web browser where the caller offers one, in its
// PATH and in BROWSER and DEFAULT_BROWSER.
TEST_P(OnXDisplayWebBrowser, IsFoundOnlyWhereOffered) {
  const std::string bin = Path() + "/bin";
  ASSERT_EQ(::mkdir(bin.c_str(), 0700), 0);
  {
    std::ofstream opener(bin + "/xdg-open");
    opener << "#!/bin/sh\nexit 0\n";
  }
  ASSERT_EQ(::chmod((bin + "/xdg-open").c_str(), 0700), 0);
  const char* path = std::getenv("PATH");
  Child::Options options;
  options.environment = {{"PATH", bin + ":" + (path ? path : "/usr/bin:/bin")},
                         {"BROWSER", "xdg-open"},
                         {"DEFAULT_BROWSER", "xdg-open"}};
  std::vector<std::string> arguments = GetParam().options;
  const std::string found = Path() + "/found";
  const std::string look = R"sh(
    opener="$(command -v xdg-open || echo no-xdg-open)"
    echo "BROWSER=${BROWSER-unset} DEFAULT_BROWSER=${DEFAULT_BROWSER-unset} $opener" >"$1")sh";
  arguments.insert(arguments.end(), {"/bin/bash", "-c", look, "look", found});
  Child runner = StartRunner(arguments, options);
  ASSERT_TRUE(runner.Started());
  ASSERT_EQ(ExitCode(runner.Wait(kStartLimit + kEndLimit)), std::optional<int>(0)) << RunnerLog();
  EXPECT_EQ(ReadFile(found), GetParam().found
                                 ? "BROWSER=xdg-open DEFAULT_BROWSER=xdg-open " + bin + "/xdg-open\n"
                                 : "BROWSER=unset DEFAULT_BROWSER=unset no-xdg-open\n");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, OnXDisplayWebBrowser,
    testing::Values(WebBrowser{"Offered", {}, true}, WebBrowser{"WithoutWebBrowser", {"--without-web-browser"}, false}),
    RowName<WebBrowser>);

}  // namespace
