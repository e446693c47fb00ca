#include "platform/SaveFile.h"

#include "platform/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace qra::platform {
namespace {

SaveFileCalls& Calls() {
  static SaveFileCalls calls = SystemSaveFileCalls();
  return calls;
}

// The file a save of `path` replaces: through symbolic links, the file they
// lead to (which need not exist yet), so that the link itself stays. Empty,
// with errno set, where the links cannot be followed: a loop, or a chain
// longer than the system itself would follow (ELOOP), or a link that cannot
// be read.
QByteArray FinalPath(const QByteArray& path) {
  static constexpr int kMostLinks = 40;  // as the system follows them
  QByteArray file = path;
  for (int links = 0;; ++links) {
    struct stat entry {};
    if (::lstat(file.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return file;
    if (links == kMostLinks) {
      errno = ELOOP;
      return {};
    }
    QByteArray target(static_cast<qsizetype>(entry.st_size > 0 ? entry.st_size : 255) + 1, '\0');
    ssize_t length;
    while ((length = ::readlink(file.constData(), target.data(), static_cast<size_t>(target.size()))) ==
           static_cast<ssize_t>(target.size())) {
      target.resize(target.size() * 2);  // the link grew since it was looked at
    }
    if (length < 0) return {};
    target.truncate(length);
    file = target.startsWith('/') ? target : file.left(file.lastIndexOf('/') + 1) + target;
  }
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

constexpr char kAccessAcl[] = "system.posix_acl_access";

// The value of the extended attribute `name` of `file`; false (errno set)
// where it cannot be read.
bool ReadAttribute(const char* file, const char* name, QByteArray* value) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = ::getxattr(file, name, nullptr, 0);
    if (size < 0) return false;
    value->resize(size);
    const ssize_t got = ::getxattr(file, name, value->data(), static_cast<size_t>(size));
    if (got >= 0) {
      value->truncate(got);
      return true;
    }
    if (errno != ERANGE) return false;  // ERANGE: it grew in between
  }
  return false;
}

// The names of `file`'s extended attributes; empty where it has none, its
// file system keeps none, or they cannot be listed.
std::vector<QByteArray> AttributeNames(const char* file) {
  std::vector<QByteArray> names;
  QByteArray list;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = ::listxattr(file, nullptr, 0);
    if (size <= 0) return names;
    list.resize(size);
    const ssize_t got = ::listxattr(file, list.data(), static_cast<size_t>(size));
    if (got >= 0) {
      list.truncate(got);
      break;
    }
    if (errno != ERANGE) return names;
    list.clear();
  }
  for (const QByteArray& name : list.split('\0')) {
    if (!name.isEmpty()) names.push_back(name);
  }
  return names;
}

// The permissions (rwx bits) that the access ACL `acl`, in the system's form
// (a version number, then entries of tag, permissions and id, all
// little-endian), gives the file's owning group: its own entry limited by
// the mask. -1 where `acl` cannot be read so.
int OwningGroupPermissions(const QByteArray& acl) {
  const auto number = [&acl](qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(acl[at + i]);
    return value;
  };
  constexpr qsizetype kHeader = sizeof(posix_acl_xattr_header);
  constexpr qsizetype kEntry = sizeof(posix_acl_xattr_entry);
  if (acl.size() < kHeader || (acl.size() - kHeader) % kEntry != 0) return -1;
  if (number(0, 4) != POSIX_ACL_XATTR_VERSION) return -1;
  int group = -1;
  int mask = 07;
  for (qsizetype at = kHeader; at < acl.size(); at += kEntry) {
    const std::uint32_t tag = number(at, 2);
    const int permissions = static_cast<int>(number(at + 2, 2) & 07);
    if (tag == ACL_GROUP_OBJ) group = permissions;
    if (tag == ACL_MASK) mask = permissions;
  }
  return group < 0 ? -1 : (group & mask);
}

// Gives the new file `fd` what decides who may use the file `old` it
// replaces, so that a save neither takes access away nor gives more: its
// user attributes and its access ACL, its owner where the user may give it
// (the superuser), its group where the user may give it (a group of the
// user's; any group for the superuser), and its permissions. Where the owner
// or the group cannot be kept, the new file has the user's, and the rest is
// kept all the same.
//
// Where the ACL cannot be copied (its file system keeps none after all, or
// no room is left for it), the owning group gets only what its ACL entry
// gave it, never the ACL's mask: with an ACL the mask stands in the
// permission bits where the group's own permissions stand without one.
// Where the old file has no ACL, the new one keeps none that its folder
// gave it.
//
// The set-id bits are kept only with the owner and group they were given
// for: a program of another user's must not run as this user. The order
// matters: the system clears set-id bits on a write by an ordinary user and
// on a change of owner or group, so all this comes after the last write, and
// the permissions last; and the attributes come while the file is still the
// user's alone, writable by its owner.
void KeepAccess(int fd, const char* oldFile, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) {
    made.st_uid = ::geteuid();
    made.st_gid = ::getegid();
  }
  mode_t mode = old.st_mode & 07777;

