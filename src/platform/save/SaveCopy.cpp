#include "platform/save/SaveCopy.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/save/SaveSteps.h"

namespace qra::platform::saving {
namespace {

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

// The user's state folder for the program: quarvel-revoz-astrology in
// $XDG_STATE_HOME, else in ~/.local/state, that only the user may use. Each
// folder it is made in or goes through from the state folder or home on
// must belong to the user; the folders above are not looked at. With
// $XDG_STATE_HOME, that folder where it exists (wherever it stands), else
// the folder that holds it, in which it is then made; else the home (which
// is never made), then .local and state in it, made where missing. So the
// superuser with another user's HOME (after su) makes nothing in that home.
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

}  // namespace

bool KeepCopy(int fd, const std::string& name, Copy* copy) {
  const std::string start = Shortened(name, 200) + ".";
  CopyFolder folders[] = {StateFolder(), TemporaryFolder()};
  for (CopyFolder& folder : folders) {
    if (!folder.fd.ok()) continue;
    std::string copyName;
    Fd copied = OpenNewFile(folder.fd.get(), start, ".old", 0600, &copyName);
    if (!copied.ok()) continue;
    if (CopyContent(fd, copied.get()) && Flush(copied.get()) && SyncFolder(folder.fd.get(), copied.get())) {
      *copy = {std::move(copied), std::move(folder), std::move(copyName)};
      return true;
    }
    const int reason = errno;
    ::unlinkat(folder.fd.get(), copyName.c_str(), 0);
    errno = reason;
  }
  return false;
}

}  // namespace qra::platform::saving
