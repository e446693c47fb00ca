#include "platform/save/SaveFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/save/Fd.h"
#include "platform/save/SaveCopy.h"
#include "platform/save/SavePath.h"
#include "platform/save/SaveSteps.h"
#include "platform/SystemReason.h"

namespace qra::platform {
namespace {

using namespace saving;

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

// What the caller of a save is told of a wait for another save: once, just
// before the first wait of the save.
struct Waiting {
  const std::function<void()>& beforeWaiting;
  bool told = false;
  void Tell() {
    if (told) return;
    told = true;
    if (beforeWaiting) beforeWaiting();
  }
};

// The open file description lock that keeps two saves of one file apart:
// taken on the file to be saved, waiting a few seconds for a save (or
// another program) that holds it. It goes with the file's last descriptor.
enum class Lock { Held, Busy, Unavailable, Failed };
Lock LockFile(int fd, Waiting& waiting) {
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
        waiting.Tell();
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
  // The file stays open beyond its close, for the flush of its file system
  // where its folder cannot be read to be flushed.
  const Fd kept(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
  const int closed = Calls().close(fd.Release());
  if (closed != 0 && errno != EINTR) return abandon(Outcome::Failed(errno));  // EINTR: closed all the same

  const char* name = place.name.c_str();
  const auto underTheName = [&](const struct stat& file) {
    struct stat entry {};
    return ::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(entry, file);
  };
  if (!old) {
    // A new file never takes the place of one that came meanwhile: the save
    // starts over with that one. A file system that cannot refuse to replace
    // (NFS) gets one more look just before a plain rename.
    if (Calls().rename(folder, written.c_str(), folder, name, RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) return abandon(Outcome::StartOver());
      if (!CannotRenameSo(errno)) return abandon(Outcome::Failed(errno));
      struct stat entry {};
      if (::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) == 0) return abandon(Outcome::StartOver());
      if (errno != ENOENT) return abandon(Outcome::Failed(errno));
      if (Calls().rename(folder, written.c_str(), folder, name, 0) != 0) return abandon(Outcome::Failed(errno));
    }
  } else if (Calls().rename(folder, written.c_str(), folder, name, RENAME_EXCHANGE) == 0) {
    // The two swapped places: the new file is under the name, and the file
    // it swapped with must be the one locked; else it goes back. Where it
    // cannot, the new content stays under the name, saved, but the user
    // learns where the other file went.
    struct stat swapped {};
    if (::fstatat(folder, written.c_str(), &swapped, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(swapped, *locked)) {
      if (Calls().rename(folder, written.c_str(), folder, name, RENAME_EXCHANGE) != 0) {
        // The other file now has the new file's name, which begins with a dot.
        return Outcome::Failed("That other file is now named \"" + written +
                                   "\", in the same folder; as its name begins with a dot, file managers hide it "
                                   "unless told to show hidden files.",
                               SaveResult::SavedOtherMovedAside);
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
  if (!SyncFolder(folder, kept.get())) return Outcome::Failed(errno, SaveResult::SavedUnconfirmed);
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
  // Sets the mode again where a write changed it and the user may; the
  // system's reason where that failed.
  const auto giveModeBack = [&]() -> std::string {
    if (modeNow() == wanted || !mayChangeMode || Calls().access.changeMode(fd, wanted) == 0) return {};
    return SystemReason(errno);
  };
  const auto modeText = [&](mode_t now) { return "they were " + Octal(wanted) + " and are now " + Octal(now); };
  std::string why;
  if (!WriteAllAt(fd, bytes, 0) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    why = SystemReason(errno);
  } else if (const std::string modeFailed = giveModeBack(); !Flush(fd)) {
    why = SystemReason(errno);
  } else if (const mode_t now = modeNow(); now != wanted) {
    why = "The file's permissions could not be kept: writing it changed them from " + Octal(wanted) + " to " +
          Octal(now) + (modeFailed.empty() ? "" : ", and setting them again failed (" + modeFailed + ")");
  }
  if (why.empty()) {
    ::unlinkat(copy.folder.fd.get(), copy.name.c_str(), 0);
    return Outcome::Saved();
  }
  // The old content back, from the copy. The file is cut to the old size
  // first: where the failed write grew it, that gives back the room the old
  // content needs on a full disk. The message says what is true of the
  // content and of the permissions; the copy stays where the content is not
  // back, or not known to be on the disk.
  struct stat copied {};
  if (::fstat(copy.fd.get(), &copied) != 0 || ::ftruncate(fd, copied.st_size) != 0 ||
      !CopyContent(copy.fd.get(), fd)) {
    why += "\n\nThe file's old content could not be put back (" + SystemReason(errno) + "). It is kept in \"" +
           copy.Path() + "\".";
    if (const mode_t now = modeNow(); now != wanted) why += " The file's permissions changed: " + modeText(now) + ".";
    return Outcome::Failed(why);
  }
  static_cast<void>(giveModeBack());  // where it fails, the mode read back below says so
  const bool flushed = Flush(fd);
  const int flushFailure = errno;
  const mode_t now = modeNow();
  if (!flushed) {
    why += "\n\nThe file's old content is back, but the system could not confirm that it is safely on the disk (" +
           SystemReason(flushFailure) + "). A copy of it is kept in \"" + copy.Path() + "\".";
    if (now != wanted) why += " The file's permissions could not be put back: " + modeText(now) + ".";
    return Outcome::Failed(why);
  }
  if (now != wanted) why += "\n\nThe file's old content is back, but its permissions could not be put back: " + modeText(now) + ".";
  ::unlinkat(copy.folder.fd.get(), copy.name.c_str(), 0);
  return Outcome::Failed(why);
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
Outcome SaveOnce(const std::string& path, std::string_view bytes, Waiting& waiting) {
  Place place;
  std::string why;
  if (!FollowPath(path, &place, &why)) return Outcome::Failed(why);
  const int folder = place.folder.get();
  const char* name = place.name.c_str();

  if (!place.exists) return Replace(place, bytes, nullptr, nullptr);
  const struct stat& look = place.entry;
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

  switch (LockFile(fd.get(), waiting)) {
    case Lock::Held:
    case Lock::Unavailable: break;
    case Lock::Busy: return Outcome::Failed("The file is in use by another program");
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

// Written with the system's calls, so that a failure is known by the call
// that failed and its reason (a write cut short by a file-size limit, for
// one, leaves a stream without any).
SaveResult SaveFileWhole(const std::string& path, std::string_view bytes, std::string* error,
                         const std::function<void()>& beforeWaiting) {
  static constexpr int kMostTries = 4;
  const auto fail = [error](const std::string& why, SaveResult result = SaveResult::NotSaved) {
    if (error) *error = why;
    return result;
  };
  if (path.empty()) return fail(SystemReason(ENOENT));
  Waiting waiting{beforeWaiting};
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    const Outcome outcome = SaveOnce(path, bytes, waiting);
    if (outcome.step == Outcome::Step::StartOver) continue;
    return outcome.result == SaveResult::Saved ? outcome.result : fail(outcome.why, outcome.result);
  }
  return fail("Other files kept taking the file's place while it was being saved");
}

}  // namespace qra::platform
