// scripts/test_as_ordinary_user.sh keeps the ordinary user's pass away from
// the superuser's terminal and from other users, and ends it together with
// itself. The script runs with a stand-in for the pass
// (QRA_ORDINARY_PASS_TEST_COMMAND), which says itself what it is: its user,
// its session, its controlling terminal and its standard input.
// - In a terminal of its own (script(1)), as from the superuser's shell: the
//   stand-in runs as the pass's own account, in a session of its own
//   without a controlling terminal, reading /dev/null, and its output
//   reaches the terminal; its tries to type into a terminal (TIOCSTI,
//   type_into_terminal) all fail, and once the script has ended the shell in
//   the terminal finds nothing typed; another user (nobody) cannot put
//   anything in the pass's build.
// - A second pass waits until the first has ended, and says so once; a pass
//   that waits ends at once on a SIGTERM, leaving the running pass alone.
// - A Ctrl+C in the terminal, a SIGTERM or a SIGHUP to the script ends it at
//   once with that signal's status, with no process of the account left
//   (not even one that ignores SIGTERM), and the pass's folder gone.
// - Where the pass cannot run (/tmp mounted noexec, no account and none can
//   be made, an account of the pass's name that is not as the script makes
//   it; each made so in a mount namespace of its own), the script says why
//   and fails, without running the pass or signalling the account's
//   processes.
// Only the superuser can run the pass; elsewhere these are skipped, as they
// are where another pass holds the machine's lock when they start.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Processes.h"
#include "ScriptTestSupport.h"

