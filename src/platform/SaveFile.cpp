#include "platform/SaveFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/SystemReason.h"

namespace qra::platform {
namespace {

SaveFileCalls& Calls() {
  static SaveFileCalls calls = SystemSaveFileCalls();
  return calls;
}

int SystemOpenAt(int folder, const char* name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); }
int SystemLock(int fd, struct flock* lock) { return ::fcntl(fd, F_OFD_SETLK, lock); }

// An open file descriptor, closed when it goes.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Fd() { Reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int Release() { return std::exchange(fd_, -1); }
  void Reset(int fd = -1) {
    if (fd_ >= 0) {
      const int reason = errno;
      ::close(fd_);
      errno = reason;
    }
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens the folder `name` (relative to `at`) only to find files in it: no
// permission to read it is needed.
Fd OpenFolder(int at, const char* name) { return Fd(::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC)); }

// Eight letters for a file name that nobody can guess: from the system's
// random source, else from the clock, the process and a count of its own
// (names must still differ from run to run).
std::string RandomLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uint8_t random[8] = {};
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    static std::uint64_t count = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_sec) * 1000000007u ^ static_cast<std::uint64_t>(now.tv_nsec) ^
                          static_cast<std::uint64_t>(::getpid()) << 40 ^ ++count << 20;
    for (std::uint8_t& byte : random) {  // splitmix64, a byte at a time
      mixed += 0x9e3779b97f4a7c15u;
      std::uint64_t z = mixed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
      byte = static_cast<std::uint8_t>(z ^ (z >> 31));
    }
  }
  std::string letters;
  for (const std::uint8_t byte : random) letters += kLetters[byte % (sizeof kLetters - 1)];
  return letters;
}

