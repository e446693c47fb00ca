/*
 * Reads process facts from /proc and holds processes by pidfd, so that a signal or a wait reaches
 * the process meant even after its number has gone to another. HeldProcess owns a number and a
 * pidfd. ChildrenOf checks each child's parent number while both are held and running. ProcessTree
 * grows from one root by gathering descendants, optionally stopping each, and signals them all.
 * Child::Start forks and runs a program, reporting failures before exec over a close-on-exec pipe;
 * Child then collects the status through waitid on the pidfd, and kills its whole tree where it is
 * dropped or replaced uncollected.
 */
#include "Processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qra::test {

namespace {

// waitid's kind of id for a pidfd (P_PIDFD of <linux/wait.h>, which clashes
// with <sys/wait.h>).
constexpr idtype_t kByPidfd = static_cast<idtype_t>(3);

// The fields of /proc/<pid>/stat after the command name in parentheses
// (state first); empty where there is no such process.
std::vector<std::string> StatFields(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(file, line)) return {};
  // The last ')' is taken because the command name may itself hold ')' or spaces; for "12 (a) b) S
  // 1 …" the fields are S, 1, and so on.
  const size_t end = line.rfind(')');
  if (end == std::string::npos) return {};
  std::istringstream rest(line.substr(end + 1));
  std::vector<std::string> fields;
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

// A pidfd turns readable once its process has ended; 0 milliseconds only looks, and a negative
// count waits without limit, as poll does.
bool PollEnded(int pidfd, int milliseconds) {
  pollfd watched{pidfd, POLLIN, 0};
  for (;;) {
    const int got = ::poll(&watched, 1, milliseconds);
    if (got > 0) return true;
    if (got == 0) return false;
    if (errno != EINTR) return true;  // a descriptor that cannot be polled holds nothing that runs
  }
}

}  // namespace

int PidfdOpen(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

HeldProcess::HeldProcess(HeldProcess&& other) noexcept
    : number_(std::exchange(other.number_, -1)), pidfd_(std::exchange(other.pidfd_, -1)) {}

HeldProcess& HeldProcess::operator=(HeldProcess&& other) noexcept {
  // A move onto itself is skipped, which would otherwise close the descriptor and then take it
  // back closed.
  if (this != &other) {
    if (pidfd_ >= 0) ::close(pidfd_);
    number_ = std::exchange(other.number_, -1);
    pidfd_ = std::exchange(other.pidfd_, -1);
  }
  return *this;
}

HeldProcess::~HeldProcess() {
  if (pidfd_ >= 0) ::close(pidfd_);
}

HeldProcess HeldProcess::Copy() const {
  if (pidfd_ < 0) return {};
  // The duplicate (at 3 or above, close-on-exec) is closed apart from the original, so either may
  // go first.
  return HeldProcess(number_, ::fcntl(pidfd_, F_DUPFD_CLOEXEC, 3));
}

bool HeldProcess::Running() const { return pidfd_ >= 0 && !PollEnded(pidfd_, 0); }

bool HeldProcess::Signal(int signal) const {
  return pidfd_ >= 0 && ::syscall(SYS_pidfd_send_signal, pidfd_, signal, nullptr, 0) == 0;
}

bool HeldProcess::WaitEnded(std::chrono::milliseconds limit) const {
  if (pidfd_ < 0) return true;
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // poll takes an int, so the wait goes in slices of at most 60000 ms: a limit of 150 s polls 60
    // s, 60 s, then about 30 s, and only that last slice may answer false.
    if (PollEnded(pidfd_, static_cast<int>(std::clamp<long long>(left.count(), 0, 60000)))) return true;
    if (left.count() <= 60000) return false;
  }
}

pid_t ParentNumberOf(pid_t pid) {
  const std::vector<std::string> fields = StatFields(pid);
  // fields[0] is the state, so fields[1] is the parent's number.
  return fields.size() > 1 ? static_cast<pid_t>(std::atol(fields[1].c_str())) : -1;
}

