// Another user's part in the tests of the test runner: in every folder given,
// an entry of its own and a link to TARGET, swapped with each other under the
// same names again and again (renameat2 with RENAME_EXCHANGE), as fast as the
// system allows, so that whatever looks at a name and then acts on it by name
// may find the link where it saw its own entry. Runs until it is killed.
//
//   swap_links TARGET FOLDER...            files swapped with links to a file
//   swap_links --folders TARGET FOLDER...  folders (each with a file in it)
//                                          swapped with links to a folder
//
// With --folders the pairs lie in a folder of its own in each FOLDER, and a
// pair whose folder or link was removed is made again, up to a few hundred
// times in all, so that the removal it races can still finish.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
  const int file = ::open((path + "/inside").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (file < 0) return false;
  ::close(file);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  bool folders = false;
  if (argc > 1 && std::strcmp(argv[1], "--folders") == 0) {
    folders = true;
    ++first;
  }
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: %s [--folders] target folder...\n", argv[0]);
    return 2;
  }
  const std::string target = argv[first];
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = first + 1; i < argc; ++i) {
    std::string where = argv[i];
    if (folders) {
      where += "/" + std::to_string(::getpid()) + ".own";
      if (::mkdir(where.c_str(), 0755) != 0) continue;
    }
    for (int n = 0; n < 16; ++n) {
      const std::string base = where + "/" + std::to_string(::getpid()) + "." + std::to_string(n);
      if (folders) {
        if (!MakeFolder(base + ".a")) continue;
      } else {
        const int file = ::open((base + ".a").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0) continue;
        ::close(file);
      }
      if (::symlink(target.c_str(), (base + ".b").c_str()) != 0) continue;
      pairs.emplace_back(base + ".a", base + ".b");
    }
  }
  if (pairs.empty()) return 1;
  std::printf("swapping %zu pairs\n", pairs.size());
  std::fflush(stdout);
  int remakes = folders ? 400 : 0;
  for (;;) {
    for (const auto& [a, b] : pairs) {
      if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 || errno != ENOENT ||
          remakes <= 0) {
        continue;
      }
      // One of the two was removed: made again, the folder under the name
      // that is free, the link under the other.
      --remakes;
      struct stat entry {};
      const bool aThere = ::lstat(a.c_str(), &entry) == 0;
      const std::string& free = aThere ? b : a;
      const std::string& other = aThere ? a : b;
      if (::lstat(other.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        MakeFolder(free);
      } else {
        ::symlink(target.c_str(), free.c_str());
      }
    }
  }
}
