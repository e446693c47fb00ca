#include "platform/SavePath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/SaveSteps.h"
#include "platform/SystemReason.h"

namespace qra::platform::saving {
namespace {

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

}  // namespace

bool FollowPath(const std::string& path, Place* place, std::string* why) {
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

}  // namespace qra::platform::saving
