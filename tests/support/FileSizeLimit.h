#pragma once
// While it lives, every file of this process stops growing at `bytes` bytes,
// as on a full disk (RLIMIT_FSIZE). A write beyond the limit fails with EFBIG
// because the program's own set-up (SetUpProcess, which main() and the shared
// test main call first) ignores the SIGXFSZ signal it would raise; without
// that set-up the signal ends the test. Keep its scope to the one save under
// test.
//
//   {
//     qra::test::FileSizeLimit full(100);
//     ASSERT_TRUE(full.Active());
//     window.mnuSave_Click();
//   }
#include <sys/resource.h>

namespace qra::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (active_) setrlimit(RLIMIT_FSIZE, &previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Active() const { return active_; }

 private:
  rlimit previous_{};
  bool active_ = false;
};

}  // namespace qra::test
