#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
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

// The open lock file of this process, kept open (and so locked) until it ends.
int& HeldLock() {
  static int fd = -1;
  return fd;
}

// Opens the lock file, making it when missing. A symbolic link under its
// name is not followed, and no open waits: anyone who can write the folder
// may have put a FIFO or a device under the name, whose plain open would
// block until someone opens its other end. A lock can be held through a
// read-only handle too.
int OpenLockFile(const char* path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::open(path, O_RDWR | O_CREAT | kFlags, 0600);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(path, O_RDONLY | kFlags);
}

// Removes what lies under the lock's name when no copy of the program can be
// holding it: a file this user cannot open, a symbolic link, a file of
// another user, anything that is no regular file. A folder is left alone.
bool RemoveWreck(const char* path) {
  struct stat entry {};
  if (::lstat(path, &entry) != 0 || S_ISDIR(entry.st_mode)) return false;
  return ::unlink(path) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Only a note for people: on a full disk the file stays empty and the lock
// is held all the same.
void WriteProcessId(int fd) {
  const std::string text = std::to_string(::getpid()) + '\n';
  const bool written = ::ftruncate(fd, 0) == 0 &&
                       ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
  static_cast<void>(written);
}

}  // namespace

QString SingleInstanceLockPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QLatin1Char('/') + SettingsApplicationName() + QLatin1Char('-') + UserName() +
         QStringLiteral(".lock");
}

InstanceLock TakeSingleInstanceLock() {
  if (HeldLock() >= 0) return InstanceLock::Taken;
  const QByteArray path = QFile::encodeName(SingleInstanceLockPath());
  bool wreckRemoved = false;
  // A second round follows the removal of a wreck, or a file that another
  // copy replaced between our opening and locking it.
  for (int round = 0; round < 3; ++round) {
    const int fd = OpenLockFile(path.constData());
    if (fd < 0) {
      const int error = errno;
      // ENXIO: a socket under the name.
      const bool wreck = error == EACCES || error == EPERM || error == ELOOP || error == ENXIO;
      if (!wreckRemoved && wreck && RemoveWreck(path.constData())) {
        wreckRemoved = true;
        continue;
      }
      return InstanceLock::Unavailable;
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0) {
      ::close(fd);
      return InstanceLock::Unavailable;
    }
    if (!S_ISREG(held.st_mode) || held.st_uid != ::geteuid()) {
      ::close(fd);
      if (!wreckRemoved && RemoveWreck(path.constData())) {
        wreckRemoved = true;
        continue;
      }
      return InstanceLock::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error == EWOULDBLOCK ? InstanceLock::HeldByAnotherCopy : InstanceLock::Unavailable;
    }
    struct stat named {};
    if (::stat(path.constData(), &named) != 0 || !SameFile(named, held)) {
      ::close(fd);
      continue;
    }
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY) WriteProcessId(fd);
    HeldLock() = fd;
    return InstanceLock::Taken;
  }
  return InstanceLock::Unavailable;
}

}  // namespace qra::platform
