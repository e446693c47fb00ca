#include "RemoveTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qra::test {

namespace {

using Identity = std::pair<dev_t, ino_t>;

Identity IdentityOf(const struct stat& entry) { return {entry.st_dev, entry.st_ino}; }

class Walk {
 public:
  Walk(std::string top, const RemovalWatch& watch) : top_(std::move(top)), watch_(watch) {}

  // The first entry that could not be removed, and why; empty where none.
  const std::string& Why() const { return why_; }

  // Opens the folder `name` of `parent` to be emptied, without following a
  // link, and closes it to others (see above). -1 with errno where it cannot.
  int OpenFolder(int parent, const char* name) {
    int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0 && errno == EACCES && me_ != 0) {
      // A folder of the caller's own without permissions: opened up through
      // a descriptor that holds that folder and no other.
      const int held = ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (held < 0) return -1;
      struct stat entry {};
      if (::fstat(held, &entry) == 0 && entry.st_uid == me_) {
        const std::string self = "/proc/self/fd/" + std::to_string(held);
        if (::chmod(self.c_str(), S_IRWXU) == 0) {
          folder = ::openat(held, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
      }
      const int error = errno;
      ::close(held);
      errno = error;
      if (folder < 0) return -1;
    }
    if (folder >= 0) Close(folder);
    return folder;
  }

  // Removes everything beneath the open folder `top` (left open). True where
  // nothing is left in it.
  bool Empty(int top) {
    int current = ::openat(top, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat entry {};
    if (current < 0 || ::fstat(current, &entry) != 0) {
      Note(top_, errno);
      if (current >= 0) ::close(current);
      return false;
    }
    Close(current);
    // The folders from the top down to the one being emptied.
    std::vector<std::pair<Identity, std::string>> down{{IdentityOf(entry), ""}};
    for (;;) {
      if (std::chrono::steady_clock::now() >= giveUp_) {
        Note(Path(down), ETIMEDOUT);
        ::close(current);
        return false;
      }
      int below = -1;
      const Pass pass = EmptyOnce(current, down, &below);
      if (pass == Pass::kDown) {
        ::close(current);
        current = below;
        continue;
      }
      if (pass == Pass::kAgain) continue;
      // Nothing more to do in this folder: back up to the one above.
      if (down.size() == 1) {
        ::close(current);
        return pass == Pass::kEmpty;
      }
      const int above = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      ::close(current);
      const auto [identity, name] = down.back();
      down.pop_back();
      if (above < 0 || ::fstat(above, &entry) != 0 || IdentityOf(entry) != down.back().first) {
        // Moved away meanwhile: start again from the top.
        if (above >= 0) ::close(above);
        down.resize(1);
        current = ::openat(top, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (current < 0) {
          Note(top_, errno);
          return false;
        }
        continue;
      }
      current = above;
      if (pass == Pass::kEmpty) {
        RemoveFolder(current, name.c_str(), identity);
      } else {
        stuck_.insert(identity);  // not entered again
      }
    }
  }

  // Removes the folder `name` of `parent` where it still is the folder
  // `identity` and is empty.
  static bool RemoveFolder(int parent, const char* name, const Identity& identity) {
    struct stat entry {};
    return ::fstatat(parent, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && IdentityOf(entry) == identity &&
           ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
  }

  void Note(const std::string& path, int error) {
    if (why_.empty()) why_ = "cannot remove " + path + ": " + std::strerror(error);
  }

 private:
  enum class Pass { kEmpty, kStuck, kAgain, kDown };

  // Closes the caller's own open folder to everyone else.
  void Close(int folder) const {
    struct stat entry {};
    if (::fstat(folder, &entry) == 0 && S_ISDIR(entry.st_mode) && entry.st_uid == me_ &&
        (entry.st_mode & 07777) != S_IRWXU) {
      ::fchmod(folder, S_IRWXU);
    }
  }

  std::string Path(const std::vector<std::pair<Identity, std::string>>& down) const {
    std::string path = top_;
    for (size_t i = 1; i < down.size(); ++i) path += "/" + down[i].second;
    return path;
  }

  // Goes once through the entries of `folder`, removing all it can. Stops at
  // the first folder that is not empty and opens it (`*below`, added to
  // `down`): kDown. Otherwise kAgain where it removed something (more may
  // have come meanwhile) or an entry kept changing its kind, kEmpty where
  // there was nothing, kStuck where only entries that cannot be removed are
  // left.
  Pass EmptyOnce(int folder, std::vector<std::pair<Identity, std::string>>& down, int* below) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
      Note(Path(down), errno);
      if (listed >= 0) ::close(listed);
      return Pass::kStuck;
    }
    bool removed = false;
    bool stuck = false;
    bool changing = false;  // an entry that kept changing its kind: another pass
    Pass pass = Pass::kEmpty;
    while (const dirent* item = ::readdir(listing)) {
      if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0) continue;
      const std::string name = item->d_name;
      const auto where = [&] { return Path(down) + "/" + name; };
      // A file or a link goes at once; an empty folder next; a folder with
      // something in it is entered. An entry swapped for another kind in
      // between is taken again as what it is now.
      bool done = false;
      for (int tries = 0; !done && tries < 100; ++tries) {
        if (::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) {
          removed = done = true;
        } else if (errno != EISDIR && errno != EPERM) {
          Note(where(), errno);
          stuck = done = true;
        } else if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) {
          removed = done = true;
        } else if (errno == ENOTDIR) {
          continue;
        } else if (errno != ENOTEMPTY && errno != EEXIST) {
          Note(where(), errno);
          stuck = done = true;
        } else {
          if (watch_.opening) watch_.opening(where());
          const int opened = OpenFolder(folder, name.c_str());
          if (opened < 0) {
            if (errno == ENOTDIR || errno == ELOOP) continue;
            if (errno == ENOENT) {
              removed = done = true;
            } else {
              Note(where(), errno);
              stuck = done = true;
            }
            continue;
          }
          struct stat entry {};
          if (::fstat(opened, &entry) != 0 || stuck_.count(IdentityOf(entry)) != 0) {
            ::close(opened);
            stuck = done = true;
            continue;
          }
          down.emplace_back(IdentityOf(entry), name);
          if (watch_.entered) watch_.entered(Path(down));
          *below = opened;
          pass = Pass::kDown;
          break;
        }
      }
      if (pass == Pass::kDown) break;
      if (!done) changing = true;
    }
    ::closedir(listing);
    if (pass == Pass::kDown) return pass;
    if (removed || changing) return Pass::kAgain;
    return stuck ? Pass::kStuck : Pass::kEmpty;
  }