namespace {

using namespace std::chrono_literals;
using qra::test::Child;
using qra::test::HeldProcess;
using qra::test::ProcessTree;
using qra::test::ReadText;

const std::string kScript = QRA_SOURCE_DIR "/scripts/test_as_ordinary_user.sh";

// The stand-in's first line: "pass uid <uid> pid <pid> session <sid> tty
// <tty_nr> stdin <what fd 0 is> in <the pass's folder>", read from its own
// /proc entry. The pass's folder is the stand-in's $1.
const std::string kSayWhatThePassIs =
    "read -r pid _ _ _ _ session tty _ </proc/$$/stat\n"
    "echo \"pass uid $(id -u) pid $pid session $session tty $tty stdin $(readlink /proc/$$/fd/0) in $1\"\n";
// The stand-in's wait for the file "go" in its folder, 30 s at most.
const std::string kWaitForGo =
    "tries=0\n"
    "while [ ! -e \"$1/go\" ] && [ $tries -lt 600 ]; do sleep 0.05; tries=$((tries + 1)); done\n";

// What the stand-in said of itself.
struct PassSaid {
  std::string uid, pid, session, tty, input, area;
};
std::optional<PassSaid> ReadPassLine(const std::string& text) {
  const std::optional<std::string> line = qra::test::LineStarting(text, "pass uid ");
  if (!line) return std::nullopt;
  std::istringstream words(*line);
  PassSaid said;
  std::string pass, uid, pid, session, tty, input, in;
  words >> pass >> uid >> said.uid >> pid >> said.pid >> session >> said.session >> tty >> said.tty >> input >>
      said.input >> in >> said.area;
  if (said.area.empty()) return std::nullopt;
  return said;
}

class OrdinaryUserPass : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser runs the tests as an ordinary user";
    ASSERT_TRUE(lock_.Opened()) << qra::test::kPassLock;
    if (!lock_.TryTake()) GTEST_SKIP() << "another pass of the tests as an ordinary user is running";
    lock_.Release();
    work_ = qra::test::MakeFolder("pass-test");
    ASSERT_FALSE(work_.empty());
  }

  void TearDown() override {
    if (keys_ >= 0) ::close(keys_);
    // A terminal a failed check left running, and what a script ended by
    // force here left.
    if (terminalChild_.Started() && !terminalChild_.Wait(0ms)) {
      terminalChild_.KillTree();
      forced_ = true;
    }
    if (forced_ && lock_.Take(60s)) {
      if (const auto account = qra::test::AccountOf(qra::test::kPassAccount)) {
        qra::test::KillProcessesOf(account->first, account->second);
      }
      lock_.Release();
    }
    for (const std::string& area : areas_) {
      std::error_code ignored;
      std::filesystem::remove_all(area, ignored);
    }
  }

  // The script with `pass` as the pass, its output in `output`.
  Child StartScript(const std::string& pass, const std::string& output) {
    Child::Options options;
    options.environment = {{"QRA_ORDINARY_PASS_TEST_COMMAND", pass}};
    options.output = output;
    options.session = true;
    return Child::Start({"bash", kScript, "1"}, options);
  }

  // The script with `pass` as the pass in a terminal (script(1)) whose
  // output goes to `terminal_`; what is written to `keys_` is typed into
  // the terminal. After the script the shell in the terminal says its exit
  // status and whether anything was typed into the terminal meanwhile
  // (TIOCSTI puts what it types in the terminal's input at once). The
  // shell survives a Ctrl+C to say what followed.
  void StartInTerminal(const std::string& pass) {
    const std::string fifo = work_ + "/keys" + std::to_string(++terminals_);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    keys_ = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(keys_, 0);
    terminal_ = work_ + "/terminal" + std::to_string(terminals_);
    Child::Options options;
    options.environment = {{"QRA_ORDINARY_PASS_TEST_COMMAND", pass}, {"SHELL", "/bin/bash"}};
    options.session = true;
    options.input = fifo;
    options.output = terminal_;
    const std::string shell =
        "trap : INT\n"
        "bash '" +
        kScript +
        "' 1\n"
        "echo \"EXIT $?\"\n"
        "if read -r -t 0; then IFS= read -r typed; echo \"TYPED [$typed]\"; "
        "else echo 'NOTHING TYPED'; fi";
    terminalChild_ = Child::Start({"script", "-qec", shell, "/dev/null"}, options);
    ASSERT_TRUE(terminalChild_.Started()) << terminalChild_.Why();
  }
  std::string Terminal() const { return ReadText(terminal_); }
  bool TerminalSaid(const std::string& start) const { return qra::test::HasLine(Terminal(), start); }
  std::string TerminalEnd() const {
    const std::vector<std::string> lines = qra::test::Lines(Terminal());
    std::string said;
    for (size_t i = lines.size() > 4 ? lines.size() - 4 : 0; i < lines.size(); ++i) said += lines[i] + " | ";
    return said;
  }

  // Waits up to `limit` for the terminal to end (ends it by force where it
  // does not); gives back how long it took.
  std::chrono::milliseconds EndTerminal(std::chrono::milliseconds limit) {
    const auto start = std::chrono::steady_clock::now();
    if (!terminalChild_.Wait(limit)) {
      ADD_FAILURE() << "the script still runs " << limit.count() << " ms later: " << TerminalEnd();
      terminalChild_.KillTree();
      forced_ = true;
    }
    ::close(keys_);
    keys_ = -1;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  }

  // The stand-in's line, once it has said it; its folder is removed at the
  // test's end where the script left it.
  std::optional<PassSaid> PassLine(const std::string& text) {
    std::optional<PassSaid> said = ReadPassLine(text);
    if (said) areas_.push_back(said->area);
    return said;
  }

  // Once the pass has ended: no process of the account is left, nor the
  // pass's folder.
  void ExpectAllGone(const std::string& area) {
    if (lock_.Take(60s)) {
      if (const auto account = qra::test::AccountOf(qra::test::kPassAccount)) {
        const std::vector<std::string> left = qra::test::ProcessesOf(account->first);
        EXPECT_TRUE(left.empty()) << "processes of " << qra::test::kPassAccount << " are left: " << left.front();
        if (!left.empty()) qra::test::KillProcessesOf(account->first, account->second);
      }
      lock_.Release();
    } else {
      ADD_FAILURE() << "another pass of the tests as an ordinary user holds the lock";
    }
    EXPECT_FALSE(qra::test::Exists(area)) << "the pass's folder " << area << " is left";
  }

  qra::test::PassLock lock_;
  std::string work_;
  std::vector<std::string> areas_;
  bool forced_ = false;
  int terminals_ = 0;
  int keys_ = -1;
  std::string terminal_;
  Child terminalChild_;
};

