#pragma once
// While it lives, the last step of every save that replaces a file, the
// flush of the folder that holds it, fails with one reason: the new file is
// in place by then, and the user must hear that it is saved, but not
// confirmed to be on the disk. Keep its scope to the one save under test.
//
//   for (const qra::test::FlushFailure& failure : qra::test::kFolderFlushFailures) {
//     qra::test::FolderFlushFails failing(failure.reason);
//     window.mnuSave_Click();
//     EXPECT_EQ(MessageLog::Texts()[0], qra::test::SavedButUnconfirmed(path, failure.words));
//   }
#include <QString>

#include <cerrno>

#include "platform/save/SaveFile.h"

namespace qra::test {

// The reasons a folder flush fails with, and the system's words for them.
struct FlushFailure {
  int reason;
  const char* words;
};
inline constexpr FlushFailure kFolderFlushFailures[] = {
    {EIO, "Input/output error"},
    {ENOSPC, "No space left on device"},
    {EROFS, "Read-only file system"},
    {EBADF, "Bad file descriptor"},
    {ENOTSUP, "Operation not supported"},
};

// What the user reads about the file `path`, saved but not confirmed to be on
// the disk for the reason `words`.
inline QString SavedButUnconfirmed(const QString& path, const char* words) {
  return QStringLiteral("The file \"%1\" has been saved, but the system could not confirm that it is safely on the disk."
                        "\n\n%2")
      .arg(path, QString::fromLatin1(words));
}

class FolderFlushFails {
 public:
  explicit FolderFlushFails(int reason) {
    Reason() = reason;
    platform::SaveFileCalls calls = platform::SystemSaveFileCalls();
    calls.syncFolder = &Fail;
    previous_ = platform::SetSaveFileCallsForTests(calls);
  }
  ~FolderFlushFails() { platform::SetSaveFileCallsForTests(previous_); }
  FolderFlushFails(const FolderFlushFails&) = delete;
  FolderFlushFails& operator=(const FolderFlushFails&) = delete;

 private:
  static int& Reason() {
    static int reason = 0;
    return reason;
  }
  static int Fail(int /*folder*/) {
    errno = Reason();
    return -1;
  }
  platform::SaveFileCalls previous_{};
};

}  // namespace qra::test