// Makes a new file in `folder` named `start`, eight random letters and
// `end`, that no other file had; an empty Fd (errno set) when none can be
// made. A name of its own keeps the file's name short, so that any target
// name the file system accepts can be saved.
Fd OpenNewFile(int folder, const std::string& start, const char* end, mode_t mode, std::string* name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = start + RandomLetters() + end;
    Fd fd(Calls().openAt(folder, name->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.ok() || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return Fd();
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

// Flushes the entries of `folder` to the disk, a file put there among them.
// False (errno set) when the flush fails; a folder this process may not
// read, or one on a file system that cannot flush folders (EINVAL), is no
// failure.
bool SyncFolder(int folder) {
  const Fd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable.ok()) return true;
  return Calls().syncFolder(readable.get()) == 0 || errno == EINVAL;
}

// Whether the user belongs to the group `group`.
bool InGroup(gid_t group) {
  if (group == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(static_cast<size_t>(count > 0 ? count : 0));
  const int got = ::getgroups(static_cast<int>(groups.size()), groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<size_t>(i)] == group) return true;
  }
  return false;
}

// Whether a new file of this user's can be given the owner and group of a
// file whose entry is `old`: the superuser gives any; an ordinary user keeps
// a file its own and gives it a group it belongs to. A shortcut of what the
// comparison after GiveFileAccess decides: where this is false, that
// comparison would fail, so no new file is made.
bool MayGiveOwnerAndGroup(const struct stat& old) {
  const uid_t user = ::geteuid();
  return user == 0 || (user == old.st_uid && InGroup(old.st_gid));
}

// The program's words for a file of the kind `mode` that is not a regular
// file.
std::string NotAFileReason(mode_t mode) {
  if (S_ISDIR(mode)) return SystemReason(EISDIR);
  if (S_ISFIFO(mode)) return "Is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device, not a file";
  if (S_ISSOCK(mode)) return "Is a socket, not a file";
  return "Is not a regular file";
}

// A file's permission bits as people write them: "0644", "2770".
std::string Octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// How one try of a save ended: saved, or not saved for `why`; or another
// file took the name meanwhile and the save starts over; or the new file
// could not stand in for the old one, which is then written in place.
struct Outcome {
  enum class Step { Done, StartOver, WriteInPlace };
  Step step = Step::Done;
  SaveResult result = SaveResult::NotSaved;
  std::string why;

  static Outcome Saved() { return {Step::Done, SaveResult::Saved, {}}; }
  static Outcome Failed(std::string why, SaveResult result = SaveResult::NotSaved) {
    return {Step::Done, result, std::move(why)};
  }
  static Outcome Failed(int error, SaveResult result = SaveResult::NotSaved) {
    return Failed(SystemReason(error), result);
  }
  static Outcome StartOver() { return {Step::StartOver, SaveResult::NotSaved, {}}; }
  static Outcome InPlace() { return {Step::WriteInPlace, SaveResult::NotSaved, {}}; }
};

// Where a file is saved: its folder, open, and its name there. Once the path
// is followed, every look and every write goes through the folder that was
// opened, so that a folder on the path that is moved or swapped for a link
// meanwhile does not lead the save elsewhere.
struct Place {
  Fd folder;
  std::string name;
};

// Whether the system's rule for links in shared folders keeps the link
// `link` in `folder` from being followed: the folder is sticky and anyone
// may write it, and the link is neither the user's own nor the folder
// owner's.
bool LinkOfAnotherUserInASharedFolder(int folder, const struct stat& link) {
  struct stat entry {};
  if (::fstat(folder, &entry) != 0) return true;
  return (entry.st_mode & S_ISVTX) && (entry.st_mode & S_IWOTH) && link.st_uid != ::geteuid() &&
         link.st_uid != entry.st_uid;
}

// Follows `path` to the place of the file a save writes: through symbolic
// links, the file they lead to (which need not exist yet), so that the link
// itself stays. False, with `why`, where the links cannot be followed: a
// loop or a chain longer than the system itself follows, a link that cannot
// be read, or a link of another user's in a shared folder.
bool Follow(const std::string& path, Place* place, std::string* why) {
  static constexpr int kMostLinks = 40;  // as the system follows them
  const auto failed = [why](const std::string& reason) {
    *why = reason;
    return false;
  };
  std::string current = path;
  Fd linkFolder;  // the folder of the last link followed, where a relative target starts
  for (int links = 0;; ++links) {
    const size_t slash = current.rfind('/');
    const std::string folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : current.substr(0, slash);
    const std::string name = slash == std::string::npos ? current : current.substr(slash + 1);
    const int from = linkFolder.ok() ? linkFolder.get() : AT_FDCWD;
    if (name.empty() || name == "." || name == "..") {  // a folder's own name
      const Fd named = OpenFolder(from, current.c_str());
      return failed(SystemReason(named.ok() ? EISDIR : errno));
    }
    Fd folder = OpenFolder(from, folderPath.c_str());
    if (!folder.ok()) return failed(SystemReason(errno));
    struct stat entry {};
    if (::fstatat(folder.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(entry.st_mode)) {
      *place = {std::move(folder), name};
      return true;
    }
    if (links == kMostLinks) return failed(SystemReason(ELOOP));
    if (LinkOfAnotherUserInASharedFolder(folder.get(), entry)) {
      return failed(
          "Is a symbolic link that another user put in a folder anyone may write; such a link is not followed");
    }
    std::string target(static_cast<size_t>(entry.st_size > 0 ? entry.st_size : 255) + 1, '\0');
    ssize_t length;
    while ((length = ::readlinkat(folder.get(), name.c_str(), target.data(), target.size())) ==
           static_cast<ssize_t>(target.size())) {
      target.resize(target.size() * 2);  // the link grew since it was looked at
    }
    if (length < 0) return failed(SystemReason(errno));
    target.resize(static_cast<size_t>(length));
    current = target;
    linkFolder = std::move(folder);
  }
}

// `folder` where it belongs to the user; else none.
Fd IfOwn(Fd folder) {
  struct stat entry {};
  if (!folder.ok() || ::fstat(folder.get(), &entry) != 0 || entry.st_uid != ::geteuid()) return Fd();
  return folder;
}

// A folder of the user's own under `at`, made (only the user may use it)
// where it is missing.
Fd OwnFolder(int at, const char* name) {
  ::mkdirat(at, name, 0700);
  return IfOwn(OpenFolder(at, name));
}

// A folder where a copy of a file's old content is kept, open, with its path.
struct CopyFolder {
  Fd fd;
  std::string path;
};

// The user's state folder for the program: quarvel-revoz-astrology in
// $XDG_STATE_HOME, else in ~/.local/state, that only the user may use. It is
// made only where every folder on the way belongs to the user: the superuser
// with another user's HOME (after su) makes nothing in that home.
CopyFolder StateFolder() {
  Fd base;
  std::string path;
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
    path = state;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const size_t slash = path.rfind('/');
    // An existing state folder of the user's own may stand in a folder of
    // anyone's; a missing one is made only in a folder of the user's.
    base = IfOwn(OpenFolder(AT_FDCWD, path.c_str()));
    if (!base.ok()) {
      const Fd parent = IfOwn(OpenFolder(AT_FDCWD, slash == 0 ? "/" : path.substr(0, slash).c_str()));
      if (parent.ok()) base = OwnFolder(parent.get(), path.c_str() + slash + 1);
    }
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    path = home;
    const Fd homeFolder = IfOwn(OpenFolder(AT_FDCWD, home));  // a home is never made
    const Fd local = homeFolder.ok() ? OwnFolder(homeFolder.get(), ".local") : Fd();
    base = local.ok() ? OwnFolder(local.get(), "state") : Fd();
    path += "/.local/state";
  }
  if (!base.ok()) return {};
  Fd folder = OwnFolder(base.get(), "quarvel-revoz-astrology");
  struct stat entry {};
  if (!folder.ok() || ::fstat(folder.get(), &entry) != 0 || (entry.st_mode & 077) != 0) return {};
  return {std::move(folder), path + "/quarvel-revoz-astrology/"};
}

// The temporary folder.
CopyFolder TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = folder && folder[0] == '/' ? folder : "/tmp";
  if (path.back() != '/') path += '/';
  return {OpenFolder(AT_FDCWD, path.c_str()), path};
}