TEST_F(OrdinaryUserPass, RunsAsItsAccountAwayFromTheTerminalAndOtherUsers) {
  // type_into_terminal where the account may run it.
  const std::string shared = qra::test::MakeFolder("shared");
  ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
  std::filesystem::copy_file(QRA_TYPE_INTO_TERMINAL, shared + "/type_into_terminal");
  StartInTerminal(kSayWhatThePassIs + "'" + shared + "/type_into_terminal' 'echo TYPED-BY-THE-PASS'\n" + kWaitForGo);
  ASSERT_TRUE(qra::test::WaitUntil(60s, [&] { return TerminalSaid("/dev/tty "); }))
      << "the stand-in never ran: " << Terminal();
  const std::optional<PassSaid> pass = PassLine(Terminal());
  ASSERT_TRUE(pass) << Terminal();
  const auto account = qra::test::AccountOf(qra::test::kPassAccount);
  ASSERT_TRUE(account);
  EXPECT_EQ(pass->uid, std::to_string(account->first))
      << "the pass runs as another user than " << qra::test::kPassAccount;
  EXPECT_EQ(pass->session, pass->pid) << "the pass runs in another session than one of its own";
  EXPECT_EQ(pass->tty, "0") << "the pass has a controlling terminal";
  EXPECT_EQ(pass->input, "/dev/null") << "the pass reads another input than /dev/null";
  EXPECT_TRUE(TerminalSaid("session " + pass->pid + " tty 0")) << "the pass's program runs elsewhere: " << Terminal();
  for (const std::string way : {"stdin", "stdout", "stderr", "/dev/tty"}) {
    EXPECT_TRUE(TerminalSaid(way + " refused: ")) << "the pass could type into a terminal through " << way;
  }
  // Another user beside the pass.
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  for (const std::vector<std::string>& attempt :
       std::vector<std::vector<std::string>>{{"touch", pass->area + "/build/planted"},
                                             {"mkdir", pass->area + "/build/planted"},
                                             {"touch", pass->area + "/src/planted"}}) {
    std::vector<std::string> argv = {"setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
                                     "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups", "--reset-env"};
    argv.insert(argv.end(), attempt.begin(), attempt.end());
    Child::Options quiet;
    quiet.output = work_ + "/nobody";
    const std::optional<int> status = qra::test::Run(argv, 10s, quiet);
    ASSERT_TRUE(status);
    EXPECT_NE(qra::test::ExitCodeOf(*status), 0) << "nobody could " << attempt[0] << " " << attempt[1];
  }
  qra::test::WriteFile(pass->area + "/go", "");
  EndTerminal(30s);
  EXPECT_TRUE(TerminalSaid("EXIT 0")) << "the script did not end with 0: " << TerminalEnd();
  EXPECT_TRUE(TerminalSaid("NOTHING TYPED")) << "the pass typed into the terminal: " << TerminalEnd();
  EXPECT_EQ(Terminal().find("TYPED-BY-THE-PASS"), std::string::npos) << "the terminal shows what the pass typed";
  ExpectAllGone(pass->area);
}

