/*
 * Helpers for test cases: a new mkdtemp folder under TMPDIR (or /tmp where it is unset or
 * relative), plain reading and writing of files, and polling a condition until a deadline.
 */
#include "CaseFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace qra::test {

std::string MakeFolder(const std::string& name) {
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/" + name + ".XXXXXX";
  // mkdtemp replaces the six X in place; an empty string tells the caller that nothing was made.
  if (!::mkdtemp(path.data())) return {};
  return path;
}

bool Exists(const std::string& path) {
  struct stat entry {};
  return ::lstat(path.c_str(), &entry) == 0;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::string& path, const std::string& text, mode_t mode) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) return false;
  // fchmod sets `mode` exactly, whatever the umask, and before any byte is written; an existing
  // file is emptied and loses its old mode.
  bool written = ::fchmod(file, mode) == 0;
  written = written && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  written = ::close(file) == 0 && written;
  return written;
}

bool WaitUntil(std::chrono::milliseconds limit, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // `done` is asked before the deadline is checked, so a zero limit still gives it one look.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace qra::test
