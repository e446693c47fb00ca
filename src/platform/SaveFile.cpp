#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qra::platform {
namespace {

SaveFileCalls& Calls() {
  static SaveFileCalls calls{::fsync, ::close, ::rename, ::fsync};
  return calls;
}


// The file a save of `path` replaces: through symbolic links, the file they
// lead to (which need not exist yet), so that the link itself stays.
QString FinalPath(const QString& path) {
  QFileInfo file(path);
  int depth = 128;
  while (--depth > 0 && file.isSymLink()) file.setFile(file.symLinkTarget());
  return depth > 0 ? file.filePath() : path;
}

// The folder part of `target` with its closing '/'; empty for a name in the
// current folder.
QByteArray FolderOf(const QByteArray& target) { return target.left(target.lastIndexOf('/') + 1); }

// Makes a new file in `folder` with a short name of its own, so that any
// target name the file system accepts can be saved; -1 (errno set) when none
// can be made.
int OpenNewFileIn(const QByteArray& folder, mode_t mode, QByteArray* name) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = folder + ".qra-";
    for (int i = 0; i < 8; ++i) {
      *name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) - 1)];
    }
    *name += ".tmp";
    const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// Gives the new file `fd` the group and permissions of the file it replaces.
// The group is kept where the user may give it (a group of the user's; any
// group for the superuser); otherwise the new file has the user's group and
// the rest is kept all the same. The set-id bits are kept only with the owner
// and group they were given for: a program of another user's must not run as
// this user. Permissions come after the group, as a change of group clears
// the set-id bits.
void KeepGroupAndPermissions(int fd, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) {
    made.st_uid = ::geteuid();
    made.st_gid = ::getegid();
  }
  if (made.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) made.st_gid = old.st_gid;
  mode_t mode = old.st_mode & 07777;
  if (made.st_uid != old.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
  if (made.st_gid != old.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
  static_cast<void>(::fchmod(fd, mode));  // where the file system keeps none, it has none
}

// Flushes the folder's entries to the disk, the renamed file's among them.
// False (errno set) when the flush fails; a folder this process cannot open,
// or one on a file system that cannot flush folders (EINVAL), is no failure.
bool SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool synced = Calls().syncFolder(fd) == 0 || errno == EINVAL;
  const int reason = errno;
  ::close(fd);
  errno = reason;
  return synced;
}

}  // namespace

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

SaveFileCalls SetSaveFileCallsForTests(const SaveFileCalls& calls) {
  const SaveFileCalls previous = Calls();
  Calls() = calls;
  return previous;
}

// Written with the system's calls, so that a failure is known by the call
// that failed and its reason (a write cut short by a file-size limit, for
// one, leaves Qt's file classes without any).
SaveResult SaveFileWhole(const QString& path, QByteArrayView bytes, QString* error) {
  const auto fail = [error](int reason, SaveResult result = SaveResult::NotSaved) {
    if (error) *error = SystemReason(reason);
    return result;
  };
  if (path.isEmpty()) return fail(ENOENT);
  const QByteArray target = QFile::encodeName(FinalPath(path));
  struct stat old {};
  const bool exists = ::stat(target.constData(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return fail(EISDIR);
  // A file the user may not write stays as it is, though its folder would
  // let it be replaced.
  if (exists && ::access(target.constData(), W_OK) != 0) return fail(errno);

  // The new file is the user's alone until it has the old one's group and
  // permissions.
  const QByteArray folder = FolderOf(target);
  QByteArray written;
  int fd = OpenNewFileIn(folder, exists ? 0600 : 0666, &written);
  if (fd < 0) return fail(errno);
  const auto abandon = [&](int reason) {
    if (fd >= 0) ::close(fd);
    ::unlink(written.constData());
    return fail(reason);
  };
  if (exists) KeepGroupAndPermissions(fd, old);
  if (!WriteAll(fd, bytes)) return abandon(errno);
  // A file system that cannot sync (EINVAL) has its bytes all the same.
  if (Calls().fsync(fd) != 0 && errno != EINVAL) return abandon(errno);
  const int closed = Calls().close(fd);
  fd = -1;
  if (closed != 0 && errno != EINTR) return abandon(errno);
  if (Calls().rename(written.constData(), target.constData()) != 0) return abandon(errno);
  // The new file is in place; a failing flush of the folder means it may not
  // stay there through a crash, and the user is told so.
  if (!SyncFolder(folder)) return fail(errno, SaveResult::SavedUnconfirmed);
  return SaveResult::Saved;
}

QString SavedUnconfirmedMessage(const QString& path, const QString& reason) {
  return QStringLiteral("The file \"%1\" has been saved, but the system could not confirm that it is safely on the disk.\n\n%2")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace qra::platform
