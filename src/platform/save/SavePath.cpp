#include "platform/save/SavePath.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/save/SaveSteps.h"
#include "platform/SystemReason.h"

namespace qra::platform::saving {
namespace {

constexpr int kMostLinks = 40;  // as the system follows them

// Pushes the names of `path` onto `names`, whose back is walked first, so
// that they are walked before those already there, from the first to the
// last. Empty names (a doubled slash) are left out; a path that ends in a
// slash names a folder, and gets "." for its last name.
void PushNames(const std::string& path, std::vector<std::string>* names) {
  std::vector<std::string> own;
  for (size_t at = 0; at < path.size();) {
    size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    if (end > at) own.push_back(path.substr(at, end - at));
    at = end + 1;
  }
  if (!path.empty() && path.back() == '/') own.emplace_back(".");
  names->insert(names->end(), own.rbegin(), own.rend());
}

// Whether `entry`, in the folder `folder`, was put there by another user in
// a folder that anyone may write and only an entry's owner may remove: it
// belongs neither to the user nor to the folder's owner.
bool PutThereByAnotherUser(int folder, const struct stat& entry) {
  struct stat shared {};
  if (::fstat(folder, &shared) != 0) return true;
  return (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH) && entry.st_uid != ::geteuid() &&
         entry.st_uid != shared.st_uid;
}

// The target of the link `link`, open as itself, whose entry is `entry`;
// false (errno set) where it cannot be read.
bool ReadLink(int link, const struct stat& entry, std::string* target) {
  target->assign(static_cast<size_t>(entry.st_size > 0 ? entry.st_size : 255) + 1, '\0');
  ssize_t length;
  while ((length = ::readlinkat(link, "", target->data(), target->size())) == static_cast<ssize_t>(target->size())) {
    target->resize(target->size() * 2);  // the link grew since it was looked at
  }
  if (length < 0) return false;
  target->resize(static_cast<size_t>(length));
  return true;
}

// Opens the entry `name` in `folder` as itself, not following a link. A
// name on the way is opened as a folder first: only a look for a folder
// makes an automount point (an autofs or systemd automount, as a network
// home or share) mount what it stands for, where a plain look would find
// the empty folder beneath. Where the name is no folder (a link, or
// something else that the walk then refuses), it is opened as itself.
Fd Open(int folder, const std::string& name, bool last) {
  constexpr int kFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
  if (!last) {
    Fd found(::openat(folder, name.c_str(), kFlags | O_DIRECTORY));
    if (found.ok() || errno != ENOTDIR) return found;
  }
  return Fd(::openat(folder, name.c_str(), kFlags));
}

// The path of the folder the walk has reached, as the walk reached it: from
// the root, or from the working folder for a relative path (empty there).
// Every folder in it is one the walk went into, never a link, so that ".."
// takes its last name off.
class WalkedPath {
 public:
  void Root() { path_ = "/"; }
  void Into(const std::string& name) { path_ = Of(name); }
  void Up() {
    const size_t slash = path_.rfind('/');
    const std::string last = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (path_.empty() || last == "..") {
      path_ = Of("..");
    } else if (path_ != "/") {
      path_.erase(slash == std::string::npos ? 0 : slash == 0 ? 1 : slash);
    }
  }
  // The path of the entry `name` in the folder reached.
  std::string Of(const std::string& name) const {
    return path_.empty() ? name : path_ == "/" ? "/" + name : path_ + "/" + name;
  }

 private:
  std::string path_;
};

}  // namespace

bool FollowPath(const std::string& path, Place* place, std::string* why) {
  const auto failed = [why](const std::string& reason) {
    *why = reason;
    return false;
  };
  const auto failedFor = [&failed](int error) { return failed(SystemReason(error)); };
  if (path.empty()) return failedFor(ENOENT);
  Fd at = OpenFolder(AT_FDCWD, path[0] == '/' ? "/" : ".");  // the folder reached
  if (!at.ok()) return failedFor(errno);
  WalkedPath walked;  // its path, for the messages
  if (path[0] == '/') walked.Root();
  std::vector<std::string> names;  // still to walk, the next at the back
  PushNames(path, &names);
  for (int links = 0; !names.empty();) {
    const std::string name = std::move(names.back());
    names.pop_back();
    const bool last = names.empty();
    if (name == "." || name == "..") {
      if (name == "..") {
        Fd above = OpenFolder(at.get(), "..");
        if (!above.ok()) return failedFor(errno);
        at = std::move(above);
        walked.Up();
      }
      if (last) return failedFor(EISDIR);  // the path names a folder
      continue;
    }
    Fd found = Open(at.get(), name, last);
    if (!found.ok()) {
      if (!last || errno != ENOENT) return failedFor(errno);
      *place = {std::move(at), name, false, {}};  // a new file
      return true;
    }
    struct stat entry {};
    if (::fstat(found.get(), &entry) != 0) return failedFor(errno);
    if (S_ISLNK(entry.st_mode)) {
      if (links == kMostLinks) return failedFor(ELOOP);
      ++links;
      if (PutThereByAnotherUser(at.get(), entry)) {
        return failed("\"" + walked.Of(name) + (last ? "\" is" : "\" on the way to the file is") +
                      " a symbolic link that another user put in a folder anyone may write; such a link is not "
                      "followed");
      }
      std::string target;
      if (!ReadLink(found.get(), entry, &target)) return failedFor(errno);
      if (target.empty()) return failedFor(ENOENT);
      if (target[0] == '/') {
        at = OpenFolder(AT_FDCWD, "/");
        if (!at.ok()) return failedFor(errno);
        walked.Root();
      }
      PushNames(target, &names);
      continue;
    }
    if (last) {
      if (S_ISREG(entry.st_mode) && PutThereByAnotherUser(at.get(), entry)) {
        return failed("\"" + walked.Of(name) +
                      "\" is another user's file in a folder anyone may write; such a file is not written");
      }
      *place = {std::move(at), name, true, entry};
      return true;
    }
    if (!S_ISDIR(entry.st_mode)) return failedFor(ENOTDIR);
    at = std::move(found);
    walked.Into(name);
  }
  return failedFor(ENOENT);  // not reached: a path's last name ends the walk
}

}  // namespace qra::platform::saving
