#pragma once
// While it lives, the file at `path` is held as another copy of the program
// holds a file it is saving (an open file description lock on the whole
// file), so that a save of it waits and then gives up.
//
//   {
//     qra::test::HeldByAnotherSave held(path);
//     ASSERT_TRUE(held.Held());
//     window.mnuSave_Click();  // "... The file is in use by another program"
//   }
#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace qra::test {

class HeldByAnotherSave {
 public:
  explicit HeldByAnotherSave(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
  }
  ~HeldByAnotherSave() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldByAnotherSave(const HeldByAnotherSave&) = delete;
  HeldByAnotherSave& operator=(const HeldByAnotherSave&) = delete;

  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

}  // namespace qra::test
