#include "platform/SaveFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "platform/FileAccess.h"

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
std::string FinalPath(const std::string& path) {
  static constexpr int kMostLinks = 40;  // as the system follows them
  std::string file = path;
  for (int links = 0;; ++links) {
    struct stat entry {};
    if (::lstat(file.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return file;
    if (links == kMostLinks) {
      errno = ELOOP;
      return {};
    }
    std::string target(static_cast<size_t>(entry.st_size > 0 ? entry.st_size : 255) + 1, '\0');
    ssize_t length;
    while ((length = ::readlink(file.c_str(), target.data(), target.size())) == static_cast<ssize_t>(target.size())) {
      target.resize(target.size() * 2);  // the link grew since it was looked at
    }
    if (length < 0) return {};
    target.resize(static_cast<size_t>(length));
    file = target.front() == '/' ? target : file.substr(0, file.rfind('/') + 1) + target;
  }
}

// The folder part of `file` with its closing '/'; empty for a name in the
// current folder.
std::string FolderOf(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }

// Makes a new file named `start`, eight random letters and `end`, that no
// other file had; -1 (errno set) when none can be made. A name of its own
// keeps the file's name short, so that any target name the file system
// accepts can be saved.
int OpenNewFile(const std::string& start, const char* end, mode_t mode, std::string* name) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint8_t random[8] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
      for (std::uint8_t& byte : random) byte = static_cast<std::uint8_t>(std::rand());
    }
    *name = start;
    for (const std::uint8_t byte : random) *name += kLetters[byte % (sizeof kLetters - 1)];
    *name += end;
    const int fd = ::open(name->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes `bytes` into `fd` from `offset` on; false (errno set) when a write
// failed.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = Calls().writeAt(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
  }
  return true;
}

// Writes the whole content of `from` into `to` from its start; false (errno
// set) when a read or write failed.
bool CopyContent(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAllAt(to, std::string_view(buffer.data(), static_cast<size_t>(got)), offset)) return false;
    offset += got;
  }
}

// Flushes `fd` to the disk; a file system that cannot (EINVAL) has its bytes
// all the same.
bool Flush(int fd) { return Calls().fsync(fd) == 0 || errno == EINVAL; }

// Flushes the folder's entries to the disk, the renamed file's among them.
// False (errno set) when the flush fails; a folder this process cannot open,
// or one on a file system that cannot flush folders (EINVAL), is no failure.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool synced = Calls().syncFolder(fd) == 0 || errno == EINVAL;
  const int reason = errno;
  ::close(fd);
  errno = reason;
  return synced;
}

// Whether a new file of this user's can be given the owner and group of
// `old`: the superuser gives any; an ordinary user keeps a file its own and
// gives it a group it belongs to.
bool MayGiveOwnerAndGroup(const struct stat& old) {
  const uid_t user = ::geteuid();
  if (user == 0) return true;
  if (user != old.st_uid) return false;
  if (old.st_gid == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(static_cast<size_t>(count > 0 ? count : 0));
  const int got = ::getgroups(static_cast<int>(groups.size()), groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<size_t>(i)] == old.st_gid) return true;
  }
  return false;
}

// The program's words for a file of the kind `mode` that is not a regular
// file.
std::string NotAFileReason(mode_t mode) {
  if (S_ISFIFO(mode)) return "Is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device, not a file";
  if (S_ISSOCK(mode)) return "Is a socket, not a file";
  return "Is not a regular file";
}

// Where a copy of a file's old content is kept while the file is written in
// place: a folder of the user's own that only the user may use, made where
// it is missing; empty where there is none.
std::string StateFolder() {
  std::string base;
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
    base = state;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    base = std::string(home) + "/.local";
    ::mkdir(base.c_str(), 0700);
    base += "/state";
  } else {
    return {};
  }
  ::mkdir(base.c_str(), 0700);
  const std::string folder = base + "/quarvel-revoz-astrology";
  ::mkdir(folder.c_str(), 0700);
  struct stat entry {};
  if (::lstat(folder.c_str(), &entry) != 0 || !S_ISDIR(entry.st_mode) || entry.st_uid != ::geteuid() ||
      (entry.st_mode & 077) != 0) {
    return {};
  }
  return folder + "/";
}

// The temporary folder, with its closing '/'.
std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = folder && folder[0] == '/' ? folder : "/tmp";
  if (path.back() != '/') path += '/';
  return path;
}

// Copies the content of the open file `fd`, named `target`, into a new file
// of the user's alone, flushed to the disk: in the state folder, else in the
// temporary folder. Gives its open descriptor and its name; -1 (errno set,
// for the last place tried) where no copy could be made.
int KeepCopy(int fd, const std::string& target, std::string* copy) {
  std::string name = target.substr(target.rfind('/') + 1).substr(0, 200);
  for (const std::string& folder : {StateFolder(), TemporaryFolder()}) {
    if (folder.empty()) continue;
    const int copied = OpenNewFile(folder + name + ".", ".old", 0600, copy);
    if (copied < 0) continue;
    if (CopyContent(fd, copied) && Flush(copied)) return copied;
    const int reason = errno;
    ::close(copied);
    ::unlink(copy->c_str());
    errno = reason;
  }
  copy->clear();
  return -1;
}

// How a save by replacement ended: done (saved or not), or the new file
// could not stand in for the old one, which is then written in place.
enum class Replaced { Done, WriteInPlace };