  QByteArray acl;
  if (ReadAttribute(oldFile, kAccessAcl, &acl)) {
    if (Calls().setAttribute(fd, kAccessAcl, acl.constData(), static_cast<size_t>(acl.size()), 0) != 0) {
      const int group = OwningGroupPermissions(acl);
      mode = (mode & ~static_cast<mode_t>(S_IRWXG)) | (group < 0 ? 0 : static_cast<mode_t>(group) << 3);
    }
  } else if (errno == ENODATA || errno == ENOTSUP) {
    static_cast<void>(::fremovexattr(fd, kAccessAcl));  // fails where none was given
  } else {
    // Whether the old file has an ACL is not known, and so whether its group
    // bits are the group's or a mask: the group gets none.
    mode &= ~static_cast<mode_t>(S_IRWXG);
  }
  // The user's own attributes. Those of the system (a security label, file
  // capabilities, a trusted attribute) are not the user's to give, and the
  // capabilities of a program would be given to new content.
  for (const QByteArray& name : AttributeNames(oldFile)) {
    QByteArray value;
    if (name.startsWith("user.") && ReadAttribute(oldFile, name.constData(), &value)) {
      static_cast<void>(
          Calls().setAttribute(fd, name.constData(), value.constData(), static_cast<size_t>(value.size()), 0));
    }
  }

  if (made.st_uid != old.st_uid && ::fchown(fd, old.st_uid, old.st_gid) == 0) {
    made.st_uid = old.st_uid;
    made.st_gid = old.st_gid;
  }
  if (made.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) made.st_gid = old.st_gid;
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

SaveFileCalls SystemSaveFileCalls() { return {::fsync, ::close, ::rename, ::fsync, ::fsetxattr}; }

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
  const QByteArray target = FinalPath(QFile::encodeName(path));
  if (target.isEmpty()) return fail(errno);
  struct stat old {};
  const bool exists = ::stat(target.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return fail(errno);
  if (exists && S_ISDIR(old.st_mode)) return fail(EISDIR);
  // A file the user may not write stays as it is, though its folder would
  // let it be replaced.
  if (exists && ::access(target.constData(), W_OK) != 0) return fail(errno);

  // The new file is the user's alone until it has the old one's access.
  const QByteArray folder = FolderOf(target);
  QByteArray written;
  int fd = OpenNewFileIn(folder, exists ? 0600 : 0666, &written);
  if (fd < 0) return fail(errno);
  const auto abandon = [&](int reason) {
    if (fd >= 0) ::close(fd);
    ::unlink(written.constData());
    return fail(reason);
  };
  if (!WriteAll(fd, bytes)) return abandon(errno);
  if (exists) KeepAccess(fd, target.constData(), old);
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

QString NotSavedMessage(const QString& failure, const QString& path, const QString& reason) {
  return QStringLiteral("%1 \"%2\".\n\n%3").arg(failure, QDir::toNativeSeparators(path), reason);
}

bool TellSaveOutcome(SaveResult result, const QString& path, const QString& reason, const QString& failure) {
  switch (result) {
    case SaveResult::Saved:
      return true;
    case SaveResult::SavedUnconfirmed:
      MsgBox(SavedUnconfirmedMessage(path, reason), MsgIcon::Exclamation);
      return true;
    case SaveResult::NotSaved:
      break;
  }
  MsgBox(NotSavedMessage(failure, path, reason), MsgIcon::Critical);
  return false;
}

bool SaveFileTellingUser(const QString& path, QByteArrayView bytes, const QString& failure) {
  QString reason;
  const SaveResult result = SaveFileWhole(path, bytes, &reason);
  return TellSaveOutcome(result, path, reason, failure);
}

}  // namespace qra::platform