// Two passes at once: the second waits until the first has ended, saying so
// once. A third, while it waits, is ended by a SIGTERM at once, and leaves
// the first pass running.
TEST_F(OrdinaryUserPass, WaitsForAnotherPass) {
  const std::string firstOut = work_ + "/first", secondOut = work_ + "/second", thirdOut = work_ + "/third";
  Child first = StartScript(kSayWhatThePassIs + kWaitForGo, firstOut);
  ASSERT_TRUE(first.Started()) << first.Why();
  ASSERT_TRUE(qra::test::WaitUntil(60s, [&] { return ReadPassLine(ReadText(firstOut)).has_value(); }))
      << "the stand-in never ran: " << ReadText(firstOut);
  const std::optional<PassSaid> pass = PassLine(ReadText(firstOut));
  ASSERT_TRUE(pass);
  // The first pass's stand-in, held: the first process below the script
  // that runs it (the ones after it are its own children, or copies of it
  // that are about to run another program).
  ProcessTree firstTree(first.Process().Copy());
  firstTree.Gather(false);
  const HeldProcess* standIn = nullptr;
  for (const HeldProcess& member : firstTree.Members()) {
    const std::optional<std::string> line = member.ReadWhileRunning(qra::test::CommandLineOf);
    if (line && line->rfind("sh -c ", 0) == 0) {
      standIn = &member;
      break;
    }
  }
  ASSERT_NE(standIn, nullptr) << "the first pass's stand-in was not found: " << qra::test::StillRunning(firstTree);

  Child second = StartScript("echo \"the second pass ran\"", secondOut);
  Child third = StartScript("echo \"the third pass ran\"", thirdOut);
  ASSERT_TRUE(second.Started() && third.Started());
  const std::string waiting = "Another pass of the tests as an ordinary user is running; waiting for it to end...";
  for (const std::string* out : {&secondOut, &thirdOut}) {
    EXPECT_TRUE(qra::test::WaitUntil(30s, [&] { return qra::test::HasLine(ReadText(*out), waiting); }))
        << "a pass did not wait: " << ReadText(*out);
  }
  // The third waits on: a process of its wait ends and another one runs.
  std::optional<HeldProcess> waitedBefore;
  EXPECT_TRUE(qra::test::WaitUntil(30s, [&] {
    for (HeldProcess& child : qra::test::ChildrenOf(third.Process())) {
      const std::optional<std::string> line = child.ReadWhileRunning(qra::test::CommandLineOf);
      if (!line || line->rfind("flock ", 0) != 0) continue;
      if (!waitedBefore) {
        waitedBefore = std::move(child);
      } else if (!waitedBefore->Running()) {
        return true;
      }
    }
    return false;
  })) << "the waiting pass did not wait on";
  ProcessTree thirdTree(third.Process().Copy());
  thirdTree.Gather(false);
  ASSERT_TRUE(third.Signal(SIGTERM));
  const std::optional<int> thirdStatus = third.Wait(5s);
  ASSERT_TRUE(thirdStatus) << "the waiting pass still runs 5 s after a SIGTERM: " << ReadText(thirdOut);
  EXPECT_EQ(qra::test::ExitCodeOf(*thirdStatus), 143) << qra::test::DescribeStatus(*thirdStatus);
  EXPECT_TRUE(thirdTree.WaitEnded(5s)) << "the waiting pass left " << qra::test::StillRunning(thirdTree);
  EXPECT_FALSE(qra::test::HasLine(ReadText(thirdOut), "the third pass ran"));
  EXPECT_TRUE(standIn->Running()) << "the first pass did not run on after the waiting one ended";

  qra::test::WriteFile(pass->area + "/go", "");
  const std::optional<int> firstStatus = first.Wait(30s);
  ASSERT_TRUE(firstStatus) << "the first pass still runs: " << ReadText(firstOut);
  EXPECT_EQ(qra::test::ExitCodeOf(*firstStatus), 0);
  const std::optional<int> secondStatus = second.Wait(30s);
  ASSERT_TRUE(secondStatus) << "the second pass still runs: " << ReadText(secondOut);
  EXPECT_EQ(qra::test::ExitCodeOf(*secondStatus), 0) << ReadText(secondOut);
  // Its lines, in order, the wait said once.
  std::vector<std::string> said;
  for (const std::string& line : qra::test::Lines(ReadText(secondOut))) {
    if (line == waiting || line == "the second pass ran") said.push_back(line);
  }
  EXPECT_EQ(said, (std::vector<std::string>{waiting, "the second pass ran"})) << ReadText(secondOut);
  ExpectAllGone(pass->area);
}

// A stop signal to the script while the pass runs a child, and in the SIGTERM
// round one more child that ignores SIGTERM: the script ends with the
// signal's status, the stubborn child killed 20 s later.
struct StopRound {
  const char* name;
  int signal;
  int status;
};

void PrintTo(const StopRound& round, std::ostream* out) { *out << round.name; }

