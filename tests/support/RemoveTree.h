#pragma once
// Removes a folder and everything beneath it the way a folder that other
// users may write into must be removed by a privileged runner: every entry is
// reached from the folder above it by a descriptor, never by name from the
// top, so that a link another user swaps in for a file or folder at any
// moment is removed as a link and never followed. The only mode ever changed
// is that of a folder that belongs to the caller and that the caller may not
// list or write (a test may leave one so), and it is changed through a
// descriptor of that very folder; the superuser needs no such change and
// makes none. Entries another user made that the caller may not remove stay,
// and are reported.
//
//   std::string why;
//   if (!qra::test::RemoveTree("/tmp/qra-test.Ab3dE5gH7j", &why)) std::cerr << why << "\n";
//
// Plain C++ and Linux system calls, for the test runner as for the tests.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace qra::test {

namespace removetree_detail {

struct Walk {
  uid_t me = ::geteuid();
  // Another user may go on putting entries into a folder of theirs, or one
  // opened to them, while it is emptied: the removal keeps at it this long.
  std::chrono::steady_clock::time_point giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::string why;  // the first entry that could not be removed, and why

  void Note(const std::string& path, int error) {
    if (why.empty()) why = "cannot remove " + path + ": " + std::strerror(error);
  }

  // Gives the caller's own folder `name` in `parent` the permissions to list
  // and change it, through a descriptor that holds that folder and no other.
  bool OpenUp(int parent, const char* name) {
    if (me == 0) return false;
    const int held = ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (held < 0) return false;
    struct stat entry {};
    bool done = false;
    if (::fstat(held, &entry) == 0 && S_ISDIR(entry.st_mode) && entry.st_uid == me) {
      const std::string self = "/proc/self/fd/" + std::to_string(held);
      done = ::chmod(self.c_str(), (entry.st_mode & 07777) | S_IRWXU) == 0;
    }
    ::close(held);
    return done;
  }

  // Removes the entry `name` of the folder `parent` (`path` names it in
  // messages). Returns false where something stayed.
  bool Remove(int parent, const char* name, const std::string& path) {
    for (;;) {
      if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT) return true;
      if (errno != EISDIR && errno != EPERM) {
        Note(path, errno);
        return false;
      }
      int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (folder < 0 && errno == EACCES && OpenUp(parent, name)) {
        folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      }
      if (folder < 0) {
        // Swapped for a file or a link since: that goes as it is.
        if ((errno == ENOTDIR || errno == ELOOP) && ::unlinkat(parent, name, 0) == 0) return true;
        if (errno == ENOENT) return true;
        Note(path, errno);
        return false;
      }
      struct stat entry {};
      if (me != 0 && ::fstat(folder, &entry) == 0 && entry.st_uid == me && (entry.st_mode & S_IRWXU) != S_IRWXU) {
        ::fchmod(folder, (entry.st_mode & 07777) | S_IRWXU);
      }
      const bool whole = Empty(folder, path);  // takes `folder`
      if (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return whole;
      // Something came in while the folder was emptied: once more.
      if (errno == ENOTEMPTY && whole && std::chrono::steady_clock::now() < giveUp) continue;
      if (whole) Note(path, errno);
      return false;
    }
  }

  // Removes every entry of the open folder `folder`, then closes it.
  bool Empty(int folder, const std::string& path) {
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
      Note(path, errno);
      ::close(folder);
      return false;
    }
    bool whole = true;
    for (bool removedAny = true; removedAny && std::chrono::steady_clock::now() < giveUp;) {
      removedAny = false;
      ::rewinddir(listing);
      while (const dirent* item = ::readdir(listing)) {
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0) continue;
        const std::string name = item->d_name;
        if (Remove(::dirfd(listing), name.c_str(), path + "/" + name)) {
          removedAny = true;
        } else {
          whole = false;
        }
      }
      if (!whole) break;
    }
    ::closedir(listing);
    return whole;
  }
};

}  // namespace removetree_detail

// Removes `path` (a folder, a file or a link; a link is removed, never
// followed) and all beneath it. True where nothing is left; otherwise `why`
// names the first entry that stayed. The folders above `path` are looked up
// as usual: they are the caller's to trust.
inline bool RemoveTree(const std::string& path, std::string* why = nullptr) {
  std::string parent = ".";
  std::string name = path;
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  if (const size_t slash = name.find_last_of('/'); slash != std::string::npos) {
    parent = slash == 0 ? "/" : name.substr(0, slash);
    name = name.substr(slash + 1);
  }
  removetree_detail::Walk walk;
  const int above = ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (above < 0) {
    if (errno == ENOENT) return true;
    walk.Note(path, errno);
  } else {
    walk.Remove(above, name.c_str(), path);
    ::close(above);
  }
  if (why) *why = walk.why;
  return walk.why.empty();
}

}  // namespace qra::test