// The save by replacement: `old`, where given, is the access of the file
// replaced.
Replaced Replace(const std::string& target, std::string_view bytes, const FileAccess* old, SaveResult* result,
                 int* reason) {
  const auto done = [&](int why, SaveResult how = SaveResult::NotSaved) {
    *reason = why;
    *result = how;
    return Replaced::Done;
  };
  const std::string folder = FolderOf(target);
  std::string written;
  // The new file is the user's alone until it has the old one's access.
  int fd = OpenNewFile(folder + ".qra-", ".tmp", old ? 0600 : 0666, &written);
  if (fd < 0) {
    return old && (errno == EACCES || errno == EPERM) ? Replaced::WriteInPlace : done(errno);
  }
  const auto abandon = [&](int why) {
    if (fd >= 0) ::close(fd);
    ::unlink(written.c_str());
    errno = why;
  };
  if (!WriteAllAt(fd, bytes, 0)) {
    abandon(errno);
    return done(errno);
  }
  if (old) {
    GiveFileAccess(fd, *old, {Calls().setAttribute, Calls().changeOwner});
    FileAccess made;
    if (!ReadFileAccess(fd, &made) || made != *old) {
      abandon(0);
      return Replaced::WriteInPlace;
    }
  }
  if (!Flush(fd)) {
    abandon(errno);
    return done(errno);
  }
  const int closed = Calls().close(fd);
  fd = -1;
  if (closed != 0 && errno != EINTR) {  // EINTR: closed all the same
    abandon(errno);
    return done(errno);
  }
  if (Calls().rename(written.c_str(), target.c_str()) != 0) {
    abandon(errno);
    return done(errno);
  }
  // The new file is in place; a failing flush of the folder means it may not
  // stay there through a crash, and the user is told so.
  if (!SyncFolder(folder)) return done(errno, SaveResult::SavedUnconfirmed);
  return done(0, SaveResult::Saved);
}

// The save in place of the regular file `target`, whose entry was `old`.
// Empty when saved; else why not.
std::string WriteInPlace(const std::string& target, std::string_view bytes, const struct stat& old) {
  // Not blocking: should a pipe have taken the file's place since it was
  // looked at, it is found out below instead of waited on.
  const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == EACCES && ::access(target.c_str(), W_OK) == 0) {
    return "The file cannot be read, so its old content could not be kept safe while the new content is written: " +
           SystemReason(EACCES);
  }
  if (fd < 0) return SystemReason(errno);
  struct stat entry {};
  if (::fstat(fd, &entry) != 0) {
    const int reason = errno;
    ::close(fd);
    return SystemReason(reason);
  }
  if (!S_ISREG(entry.st_mode)) {
    ::close(fd);
    return NotAFileReason(entry.st_mode);
  }
  std::string copyName;
  const int copy = KeepCopy(fd, target, &copyName);
  if (copy < 0) {
    const std::string why = SystemReason(errno);
    ::close(fd);
    return "No copy of the old content could be kept safe while the new content is written: " + why;
  }
  // Writing clears the set-id bits; a user's own file gets them back.
  const bool own = ::geteuid() == old.st_uid;
  const auto keepMode = [&] {
    struct stat now {};
    return !own || (::fstat(fd, &now) == 0 && (now.st_mode & 07777) == (old.st_mode & 07777)) ||
           ::fchmod(fd, old.st_mode & 07777) == 0;
  };
  std::string why;
  if (!WriteAllAt(fd, bytes, 0) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || !keepMode() ||
      !Flush(fd)) {
    why = SystemReason(errno);
    // The old content back, from the copy, over the space it had: cut to its
    // size first, so that a full disk has room for it.
    struct stat copied {};
    if (::fstat(copy, &copied) != 0 || ::ftruncate(fd, copied.st_size) != 0 || !CopyContent(copy, fd) ||
        !keepMode() || !Flush(fd)) {
      why += "\n\nThe file's old content could not be put back (" + SystemReason(errno) + "). It is kept in \"" +
             copyName + "\".";
      ::close(copy);
      ::close(fd);
      return why;
    }
  }
  ::close(copy);
  ::unlink(copyName.c_str());
  ::close(fd);
  return why;
}

}  // namespace

std::string SystemReason(int error) { return std::strerror(error); }

SaveFileCalls SystemSaveFileCalls() {
  return {::pwrite, ::fsync, ::close, ::rename, ::fsync, ::fsetxattr, ::fchown};
}

SaveFileCalls SetSaveFileCallsForTests(const SaveFileCalls& calls) {
  const SaveFileCalls previous = Calls();
  Calls() = calls;
  return previous;
}

// Written with the system's calls, so that a failure is known by the call
// that failed and its reason (a write cut short by a file-size limit, for
// one, leaves a stream without any).
SaveResult SaveFileWhole(const std::string& path, std::string_view bytes, std::string* error) {
  const auto fail = [error](const std::string& why, SaveResult result = SaveResult::NotSaved) {
    if (error) *error = why;
    return result;
  };
  if (path.empty()) return fail(SystemReason(ENOENT));
  const std::string target = FinalPath(path);
  if (target.empty()) return fail(SystemReason(errno));
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return fail(SystemReason(errno));
  if (exists && S_ISDIR(old.st_mode)) return fail(SystemReason(EISDIR));
  if (exists && !S_ISREG(old.st_mode)) return fail(NotAFileReason(old.st_mode));
  // A file the user may not write stays as it is, though its folder would
  // let it be replaced.
  if (exists && ::access(target.c_str(), W_OK) != 0) return fail(SystemReason(errno));

  FileAccess access;
  if (!exists || (MayGiveOwnerAndGroup(old) && ReadFileAccess(target.c_str(), &access))) {
    SaveResult result = SaveResult::NotSaved;
    int reason = 0;
    if (Replace(target, bytes, exists ? &access : nullptr, &result, &reason) == Replaced::Done) {
      return result == SaveResult::Saved ? result : fail(SystemReason(reason), result);
    }
  }
  const std::string why = WriteInPlace(target, bytes, old);
  return why.empty() ? SaveResult::Saved : fail(why);
}

}  // namespace qra::platform
