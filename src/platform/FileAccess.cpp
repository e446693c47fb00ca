#include "platform/FileAccess.h"

#include <cerrno>
#include <string_view>
#include <utility>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qra::platform {
namespace {

constexpr char kAccessAcl[] = "system.posix_acl_access";
constexpr std::string_view kUserPrefix = "user.";

// The file whose access is read: by name or open. The two differ only in
// the system calls that reach it.
struct FileRef {
  const char* path = nullptr;
  int fd = -1;

  int Stat(struct stat* entry) const { return path ? ::stat(path, entry) : ::fstat(fd, entry); }
  ssize_t Get(const char* name, void* value, size_t size) const {
    return path ? ::getxattr(path, name, value, size) : ::fgetxattr(fd, name, value, size);
  }
  ssize_t List(char* names, size_t size) const {
    return path ? ::listxattr(path, names, size) : ::flistxattr(fd, names, size);
  }
};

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
bool ReadAttribute(const FileRef& file, const char* name, std::optional<std::string>* value) {
  std::string bytes;
  if (ReadSized(&bytes, [&](char* data, size_t size) { return file.Get(name, data, size); }) >= 0) {
    *value = std::move(bytes);
    return true;
  }
  if (errno == ENODATA || errno == ENOTSUP) {
    value->reset();
    return true;
  }
  return false;
}

bool Read(const FileRef& file, FileAccess* access) {
  struct stat entry {};
  if (file.Stat(&entry) != 0) return false;
  access->owner = entry.st_uid;
  access->group = entry.st_gid;
  access->mode = entry.st_mode & 07777;
  if (!ReadAttribute(file, kAccessAcl, &access->acl)) return false;

  access->attributes.clear();
  std::string names;
  if (ReadSized(&names, [&](char* data, size_t size) { return file.List(data, size); }) < 0) {
    return errno == ENOTSUP;  // a file system without attributes
  }
  for (size_t at = 0; at < names.size();) {
    const size_t end = names.find('\0', at);
    const std::string name = names.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? names.size() : end + 1;
    if (name.compare(0, kUserPrefix.size(), kUserPrefix) != 0) continue;
    std::optional<std::string> value;
    if (!ReadAttribute(file, name.c_str(), &value)) return false;
    if (value) access->attributes.emplace(name, std::move(*value));  // else removed meanwhile
  }
  return true;
}

}  // namespace

bool ReadFileAccess(const char* path, FileAccess* access) { return Read(FileRef{path, -1}, access); }

bool ReadFileAccess(int fd, FileAccess* access) { return Read(FileRef{nullptr, fd}, access); }

AccessCalls SystemAccessCalls() { return {::fsetxattr, ::fchown}; }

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
    static_cast<void>(::fremovexattr(fd, kAccessAcl));  // fails where the file has none
  }
  for (const auto& [name, value] : access.attributes) {
    static_cast<void>(calls.setAttribute(fd, name.c_str(), value.data(), value.size(), 0));
  }
  static_cast<void>(::fchmod(fd, access.mode));
}

}  // namespace qra::platform
