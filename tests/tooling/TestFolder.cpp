#include "TestFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "RemoveTree.h"

namespace qra::test {

std::optional<TestFolder> TestFolder::Make() {
  const mode_t passable = ::geteuid() == 0 ? 0711 : 0700;
  TestFolder folder;
  folder.path = "/tmp/qra-test.XXXXXX";
  folder.parent = ::open("/tmp", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder.parent < 0 || !::mkdtemp(folder.path.data())) {
    std::perror("with_test_folders: mkdtemp");
    return std::nullopt;
  }
  folder.name = folder.path.substr(std::strlen("/tmp/"));
  // mkdtemp made the folder 0700 and the runner's, and nobody else may
  // rename or remove it in /tmp (sticky): held from now on. fchmod and mkdir
  // ask for no more than the modes given, whatever the umask takes away.
  folder.held = ::openat(folder.parent, folder.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder.held < 0) {
    std::perror("with_test_folders: the test's folder");
    RemoveTree(folder.path);
    return std::nullopt;
  }
  if (::fchmod(folder.held, passable) != 0 || ::mkdirat(folder.held, "home", 0700) != 0 ||
      ::mkdirat(folder.held, "state", 0700) != 0 || ::mkdirat(folder.held, "tmp", 0700) != 0 ||
      ::fchmodat(folder.held, "tmp", passable, 0) != 0) {
    std::perror("with_test_folders: the test's folders");
    folder.Remove();
    return std::nullopt;
  }
  return folder;
}

bool TestFolder::Remove() const {
  std::string why;
  if (RemoveHeldTree(parent, name, held, path, &why)) return true;
  std::fprintf(stderr, "with_test_folders: %s\n", why.c_str());
  return false;
}

}  // namespace qra::test
