#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Settings.h"

namespace qra::platform {
namespace {

QString UserName() {
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) return QString::fromLocal8Bit(entry->pw_name);
  return QString::number(getuid());
}

QString LockFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QDir::tempPath() : folder;
}

// The open lock file of this process, kept open (and so locked) until it ends.
int& HeldLock() {
  static int fd = -1;
  return fd;
}

// The lock of the folder itself, held while a copy looks at what lies under
// the lock's name and replaces it. Without it two copies that both find a
// wreck would both replace it, the second one the first one's fresh lock
// file, and both would run. The copies hold it only for a moment; anything
// that holds it longer (a copy stopped halfway) is waited for a second at
// most, and where the folder cannot be locked the name is dealt with all
// the same.
class FolderLock {
 public:
  explicit FolderLock(const QByteArray& folder)
      : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC)) {
    for (int attempt = 0; fd_ >= 0 && attempt < 1000; ++attempt) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
      const timespec pause{0, 1000000};
      ::nanosleep(&pause, nullptr);
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

// Opens the user's lock file found under the name. A symbolic link put there
// meanwhile is not followed, and no open waits: anyone who can write the
// folder may put a FIFO or a device under the name, whose plain open would
// block until someone opens its other end. A lock can be held through a
// read-only handle too.
int OpenLockFile(const char* path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::open(path, O_RDWR | kFlags);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(path, O_RDONLY | kFlags);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while `path` names the file open as `fd`, with no other name besides.
bool OnlyNameOf(const char* path, int fd) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && held.st_nlink == 1 && ::lstat(path, &named) == 0 && SameFile(held, named);
}

// Only a note for people: on a full disk the file stays empty and the lock
// is held all the same.
void WriteProcessId(int fd) {
  if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) return;
  const std::string text = std::to_string(::getpid()) + '\n';
  const bool written = ::ftruncate(fd, 0) == 0 &&
                       ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
  static_cast<void>(written);
}

InstanceLock Hold(int fd) {
  WriteProcessId(fd);
  HeldLock() = fd;
  return InstanceLock::Taken;
}

// Puts a fresh lock file under the name in place of whatever lies there, in
// one step: made under a name of its own, locked, then renamed over the
// name. Locked before it is under the name, it is never open to another
// copy unlocked. Nothing: the name changed in between (only where the
// folder could not be locked); the caller looks again.
std::optional<InstanceLock> ReplaceWithFreshLockFile(const QByteArray& folder, const QByteArray& path) {
  QByteArray fresh = folder + "/.qra-lock-XXXXXX";
  const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
  if (fd < 0) return InstanceLock::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(fresh.constData(), path.constData()) != 0) {
    ::unlink(fresh.constData());
    ::close(fd);
    return InstanceLock::Unavailable;
  }
  if (!OnlyNameOf(path.constData(), fd)) {
    ::close(fd);
    return std::nullopt;
  }
  return Hold(fd);
}

}  // namespace

QString SingleInstanceLockPath() {
  return LockFolder() + QLatin1Char('/') + SettingsApplicationName() + QLatin1Char('-') + UserName() +
         QStringLiteral(".lock");
}

InstanceLock TakeSingleInstanceLock() {
  if (HeldLock() >= 0) return InstanceLock::Taken;
  const QByteArray folder = QFile::encodeName(LockFolder());
  const QByteArray path = QFile::encodeName(SingleInstanceLockPath());
  const FolderLock folderLock(folder);
  // A further round follows a name that changed while it was looked at.
  for (int round = 0; round < 3; ++round) {
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0) {
      if (errno != ENOENT) return InstanceLock::Unavailable;
    } else if (S_ISDIR(named.st_mode)) {
      return InstanceLock::Unavailable;
    } else if (S_ISREG(named.st_mode) && named.st_uid == ::geteuid()) {
      const int fd = OpenLockFile(path.constData());
      if (fd >= 0) {
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !SameFile(held, named)) {
          ::close(fd);
          continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
          const int error = errno;
          ::close(fd);
          return error == EWOULDBLOCK ? InstanceLock::HeldByAnotherCopy : InstanceLock::Unavailable;
        }
        if (OnlyNameOf(path.constData(), fd)) return Hold(fd);
        // Locked by no copy, but a file with another name besides (a hard
        // link to some file of the user's): replaced, its bytes untouched.
        std::optional<InstanceLock> replaced;
        if (::fstat(fd, &held) == 0 && held.st_nlink > 1) replaced = ReplaceWithFreshLockFile(folder, path);
        ::close(fd);
        if (replaced) return *replaced;
        continue;
      }
      if (errno == ENOENT || errno == ELOOP) continue;
      if (errno != EACCES) return InstanceLock::Unavailable;
      // A file of the user's that the user cannot open is a wreck too.
    }
    if (const std::optional<InstanceLock> replaced = ReplaceWithFreshLockFile(folder, path)) return *replaced;
  }
  return InstanceLock::Unavailable;
}

}  // namespace qra::platform