// At most `size` bytes of `name`, cut before a character of several bytes
// (UTF-8) rather than through it.
std::string Shortened(const std::string& name, size_t size) {
  if (name.size() <= size) return name;
  while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xc0) == 0x80) --size;
  return name.substr(0, size);
}

// A copy of a file's old content: open, with the folder it is in.
struct Copy {
  Fd fd;
  CopyFolder folder;
  std::string name;
  std::string Path() const { return folder.path + name; }
};

// Copies the content of the open file `fd`, named `name`, into a new file of
// the user's alone, flushed to the disk with its folder's entry: in the state
// folder, else in the temporary folder. False (errno set, for the last place
// tried) where no copy could be made.
bool KeepCopy(int fd, const std::string& name, Copy* copy) {
  const std::string start = Shortened(name, 200) + ".";
  CopyFolder folders[] = {StateFolder(), TemporaryFolder()};
  for (CopyFolder& folder : folders) {
    if (!folder.fd.ok()) continue;
    std::string copyName;
    Fd copied = OpenNewFile(folder.fd.get(), start, ".old", 0600, &copyName);
    if (!copied.ok()) continue;
    if (CopyContent(fd, copied.get()) && Flush(copied.get()) && SyncFolder(folder.fd.get())) {
      *copy = {std::move(copied), std::move(folder), std::move(copyName)};
      return true;
    }
    const int reason = errno;
    ::unlinkat(folder.fd.get(), copyName.c_str(), 0);
    errno = reason;
  }
  return false;
}

// The open file description lock that keeps two saves of one file apart:
// taken on the file to be saved, waiting a few seconds for a save that holds
// it. It goes with the file's last descriptor.
enum class Lock { Held, Busy, Unavailable, Failed };
Lock LockFile(int fd) {
  static constexpr auto kWait = std::chrono::seconds(3);
  const auto until = std::chrono::steady_clock::now() + kWait;
  for (;;) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (Calls().lock(fd, &lock) == 0) return Lock::Held;
    switch (errno) {
      case EINTR: continue;
      case EAGAIN:
      case EACCES:
        if (std::chrono::steady_clock::now() >= until) return Lock::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      case ENOLCK:
      case EOPNOTSUPP:
      case EINVAL:
      case ENOSYS: return Lock::Unavailable;
      default: return Lock::Failed;
    }
  }
}

