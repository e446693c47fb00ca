#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

struct HeldFile {
  int fd;
  dev_t device;
  ino_t inode;
};

// The locked lock files of this process, kept open (and so locked) until it
// ends; the first one holds the process id.
std::vector<HeldFile>& HeldFiles() {
  static std::vector<HeldFile> held;
  return held;
}

void ReleaseAll() {
  for (const HeldFile& file : HeldFiles()) ::close(file.fd);
  HeldFiles().clear();
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsLockFile(const struct stat& entry) {
  return S_ISREG(entry.st_mode) && entry.st_uid == ::geteuid() && entry.st_nlink == 1;
}

bool HeldHere(const struct stat& entry) {
  for (const HeldFile& file : HeldFiles()) {
    if (file.device == entry.st_dev && file.inode == entry.st_ino) return true;
  }
  return false;
}

// Opens a lock file without following a symbolic link put there meanwhile
// and without waiting. A lock can be held through a read-only handle too.
int OpenLockFile(const char* path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::open(path, O_RDWR | kFlags);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(path, O_RDONLY | kFlags);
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

enum class Place {
  Locked,     // a lock file whose lock this process now holds
  Passed,     // nothing there (and none made), or a wreck
  Held,       // a lock file whose lock another process holds
  Undecided,  // the system failed us (no handle, no memory): nothing can be told
};

// Tries the lock of the file open as `fd`, found at `path` as `found`. On
// Locked the file is kept in HeldFiles(); otherwise it is closed. Nothing:
// the place changed meanwhile, to be looked at again.
std::optional<Place> TryLock(int fd, const char* path, const struct stat& found) {
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !SameFile(opened, found) || !IsLockFile(opened)) {
    ::close(fd);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Place::Held;
    return error == EINTR ? std::nullopt : std::optional<Place>(Place::Undecided);
  }
  // Still under its name, alone: else it was moved, removed or linked to in
  // the meantime, and the place is looked at again.
  struct stat named {};
  if (::lstat(path, &named) != 0 || !SameFile(named, opened) || !IsLockFile(named)) {
    ::close(fd);
    return std::nullopt;
  }
  HeldFiles().push_back({fd, opened.st_dev, opened.st_ino});
  return Place::Locked;
}

// One look at a place: makes a lock file there when it is empty and `make`
// is set, and tries the lock of a lock file found or made. Nothing: the
// place changed meanwhile.
std::optional<Place> LookAt(const char* path, bool make) {
  struct stat found {};
  if (::lstat(path, &found) != 0) {
    if (errno != ENOENT) return Place::Undecided;
    if (!make) return Place::Passed;
    const int fd = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) return std::nullopt;  // another copy made it first
      // No file can be made here (folder not writable or full): a lock file
      // at a later place may still be used.
      return errno == EMFILE || errno == ENFILE || errno == ENOMEM ? Place::Undecided : Place::Passed;
    }
    // Open to the other copies before it is locked, whatever the user's file
    // creation mask: they find it, not a wreck, at their second look.
    static_cast<void>(::fchmod(fd, 0600));
    if (::fstat(fd, &found) != 0) {
      ::close(fd);
      return Place::Undecided;
    }
    return TryLock(fd, path, found);
  }
  if (!IsLockFile(found)) return Place::Passed;  // a wreck: not even opened
  if (HeldHere(found)) return Place::Locked;
  const int fd = OpenLockFile(path);
  if (fd < 0) {
    if (errno == ENOENT || errno == ELOOP || errno == EINTR) return std::nullopt;
    // A file of the user's that the user cannot open is a wreck too.
    return errno == EACCES || errno == EPERM ? Place::Passed : Place::Undecided;
  }
  return TryLock(fd, path, found);
}

// A place that keeps changing under every look is passed over like a wreck.
Place Visit(const char* path, bool make) {
  for (int look = 0; look < 4; ++look) {
    if (const std::optional<Place> place = LookAt(path, make)) return *place;
  }
  return Place::Passed;
}

}  // namespace

QString SingleInstanceLockPath(int place) {
  QString path = LockFolder() + QLatin1Char('/') + SettingsApplicationName() + QLatin1Char('-') + UserName() +
                 QStringLiteral(".lock");
  if (place > 0) path += QLatin1Char('.') + QString::number(place);
  return path;
}

InstanceLock TakeSingleInstanceLock() {
  if (!HeldFiles().empty()) return InstanceLock::Taken;
  std::vector<QByteArray> paths;
  for (int place = 0; place < kSingleInstanceLockPlaces; ++place) {
    paths.push_back(QFile::encodeName(SingleInstanceLockPath(place)));
  }
  const auto refused = [](Place place) {
    ReleaseAll();
    return place == Place::Held ? InstanceLock::HeldByAnotherCopy : InstanceLock::Unavailable;
  };
  int first = -1;
  for (int place = 0; place < kSingleInstanceLockPlaces; ++place) {
    const Place found = Visit(paths[place].constData(), first < 0);
    if (found == Place::Held || found == Place::Undecided) return refused(found);
    if (found == Place::Locked && first < 0) first = place;
  }
  if (first < 0) return InstanceLock::Unavailable;
  for (int place = 0; place < first; ++place) {
    const Place found = Visit(paths[place].constData(), false);
    if (found == Place::Held || found == Place::Undecided) return refused(found);
  }
  WriteProcessId(HeldFiles().front().fd);
  return InstanceLock::Taken;
}

}  // namespace qra::platform
