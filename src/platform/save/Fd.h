#pragma once
// An open file descriptor that is closed when it goes. Closing keeps errno
// as it was, so that a failure can be reported after the descriptors of the
// failed step are gone.
//
//   Fd folder(::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
//   if (!folder.ok()) return SystemReason(errno);
//
// Plain C++; no Qt.
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qra::platform {

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Fd() { Reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int Release() { return std::exchange(fd_, -1); }
  void Reset(int fd = -1) {
    if (fd_ >= 0) {
      const int reason = errno;
      ::close(fd_);
      errno = reason;
    }
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

}  // namespace qra::platform
