// Stop signals in the runner's first moments, for the runner's test
// (WithTestFoldersTest.cpp): started in a mount namespace of its own
// (unshare --mount), this puts a file system of its own on /tmp, so that no
// other test's folder is taken for the runner's, and a copy of the runner
// there (the build may lie under /tmp); it says "ready" once it has. Then,
// ROUNDS times, it starts the runner (with `sleep 600` for its test, in a
// session of its own as ctest starts a test), sends it a SIGTERM at once or
// a few milliseconds later, before the test or even its folder may be there,
// and checks that the runner ends with 143 all the same and that no folder
// is left in /tmp. It writes a line for every fault, and nothing else.
//
//   unshare --mount early_stop_signals build/tests/tooling/with_test_folders 200
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Processes.h"
#include "RemoveTree.h"

namespace {

using namespace std::chrono_literals;

// The test folders in /tmp.
std::vector<std::string> FoldersLeft() {
  std::vector<std::string> left;
  DIR* listing = ::opendir("/tmp");
  if (!listing) return left;
  while (const dirent* entry = ::readdir(listing)) {
    if (std::strncmp(entry->d_name, "qra-test.", 9) == 0) left.push_back(std::string("/tmp/") + entry->d_name);
  }
  ::closedir(listing);
  return left;
}

bool CopyFile(int from, const char* to) {
  const int out = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
  if (out < 0) return false;
  char block[65536];
  ssize_t got;
  bool written = true;
  while ((got = ::read(from, block, sizeof block)) > 0) {
    if (::write(out, block, static_cast<size_t>(got)) != got) written = false;
  }
  return ::close(out) == 0 && got == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s runner rounds\n", argv[0]);
    return 2;
  }
  // Opened before /tmp is covered: the build may lie beneath it.
  const int runnerFile = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  const int rounds = std::atoi(argv[2]);
  if (runnerFile < 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("none", "/tmp", "tmpfs", 0, "mode=1777") != 0) {
    std::printf("no mount namespace: %s\n", std::strerror(errno));
    return 0;
  }
  const char* runner = "/tmp/with_test_folders";
  if (!CopyFile(runnerFile, runner)) {
    std::printf("no copy of the runner: %s\n", std::strerror(errno));
    return 0;
  }
  ::close(runnerFile);
  std::printf("ready\n");
  std::fflush(stdout);

  std::minstd_rand random(std::random_device{}());
  qra::test::Child::Options options;
  options.session = true;
  for (int round = 1; round <= rounds; ++round) {
    qra::test::Child started = qra::test::Child::Start({runner, "sleep", "600"}, options);
    if (!started.Started()) {
      std::printf("the runner did not start: %s\n", started.Why().c_str());
      continue;
    }
    switch (round % 4) {
      case 1:
        std::this_thread::sleep_for(1ms);
        break;
      case 2:
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 10));
        break;
      case 3:
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 50));
        break;
      default:
        break;
    }
    started.Signal(SIGTERM);
    const std::optional<int> status = started.Wait(60s);
    if (!status) {
      std::printf("the runner is still there a minute after the signal\n");
      started.KillTree();
    } else if (qra::test::ExitCodeOf(*status) != 143) {
      std::printf("the runner ended with %s\n", qra::test::DescribeStatus(*status).c_str());
    }
    // The runner's watcher may still be removing the folder.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!FoldersLeft().empty() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(10ms);
    for (const std::string& left : FoldersLeft()) {
      std::printf("left behind: %s\n", left.c_str());
      qra::test::RemoveTree(left);
    }
    std::fflush(stdout);
  }
  return 0;
}
