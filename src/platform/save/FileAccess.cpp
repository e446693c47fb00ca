#include "platform/save/FileAccess.h"

#include <cerrno>
#include <string_view>
#include <utility>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qra::platform {
namespace {

constexpr char kAccessAcl[] = "system.posix_acl_access";
constexpr char kDefaultAcl[] = "system.posix_acl_default";  // a folder's, for the files made in it
constexpr std::string_view kUserPrefix = "user.";
constexpr std::string_view kSystemPrefix = "system.";

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A value whose size is asked first, read into `value`; an attribute or list
// that grows in between (ERANGE) is asked for again. -1 (errno set) on a
// failure.
template <typename Read>
ssize_t ReadSized(std::string* value, const Read& read) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return -1;
    value->resize(static_cast<size_t>(size));
    const ssize_t got = read(value->data(), value->size());
    if (got >= 0) {
      value->resize(static_cast<size_t>(got));
      return got;
    }
    if (errno != ERANGE) return -1;
  }
  return -1;
}

// The attribute `name`, or none where the file has none (or its file system
// keeps none); false (errno set) where it cannot be read.
bool ReadAttribute(int fd, const char* name, const AccessCalls& calls, std::optional<std::string>* value) {
  std::string bytes;
  if (ReadSized(&bytes, [&](char* data, size_t size) { return calls.getAttribute(fd, name, data, size); }) >= 0) {
    *value = std::move(bytes);
    return true;
  }
  if (errno == ENODATA || errno == ENOTSUP) {
    value->reset();
    return true;
  }
  return false;
}

}  // namespace

AccessCalls SystemAccessCalls() {
  return {::flistxattr, ::fgetxattr, ::fsetxattr, ::fremovexattr, ::fchown, ::fchmod};
}

bool ReadFileAccess(int fd, FileAccess* access, const AccessCalls& calls) {
  struct stat entry {};
  if (::fstat(fd, &entry) != 0) return false;
  access->owner = entry.st_uid;
  access->group = entry.st_gid;
  access->mode = entry.st_mode & 07777;
  if (!ReadAttribute(fd, kAccessAcl, calls, &access->acl)) return false;

  access->attributes.clear();
  access->others.clear();
  std::string names;
  if (ReadSized(&names, [&](char* data, size_t size) { return calls.listAttributes(fd, data, size); }) < 0) {
    return errno == ENOTSUP;  // a file system without attributes
  }
  for (size_t at = 0; at < names.size();) {
    const size_t end = names.find('\0', at);
    const std::string name = names.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? names.size() : end + 1;
    if (StartsWith(name, kSystemPrefix)) {
      if (name != kAccessAcl && name != kDefaultAcl) access->others.insert(name);
      continue;
    }
    if (!StartsWith(name, kUserPrefix)) continue;
    std::optional<std::string> value;
    if (!ReadAttribute(fd, name.c_str(), calls, &value)) return false;
    if (value) access->attributes.emplace(name, std::move(*value));  // else removed meanwhile
  }
  return true;
}

void GiveFileAccess(int fd, const FileAccess& access, const AccessCalls& calls) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return;
  if (made.st_uid != access.owner || made.st_gid != access.group) {
    if (calls.changeOwner(fd, access.owner, access.group) != 0) return;
    if (::fstat(fd, &made) != 0 || made.st_uid != access.owner || made.st_gid != access.group) return;
  }
  if (access.acl) {
    static_cast<void>(calls.setAttribute(fd, kAccessAcl, access.acl->data(), access.acl->size(), 0));
  } else {
    static_cast<void>(calls.removeAttribute(fd, kAccessAcl));  // fails where the file has none
  }
  for (const auto& [name, value] : access.attributes) {
    static_cast<void>(calls.setAttribute(fd, name.c_str(), value.data(), value.size(), 0));
  }
  static_cast<void>(calls.changeMode(fd, access.mode));
}

}  // namespace qra::platform