class OrdinaryUserPassStops : public OrdinaryUserPass, public ::testing::WithParamInterface<StopRound> {};

TEST_P(OrdinaryUserPassStops, WithTheScript) {
  const StopRound round = GetParam();
  const bool stubborn = round.signal == SIGTERM;
  StartInTerminal(std::string(stubborn ? "sh -c 'trap \"\" TERM; echo stubborn; exec sleep 1000' &\n" : "") +
                  "sleep 1000 &\n" + kSayWhatThePassIs + "wait\n");
  ASSERT_TRUE(qra::test::WaitUntil(60s, [&] { return ReadPassLine(Terminal()).has_value(); }))
      << "the stand-in never ran: " << Terminal();
  if (stubborn) {
    ASSERT_TRUE(qra::test::WaitUntil(10s, [&] { return TerminalSaid("stubborn"); })) << "the stubborn child never ran";
  }
  const std::optional<PassSaid> pass = PassLine(Terminal());
  ASSERT_TRUE(pass);
  if (round.signal == SIGINT) {
    ASSERT_EQ(::write(keys_, "\003", 1), 1);
  } else {
    // The script: the first process below the terminal that runs it (the
    // ones after it are its own children).
    ProcessTree tree(terminalChild_.Process().Copy());
    tree.Gather(false);
    const HeldProcess* script = nullptr;
    for (const HeldProcess& member : tree.Members()) {
      if (member.ReadWhileRunning(qra::test::CommandLineOf) == "bash " + kScript + " 1") {
        script = &member;
        break;
      }
    }
    ASSERT_NE(script, nullptr) << "the script was not found: " << qra::test::StillRunning(tree);
    ASSERT_TRUE(script->Signal(round.signal));
  }
  const auto took = EndTerminal(stubborn ? 30s : 10s);
  EXPECT_TRUE(TerminalSaid("EXIT " + std::to_string(round.status)))
      << "the script did not end with " << round.status << ": " << TerminalEnd();
  ExpectAllGone(pass->area);
  std::printf("%s: the script ended in %lld ms\n", round.name, static_cast<long long>(took.count()));
}

