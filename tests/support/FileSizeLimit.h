#pragma once
// While it lives, every file of this process stops growing at `bytes` bytes,
// as on a full disk: a write beyond the limit fails (RLIMIT_FSIZE, with the
// SIGXFSZ signal ignored so that the write reports EFBIG instead of ending
// the process). Keep its scope to the one save under test.
//
//   {
//     qra::test::FileSizeLimit full(100);
//     ASSERT_TRUE(full.Active());
//     window.mnuSave_Click();
//   }
#include <sys/resource.h>

#include <csignal>

namespace qra::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (active_) setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Active() const { return active_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace qra::test