  const uid_t me_ = ::geteuid();
  const std::string top_;
  const RemovalWatch& watch_;
  // Another user may go on putting entries into a folder of theirs while it
  // is emptied: the removal keeps at it this long.
  const std::chrono::steady_clock::time_point giveUp_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::set<Identity> stuck_;  // folders that could not be emptied
  std::string why_;
};

}  // namespace

bool RemoveHeldTree(int parent, const std::string& name, int held, const std::string& path, std::string* why,
                    const RemovalWatch& watch) {
  Walk walk(path, watch);
  struct stat entry {};
  bool whole = false;
  if (::fstat(held, &entry) != 0) {
    walk.Note(path, errno);
  } else if (walk.Empty(held)) {
    whole = Walk::RemoveFolder(parent, name.c_str(), IdentityOf(entry));
    const int error = errno;
    struct stat now {};
    if (!whole && !(::fstatat(parent, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                    IdentityOf(now) == IdentityOf(entry))) {
      whole = true;  // gone already (and whatever has its name now is not this folder)
    }
    if (!whole) walk.Note(path, error);
  }
  if (why) *why = walk.Why();
  return whole;
}

bool RemoveTree(const std::string& path, std::string* why, const RemovalWatch& watch) {
  std::string parent = ".";
  std::string name = path;
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  if (const size_t slash = name.find_last_of('/'); slash != std::string::npos) {
    parent = slash == 0 ? "/" : name.substr(0, slash);
    name = name.substr(slash + 1);
  }
  Walk walk(path, watch);
  const int above = ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (above < 0) {
    if (errno == ENOENT) return true;
    walk.Note(path, errno);
    if (why) *why = walk.Why();
    return false;
  }
  bool whole = false;
  for (int tries = 0; tries < 100; ++tries) {
    if (::unlinkat(above, name.c_str(), 0) == 0 || errno == ENOENT) {
      whole = true;
      break;
    }
    if (errno != EISDIR && errno != EPERM) break;
    const int folder = walk.OpenFolder(above, name.c_str());
    if (folder < 0) {
      if (errno == ENOTDIR || errno == ELOOP) continue;  // swapped for a file or a link since
      whole = errno == ENOENT;
      break;
    }
    whole = RemoveHeldTree(above, name, folder, path, why, watch);
    ::close(folder);
    ::close(above);
    return whole;
  }
  if (!whole) walk.Note(path, errno);
  ::close(above);
  if (why) *why = walk.Why();
  return whole;
}

}  // namespace qra::test