std::vector<pid_t> ChildNumbersOf(pid_t pid) {
  std::vector<pid_t> children;
  // Each thread lists only the children it made itself, so every task's children file is read. The
  // numbers may be stale; callers check them.
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* listing = ::opendir(tasks.c_str());
  if (!listing) return children;
  while (const dirent* task = ::readdir(listing)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream file(tasks + "/" + task->d_name + "/children");
    for (long child = 0; file >> child;) children.push_back(static_cast<pid_t>(child));
  }
  ::closedir(listing);
  return children;
}

std::string StateOf(pid_t pid) {
  const std::vector<std::string> fields = StatFields(pid);
  return fields.empty() ? std::string() : fields[0];
}

std::string CommandLineOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  while (!text.empty() && text.back() == '\0') text.pop_back();
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

long long CpuTicksOf(pid_t pid) {
  const std::vector<std::string> fields = StatFields(pid);
  // utime and stime are fields 14 and 15 of the whole line: 12 and 13 here.
  if (fields.size() < 14) return -1;
  return std::atoll(fields[11].c_str()) + std::atoll(fields[12].c_str());
}

std::vector<HeldProcess> ChildrenOf(const HeldProcess& parent) {
  std::vector<HeldProcess> held;
  if (!parent.Running()) return held;
  const pid_t number = parent.Number();
  for (const pid_t child : ChildNumbersOf(number)) {
    const int pidfd = PidfdOpen(child);
    if (pidfd < 0) continue;
    HeldProcess process(child, pidfd);
    // The process now held has `number` for its parent while it runs; and
    // since `parent` still runs after that, `number` was `parent`'s.
    const std::optional<pid_t> itsParent = process.ReadWhileRunning(ParentNumberOf);
    if (!itsParent || *itsParent != number) continue;
    // A parent that ended during the check no longer proves that any child's parent number was its
    // own, so everything gathered is dropped.
    if (!parent.Running()) return {};
    held.push_back(std::move(process));
  }
  return held;
}

ProcessTree::ProcessTree(HeldProcess root) {
  // An empty root leaves the tree without members.
  if (root) members_.push_back(std::move(root));
}

bool ProcessTree::Holds(pid_t number) const {
  for (const HeldProcess& member : members_) {
    // Only running members count, so a new process that took an ended member's number can still be
    // added.
    if (member.Number() == number && member.Running()) return true;
  }
  return false;
}

void ProcessTree::Gather(bool stop) {
  // members_ grows inside the loop and the index reaches new members too, so one pass covers every
  // generation. With stop, each member is stopped before its children are listed, so it forks no
  // more behind the listing.
  for (size_t i = 0; i < members_.size(); ++i) {
    if (stop) members_[i].Signal(SIGSTOP);
    for (HeldProcess& child : ChildrenOf(members_[i])) {
      if (!Holds(child.Number())) members_.push_back(std::move(child));
    }
  }
}

void ProcessTree::Signal(int signal) const {
  for (const HeldProcess& member : members_) member.Signal(signal);
}

void ProcessTree::Kill() {
  // Gathering with stop before SIGKILL leaves no member free to start a process between the
  // listing and the kill.
  Gather(true);
  Signal(SIGKILL);
}

bool ProcessTree::WaitEnded(std::chrono::milliseconds limit) const {
  // One deadline is shared by all members; the first still running when it passes makes the answer
  // false.
  const auto end = std::chrono::steady_clock::now() + limit;
  for (const HeldProcess& member : members_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (!member.WaitEnded(std::max(left, std::chrono::milliseconds(0)))) return false;
  }
  return true;
}