// Whether the renameat2 flag asked for is one the file system does not know.
bool CannotRenameSo(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// The save by replacement, in `place`: `old`, where given, is the access of
// the file `locked` that the new file replaces.
Outcome Replace(const Place& place, std::string_view bytes, const FileAccess* old, const struct stat* locked) {
  const int folder = place.folder.get();
  std::string written;
  // The new file is the user's alone until it has the old one's access.
  Fd fd = OpenNewFile(folder, ".qra-", ".tmp", old ? 0600 : 0666, &written);
  if (!fd.ok()) return old && (errno == EACCES || errno == EPERM) ? Outcome::InPlace() : Outcome::Failed(errno);
  const auto abandon = [&](Outcome outcome) {
    fd.Reset();
    ::unlinkat(folder, written.c_str(), 0);
    return outcome;
  };
  if (!WriteAllAt(fd.get(), bytes, 0)) return abandon(Outcome::Failed(errno));
  if (old) {
    GiveFileAccess(fd.get(), *old, Calls().access);
    FileAccess made;
    if (!ReadFileAccess(fd.get(), &made, Calls().access) || made != *old) return abandon(Outcome::InPlace());
  }
  if (!Flush(fd.get())) return abandon(Outcome::Failed(errno));
  const int closed = Calls().close(fd.Release());
  if (closed != 0 && errno != EINTR) return abandon(Outcome::Failed(errno));  // EINTR: closed all the same

  const char* name = place.name.c_str();
  const auto underTheName = [&](const struct stat& file) {
    struct stat entry {};
    return ::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(entry, file);
  };
  if (!old) {
    // A new file never takes the place of one that came meanwhile.
    if (Calls().rename(folder, written.c_str(), folder, name, RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) return abandon(Outcome::StartOver());
      if (!CannotRenameSo(errno) || Calls().rename(folder, written.c_str(), folder, name, 0) != 0) {
        return abandon(Outcome::Failed(errno));
      }
    }
  } else if (Calls().rename(folder, written.c_str(), folder, name, RENAME_EXCHANGE) == 0) {
    // The two swapped places: the new file is under the name, and the file
    // it swapped with must be the one locked; else it goes back.
    struct stat swapped {};
    if (::fstatat(folder, written.c_str(), &swapped, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(swapped, *locked)) {
      if (Calls().rename(folder, written.c_str(), folder, name, RENAME_EXCHANGE) != 0) {
        return Outcome::Failed("Another file took the file's place while it was being saved; that file is now named \"" +
                               written + "\" in the same folder, and the new content is in the file's place");
      }
      return abandon(Outcome::StartOver());
    }
    ::unlinkat(folder, written.c_str(), 0);
  } else if (!CannotRenameSo(errno)) {
    return abandon(Outcome::Failed(errno));
  } else if (!underTheName(*locked)) {  // a file system that cannot swap: the last look before the rename
    return abandon(Outcome::StartOver());
  } else if (Calls().rename(folder, written.c_str(), folder, name, 0) != 0) {
    return abandon(Outcome::Failed(errno));
  }
  // The new file is in place; a failing flush of the folder means it may not
  // stay there through a crash, and the user is told so.
  if (!SyncFolder(folder)) return Outcome::Failed(errno, SaveResult::SavedUnconfirmed);
  return Outcome::Saved();
}

// Why a write in place of the file `old` would take set-id bits from it that
// the user could not give back; empty where it would not. The system clears
// the set-user-id bit of a file written by anyone but the superuser, and the
// set-group-id bit where the group may run the file or the writer is not of
// its group; the owner may set the first again, and the second only where
// the owner belongs to the group.
std::string SetIdBitsThatWouldBeLost(const struct stat& old) {
  const uid_t user = ::geteuid();
  if (user == 0) return {};
  const bool owner = user == old.st_uid;
  const bool member = InGroup(old.st_gid);
  if ((old.st_mode & S_ISUID) && !owner) {
    return "Writing the file would clear its set-user-ID bit, which only its owner may set again";
  }
  if ((old.st_mode & S_ISGID) && ((old.st_mode & S_IXGRP) || !member)) {
    if (!owner) return "Writing the file would clear its set-group-ID bit, which only its owner may set again";
    if (!member) {
      return "Writing the file would clear its set-group-ID bit, which may be set again only by a member of the "
             "file's group";
    }
  }
  return {};
}

// The save in place of the regular file `fd`, open (for reading too where
// `readable`) and locked, whose entry is `old`.
Outcome WriteInPlace(int fd, bool readable, const struct stat& old, const std::string& name, std::string_view bytes) {
  if (!readable) {
    return Outcome::Failed(
        "The file cannot be read, so its old content could not be kept safe while the new content is written: " +
        SystemReason(EACCES));
  }
  if (const std::string lost = SetIdBitsThatWouldBeLost(old); !lost.empty()) return Outcome::Failed(lost);
  Copy copy;
  if (!KeepCopy(fd, name, &copy)) {
    return Outcome::Failed("No copy of the old content could be kept safe while the new content is written: " +
                           SystemReason(errno));
  }
  // A write clears the set-id bits; the owner (or the superuser) sets them
  // again. What the system then shows is read back: a mode that changed is
  // never passed over.
  const mode_t wanted = old.st_mode & 07777;
  const bool mayChangeMode = ::geteuid() == 0 || ::geteuid() == old.st_uid;
  const auto modeNow = [fd] {
    struct stat now {};
    return ::fstat(fd, &now) == 0 ? now.st_mode & 07777 : mode_t{07777 + 1};
  };
  const auto keepMode = [&] { return modeNow() == wanted || !mayChangeMode || Calls().access.changeMode(fd, wanted) == 0; };
  std::string why;
  if (!WriteAllAt(fd, bytes, 0) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || !keepMode() ||
      !Flush(fd)) {
    why = SystemReason(errno);
  } else if (const mode_t now = modeNow(); now != wanted) {
    why = "The file's permissions could not be kept: writing it changed them from " + Octal(wanted) + " to " +
          Octal(now);
  }
  if (!why.empty()) {
    // The old content back, from the copy. The file is cut to the old size
    // first: where the failed write grew it, that gives back the room the
    // old content needs on a full disk.
    struct stat copied {};
    if (::fstat(copy.fd.get(), &copied) != 0 || ::ftruncate(fd, copied.st_size) != 0 ||
        !CopyContent(copy.fd.get(), fd) || !keepMode() || !Flush(fd)) {
      why += "\n\nThe file's old content could not be put back (" + SystemReason(errno) + "). It is kept in \"" +
             copy.Path() + "\".";
      return Outcome::Failed(why);
    }
    if (const mode_t now = modeNow(); now != wanted) {
      why += "\n\nThe file's old content is back, but its permissions could not be put back: they were " +
             Octal(wanted) + " and are now " + Octal(now) + ".";
    }
  }
  ::unlinkat(copy.folder.fd.get(), copy.name.c_str(), 0);
  return why.empty() ? Outcome::Saved() : Outcome::Failed(why);
}

// Opens the regular file `name` in `folder` for writing, and for reading
// where the user may: not following a link, and not blocking, should a pipe
// have taken the file's place since it was looked at.
Fd OpenToWrite(const Place& place, bool* readable) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  *readable = true;
  Fd fd(Calls().openAt(place.folder.get(), place.name.c_str(), O_RDWR | kFlags, 0));
  if (!fd.ok() && errno == EACCES) {
    *readable = false;
    fd = Fd(Calls().openAt(place.folder.get(), place.name.c_str(), O_WRONLY | kFlags, 0));
  }
  return fd;
}

// One try of a save of `path`.
Outcome SaveOnce(const std::string& path, std::string_view bytes) {
  Place place;
  std::string why;
  if (!Follow(path, &place, &why)) return Outcome::Failed(why);
  const int folder = place.folder.get();
  const char* name = place.name.c_str();

  struct stat look {};
  if (::fstatat(folder, name, &look, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? Replace(place, bytes, nullptr, nullptr) : Outcome::Failed(errno);
  }
  if (S_ISLNK(look.st_mode)) return Outcome::StartOver();  // a link came since the path was followed
  if (!S_ISREG(look.st_mode)) return Outcome::Failed(NotAFileReason(look.st_mode));

  bool readable = false;
  const Fd fd = OpenToWrite(place, &readable);
  if (!fd.ok()) {
    // Gone, or a link or something else than a file in its place: the name
    // changed since it was looked at.
    return errno == ENOENT || errno == ELOOP || errno == ENXIO ? Outcome::StartOver() : Outcome::Failed(errno);
  }
  struct stat file {};
  if (::fstat(fd.get(), &file) != 0) return Outcome::Failed(errno);
  if (!SameFile(file, look)) return Outcome::StartOver();
  if (!S_ISREG(file.st_mode)) return Outcome::Failed(NotAFileReason(file.st_mode));

  switch (LockFile(fd.get())) {
    case Lock::Held:
    case Lock::Unavailable: break;
    case Lock::Busy: return Outcome::Failed("The file is being saved by another program");
    case Lock::Failed: return Outcome::Failed(errno);
  }
  // Another save may have put a new file in place while this one waited.
  struct stat locked {};
  if (::fstatat(folder, name, &locked, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(locked, file)) {
    return Outcome::StartOver();
  }
  if (::fstat(fd.get(), &file) != 0) return Outcome::Failed(errno);  // as it is now, locked

  FileAccess access;
  if (MayGiveOwnerAndGroup(file) && ReadFileAccess(fd.get(), &access, Calls().access) && access.others.empty()) {
    Outcome replaced = Replace(place, bytes, &access, &file);
    if (replaced.step != Outcome::Step::WriteInPlace) return replaced;
  }
  return WriteInPlace(fd.get(), readable, file, place.name, bytes);
}

}  // namespace

SaveFileCalls SystemSaveFileCalls() {
  return {SystemOpenAt, SystemLock, ::pwrite, ::fsync, ::close, ::renameat2, ::fsync, SystemAccessCalls()};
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
  static constexpr int kMostTries = 4;
  const auto fail = [error](const std::string& why, SaveResult result = SaveResult::NotSaved) {
    if (error) *error = why;
    return result;
  };
  if (path.empty()) return fail(SystemReason(ENOENT));
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    const Outcome outcome = SaveOnce(path, bytes);
    if (outcome.step == Outcome::Step::StartOver) continue;
    return outcome.result == SaveResult::Saved ? outcome.result : fail(outcome.why, outcome.result);
  }
  return fail("Other files kept taking the file's place while it was being saved");
}

}  // namespace qra::platform