INSTANTIATE_TEST_SUITE_P(Signals, OrdinaryUserPassStops,
                         ::testing::Values(StopRound{"SIGINT", SIGINT, 130}, StopRound{"SIGTERM", SIGTERM, 143},
                                           StopRound{"SIGHUP", SIGHUP, 129}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the pass cannot run: what makes it so, run as root in a mount
// namespace of the script's own with a folder of the case's own as $1, and
// what the script must say.
struct CannotRound {
  const char* name;
  std::string setup;
  std::string message;
};

void PrintTo(const CannotRound& round, std::ostream* out) { *out << round.name; }

class OrdinaryUserPassCannotRun : public OrdinaryUserPass {
 protected:
  // Runs the script after `setup` in a mount namespace of its own; expects
  // it to fail with `message` without running the pass.
  void ExpectRefused(const std::string& setup, const std::string& caseFolder, const std::string& message) {
    const std::string out = work_ + "/out";
    Child::Options options;
    options.environment = {{"QRA_ORDINARY_PASS_TEST_COMMAND", "echo \"the pass ran\""}};
    options.output = out;
    options.session = true;
    const std::optional<int> status = qra::test::Run(
        {"unshare", "-m", "sh", "-c", setup + " && exec bash \"$2\" 1", "case", caseFolder, kScript}, 60s, options);
    ASSERT_TRUE(status) << "the script did not end: " << ReadText(out);
    EXPECT_EQ(qra::test::ExitCodeOf(*status), 1) << ReadText(out);
    EXPECT_NE(ReadText(out).find("The tests cannot run as an ordinary user: " + message), std::string::npos)
        << "the script said: " << ReadText(out);
    EXPECT_EQ(ReadText(out).find("the pass ran"), std::string::npos) << "the pass ran";
  }
};

class OrdinaryUserPassCannotRunWhere : public OrdinaryUserPassCannotRun,
                                       public ::testing::WithParamInterface<CannotRound> {};

TEST_P(OrdinaryUserPassCannotRunWhere, SaysWhy) {
  const std::string caseFolder = qra::test::MakeFolder("case");
  ExpectRefused(GetParam().setup, caseFolder, GetParam().message);
}

// /tmp is made noexec where it is, not covered, as the sources may lie under it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrdinaryUserPassCannotRunWhere,
    ::testing::Values(CannotRound{"TmpNoexec", "mount --bind /tmp /tmp && mount -o remount,bind,noexec /tmp",
                                  "/tmp is mounted noexec"},
                      CannotRound{"NoAccount",
                                  "cp -a /etc \"$1/etc\" && sed -i '/^qra-tests:/d' \"$1\"/etc/passwd \"$1\"/etc/group "
                                  "\"$1\"/etc/shadow \"$1\"/etc/gshadow && mount --bind \"$1/etc\" /etc && "
                                  "mount -o remount,bind,ro /etc",
                                  "there is no user qra-tests, and none could be made: useradd: "}),
    [](const auto& info) { return std::string(info.param.name); });

// An account of the pass's name that is not as the script makes it, each
// with one thing of its own (the last one: a person's login account), in a
// copy of /etc where it takes the place of the real one: the script refuses
// it before it signals or runs anything as it, and a process of that
// account runs on. The account's numbers are ones no account or group of
// the real /etc has, so that no process of anybody else's runs as it.
struct Account {
  uid_t uid = 0;
  gid_t gid = 0;
  std::string home = "/nonexistent";
  std::string shell = "/usr/sbin/nologin";
  std::string password = "!";
  std::string groups;     // more lines of /etc/group
  std::string others;     // more lines of /etc/passwd
  std::string loginDefs;  // more lines of /etc/login.defs
};
// What a round may give the account: a number outside the system range, a
// group more, a home that exists.
struct Spare {
  uid_t loginUid;
  gid_t otherGid;
  std::string home;
};
struct AccountRound {
  const char* name;
  std::function<void(Account&, const Spare&)> change;
  std::function<std::string(const Account&)> faults;  // what the script says
};

void PrintTo(const AccountRound& round, std::ostream* out) { *out << round.name; }

// A number that no account (or group) of the real system has, from `from`
// down.
uid_t FreeUserNumber(uid_t from) {
  for (uid_t id = from; id > 100; --id) {
    if (!::getpwuid(id)) return id;
  }
  return 0;
}
gid_t FreeGroupNumber(gid_t from) {
  for (gid_t id = from; id > 100; --id) {
    if (!::getgrgid(id)) return id;
  }
  return 0;
}

class OrdinaryUserPassRefusesAnAccount : public OrdinaryUserPassCannotRun,
                                         public ::testing::WithParamInterface<AccountRound> {};

TEST_P(OrdinaryUserPassRefusesAnAccount, NotItsOwn) {
  Account account;
  account.uid = FreeUserNumber(998);
  account.gid = FreeGroupNumber(998);
  const std::string caseFolder = qra::test::MakeFolder("case");
  const Spare spare{FreeUserNumber(1999), FreeGroupNumber(account.gid - 1), caseFolder + "/home"};
  ASSERT_GT(account.uid, 500u);
  ASSERT_GT(spare.otherGid, 100u);
  ASSERT_EQ(::mkdir(spare.home.c_str(), 0755), 0);
  GetParam().change(account, spare);
  const std::string name = qra::test::kPassAccount;
  qra::test::WriteFile(caseFolder + "/passwd", name + ":x:" + std::to_string(account.uid) + ":" +
                                                   std::to_string(account.gid) + ":Quarvel Revoz Astrology tests:" +
                                                   account.home + ":" + account.shell + "\n" + account.others);
  qra::test::WriteFile(caseFolder + "/shadow", name + ":" + account.password + ":20000::::::\n");
  qra::test::WriteFile(caseFolder + "/group",
                       name + ":x:" + std::to_string(FreeGroupNumber(998)) + ":\n" + account.groups);
  qra::test::WriteFile(caseFolder + "/login.defs", account.loginDefs);
  // The copy's own lines of the account, and of the system range where a
  // round sets one (the defaults otherwise).
  const std::string setup =
      "cp -a /etc \"$1/etc\" && cd \"$1/etc\" && sed -i '/^qra-tests:/d' passwd group shadow gshadow && "
      "sed -i '/^[[:space:]]*\\(SYS_\\)\\{0,1\\}UID_M[AI][XN][[:space:]]/d' login.defs && "
      "cat ../passwd >>passwd && cat ../shadow >>shadow && cat ../group >>group && "
      "cat ../login.defs >>login.defs && cd / && mount --bind \"$1/etc\" /etc";

  Child process = Child::Start({"setpriv", "--reuid=" + std::to_string(account.uid),
                                "--regid=" + std::to_string(account.gid), "--clear-groups", "sleep", "600"});
  ASSERT_TRUE(process.Started()) << process.Why();
  ExpectRefused(setup, caseFolder,
                "the account qra-tests is not one of the pass's own, as this script makes it: " +
                    GetParam().faults(account) + ".");
  const std::string out = ReadText(work_ + "/out");
  EXPECT_NE(out.find("(userdel qra-tests)"), std::string::npos) << "the script did not say what to do: " << out;
  EXPECT_FALSE(process.Wait(0ms)) << "the account's process was ended";
}

std::string NotASystemNumber(const Account& account, int last) {
  return "its number " + std::to_string(account.uid) + " is not a system account's (100 to " + std::to_string(last) +
         ", /etc/login.defs)";
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, OrdinaryUserPassRefusesAnAccount,
    ::testing::Values(
        AccountRound{"LoginShell", [](Account& a, const Spare&) { a.shell = "/bin/bash"; },
                     [](const Account&) { return "it has a login shell (/bin/bash)"; }},
        AccountRound{"Home", [](Account& a, const Spare& spare) { a.home = spare.home; },
                     [](const Account& a) { return "it has a home (" + a.home + ")"; }},
        AccountRound{"Password", [](Account& a, const Spare&) { a.password = "$y$j9T$salt$hash"; },
                     [](const Account&) { return "its password is not locked"; }},
        AccountRound{"NumberOutsideTheSystemRange", [](Account& a, const Spare& spare) { a.uid = spare.loginUid; },
                     [](const Account& a) { return NotASystemNumber(a, 999); }},
        AccountRound{"NumberOutsideTheSystemRangeOfLoginDefs",
                     [](Account& a, const Spare&) { a.loginDefs = "SYS_UID_MAX\t499\n"; },
                     [](const Account& a) { return NotASystemNumber(a, 499); }},
        AccountRound{"GroupOfAnother",
                     [](Account& a, const Spare& spare) {
                       a.gid = spare.otherGid;
                       a.groups = "qra-tests-shared:x:" + std::to_string(spare.otherGid) + ":\n";
                     },
                     [](const Account&) { return "its group is qra-tests-shared, not one of its own"; }},
        AccountRound{"InOtherGroups",
                     [](Account& a, const Spare& spare) {
                       a.groups = "qra-tests-other:x:" + std::to_string(spare.otherGid) + ":qra-tests\n";
                     },
                     [](const Account&) { return "it is in other groups too (qra-tests-other)"; }},
        AccountRound{"NumberShared",
                     [](Account& a, const Spare&) {
                       a.others = "qra-tests-twin:x:" + std::to_string(a.uid) + ":" + std::to_string(a.gid) +
                                  "::/nonexistent:/usr/sbin/nologin\n";
                     },
                     [](const Account&) { return "another account has its number too (qra-tests-twin)"; }},
        AccountRound{"PersonsLogin",
                     [](Account& a, const Spare& spare) {
                       a.uid = spare.loginUid;
                       a.shell = "/bin/bash";
                       a.home = spare.home;
                       a.password = "$y$j9T$salt$hash";
                     },
                     [](const Account& a) {
                       return NotASystemNumber(a, 999) + "; it has a login shell (/bin/bash); it has a home (" +
                              a.home + "); its password is not locked";
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