Child Child::Start(const std::vector<std::string>& argv, const Options& options) {
  Child child;
  if (argv.empty()) {
    child.why_ = "no program";
    return child;
  }
  // The child tells why it could not run the program on this pipe, which
  // closes unread once the program runs.
  int failure[2];
  if (::pipe2(failure, O_CLOEXEC) != 0) {
    child.why_ = std::string("pipe: ") + std::strerror(errno);
    return child;
  }
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(failure[0]);
    // The message goes to the parent, which reads it as the reason; 127 is the exit status.
    const auto fail = [&](const char* what) {
      const std::string text = std::string(what) + ": " + std::strerror(errno);
      const ssize_t ignored = ::write(failure[1], text.data(), text.size());
      (void)ignored;
      ::_exit(127);
    };
    // The signal mask and ignored signals outlive exec, so the program starts with none blocked
    // and these six at their defaults.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int reset : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) std::signal(reset, SIG_DFL);
    if (options.session && ::setsid() < 0) fail("setsid");
    // Standard input is /dev/null unless a file is named; dup2 clears close-on-exec on descriptor
    // 0.
    const int in = ::open(options.input.empty() ? "/dev/null" : options.input.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0 || ::dup2(in, 0) != 0) fail("standard input");
    if (!options.output.empty()) {
      // Standard output and standard error both append to the one file, made 0600 where new.
      const int out = ::open(options.output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      if (out < 0 || ::dup2(out, 1) != 1 || ::dup2(out, 2) != 2) fail(options.output.c_str());
    }
    for (const auto& [name, value] : options.environment) ::setenv(name.c_str(), value.c_str(), 1);
    // Unsetting comes after setting, so a name in both lists ends up unset.
    for (const std::string& name : options.unset) ::unsetenv(name.c_str());
    if (options.prepare) options.prepare();
    ::execvp(args[0], args.data());
    fail(args[0]);
  }
  ::close(failure[1]);
  if (pid < 0) {
    child.why_ = std::string("fork: ") + std::strerror(errno);
    ::close(failure[0]);
    return child;
  }
  // Not collected yet: the number is the child's.
  const int pidfd = PidfdOpen(pid);
  child.process_ = HeldProcess(pid, pidfd);
  char text[512];
  ssize_t got;
  // The read ends with 0 once exec closes the pipe, or with the child's message; an interrupted
  // read is tried again.
  while ((got = ::read(failure[0], text, sizeof text)) < 0 && errno == EINTR) {
  }
  ::close(failure[0]);
  if (pidfd < 0 || got > 0) {
    child.why_ = got > 0 ? std::string(text, static_cast<size_t>(got)) : std::string("pidfd_open: ") + std::strerror(errno);
    int status = 0;
    if (pidfd >= 0) {
      siginfo_t info{};
      ::waitid(kByPidfd, static_cast<id_t>(pidfd), &info, WEXITED);
    } else {
      // Started, but not held: ended at once (not collected yet, the number
      // is still the child's).
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    // An empty process means neither the destructor nor a move kills anything for a start that
    // failed.
    child.process_ = HeldProcess();
  }
  return child;
}

Child::Child(Child&& other) noexcept
    : process_(std::move(other.process_)), status_(std::exchange(other.status_, std::nullopt)),
      why_(std::move(other.why_)) {}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    // A process replaced before its status was collected is killed with its tree and collected
    // first.
    if (process_ && !status_) KillTree();
    process_ = std::move(other.process_);
    status_ = std::exchange(other.status_, std::nullopt);
    why_ = std::move(other.why_);
  }
  return *this;
}

Child::~Child() {
  if (process_ && !status_) KillTree();
}

bool Child::Signal(int signal) const { return !status_ && process_.Signal(signal); }

std::optional<int> Child::Wait(std::chrono::milliseconds limit) {
  // A status once collected is answered again on every later call.
  if (status_ || !process_) return status_;
  if (!process_.WaitEnded(limit)) return std::nullopt;
  siginfo_t info{};
  while (::waitid(kByPidfd, static_cast<id_t>(process_.Descriptor()), &info, WEXITED) != 0) {
    if (errno != EINTR) {
      // waitid fails this way once something else has already collected the child.
      status_ = 0xff00;  // collected elsewhere (SIGCHLD ignored): exit 255
      return status_;
    }
  }
  // Encoded as a wait status, so DescribeStatus and ExitCodeOf read it: exit 3 becomes 0x300,
  // death by SIGKILL becomes 9.
  status_ = info.si_code == CLD_EXITED ? (info.si_status & 0xff) << 8 : info.si_status & 0x7f;
  return status_;
}

void Child::KillTree() {
  if (!process_ || status_) return;
  // The tree gets a copy, so the Child's own pidfd stays open for the waitid in Wait.
  ProcessTree tree(process_.Copy());
  tree.Kill();
  Wait(std::chrono::hours(1));
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    return "signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
  }
  return "status " + std::to_string(status);
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A test ended by SIGTERM (15) exits 143.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

}  // namespace qra::test
