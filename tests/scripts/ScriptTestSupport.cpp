#include "ScriptTestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qra::test {

using namespace std::chrono_literals;

std::string ReadText(const std::string& path) {
  std::string text = ReadFile(path);
  std::erase(text, '\r');
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool HasLine(const std::string& text, const std::string& start) { return LineStarting(text, start).has_value(); }

std::optional<std::string> LineStarting(const std::string& text, const std::string& start) {
  for (const std::string& line : Lines(text)) {
    if (line.compare(0, start.size(), start) == 0) return line;
  }
  return std::nullopt;
}

std::string StillRunning(const ProcessTree& tree) {
  std::string said;
  for (const HeldProcess& member : tree.Members()) {
    const std::optional<std::string> line = member.ReadWhileRunning(CommandLineOf);
    if (line) said += (said.empty() ? "" : "; ") + std::to_string(member.Number()) + " " + *line;
  }
  return said;
}

std::optional<int> Run(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                       const Child::Options& options) {
  Child child = Child::Start(argv, options);
  if (!child.Started()) return std::nullopt;
  const std::optional<int> status = child.Wait(limit);
  if (!status) child.KillTree();
  return status;
}

std::string CopyTheScripts(const std::string& folder) {
  const std::string tree = folder + "/tree";
  std::filesystem::create_directories(tree + "/scripts");
  for (const char* script : {"bootstrap.sh", "test_as_ordinary_user.sh"}) {
    std::filesystem::copy_file(std::string(QRA_SOURCE_DIR "/scripts/") + script, tree + "/scripts/" + script);
  }
  return tree;
}

Child StartBootstrap(const std::string& tree, const std::string& mode,
                     std::vector<std::pair<std::string, std::string>> environment, const std::string& output) {
  const char* path = std::getenv("PATH");
  std::string searched = std::string(QRA_STAND_INS) + ":" + (path ? path : "/usr/bin:/bin");
  for (auto& [name, value] : environment) {
    if (name == "PATH") value += ":" + searched;
  }
  environment.emplace(environment.begin(), "PATH", searched);
  Child::Options options;
  options.environment = std::move(environment);
  options.output = output;
  options.session = true;
  return Child::Start({"bash", tree + "/scripts/bootstrap.sh", mode}, options);
}

PassLock::PassLock() { fd_ = ::open(kPassLock, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644); }

PassLock::~PassLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool PassLock::TryTake() {
  int taken;
  while ((taken = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  return taken == 0;
}

bool PassLock::Take(std::chrono::milliseconds limit) {
  return fd_ >= 0 && WaitUntil(limit, [&] { return TryTake(); });
}

void PassLock::Release() {
  if (fd_ >= 0) ::flock(fd_, LOCK_UN);
}

std::optional<std::pair<uid_t, gid_t>> AccountOf(const std::string& name) {
  const passwd* entry = ::getpwnam(name.c_str());
  if (!entry) return std::nullopt;
  return std::make_pair(entry->pw_uid, entry->pw_gid);
}

std::vector<std::string> ProcessesOf(uid_t uid) {
  std::vector<std::string> found;
  DIR* proc = ::opendir("/proc");
  if (!proc) return found;
  while (const dirent* entry = ::readdir(proc)) {
    const std::string name = entry->d_name;
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream status("/proc/" + name + "/status");
    std::string state;
    long realUid = -1;
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("State:", 0) == 0) state = line.substr(6);
      if (line.rfind("Uid:", 0) == 0) realUid = std::atol(line.c_str() + 4);
    }
    if (realUid != static_cast<long>(uid) || state.find('Z') != std::string::npos) continue;
    found.push_back(name + " " + CommandLineOf(static_cast<pid_t>(std::atol(name.c_str()))));
  }
  ::closedir(proc);
  return found;
}

void KillProcessesOf(uid_t uid, gid_t gid) {
  WaitUntil(60s, [&] {
    Run({"setpriv", "--reuid=" + std::to_string(uid), "--regid=" + std::to_string(gid), "--clear-groups", "kill",
         "-KILL", "-1"},
        10s);
    return ProcessesOf(uid).empty();
  });
}

}  // namespace qra::test
