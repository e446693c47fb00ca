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
// times in all, so that the removal it races can still finish. Each folder
// is held open, so the swapping goes on when a folder above is closed.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Makes the folder `name` in `at` with a file in it.
bool MakeFolder(int at, const std::string& name) {
  if (::mkdirat(at, name.c_str(), 0755) != 0 && errno != EEXIST) return false;
  const int file = ::openat(at, (name + "/inside").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (file < 0) return false;
  ::close(file);
  return true;
}

struct Pair {
  int at;  // the folder both lie in, held open: it is reached whatever becomes of the folders above
  std::string a;
  std::string b;
};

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
  const std::string me = std::to_string(::getpid());
  std::vector<Pair> pairs;
  for (int i = first + 1; i < argc; ++i) {
    int at = ::open(argv[i], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) continue;
    if (folders) {
      const std::string own = me + ".own";
      const int inside = ::mkdirat(at, own.c_str(), 0755) == 0
                             ? ::openat(at, own.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                             : -1;
      ::close(at);
      at = inside;
      if (at < 0) continue;
    }
    for (int n = 0; n < (folders ? 4 : 16); ++n) {
      const std::string base = me + "." + std::to_string(n);
      if (folders) {
        if (!MakeFolder(at, base + ".a")) continue;
      } else {
        const int file = ::openat(at, (base + ".a").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0) continue;
        ::close(file);
      }
      if (::symlinkat(target.c_str(), at, (base + ".b").c_str()) != 0) continue;
      pairs.push_back({at, base + ".a", base + ".b"});
    }
  }
  if (pairs.empty()) return 1;
  std::printf("swapping %zu pairs\n", pairs.size());
  std::fflush(stdout);
  if (!folders) {
    for (;;) {
      for (const Pair& pair : pairs) ::renameat2(pair.at, pair.a.c_str(), pair.at, pair.b.c_str(), RENAME_EXCHANGE);
    }
  }
  // Folders: each pair swapped by a thread of its own, so that every name
  // changes what it is all the time.
  std::atomic<int> remakes = 400;
  std::vector<std::thread> swappers;
  for (const Pair& pair : pairs) {
    swappers.emplace_back([&target, &remakes, pair] {
      for (;;) {
        if (::renameat2(pair.at, pair.a.c_str(), pair.at, pair.b.c_str(), RENAME_EXCHANGE) == 0 || errno != ENOENT ||
            remakes.load() <= 0) {
          continue;
        }
        --remakes;
        // One of the two was removed: made again, the folder under the name
        // that is free, the link under the other.
        struct stat entry {};
        const bool aThere = ::fstatat(pair.at, pair.a.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
        const std::string& free = aThere ? pair.b : pair.a;
        const std::string& other = aThere ? pair.a : pair.b;
        if (::fstatat(pair.at, other.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode)) {
          MakeFolder(pair.at, free);
        } else {
          ::symlinkat(target.c_str(), pair.at, free.c_str());
        }
      }
    });
  }
  for (std::thread& swapper : swappers) swapper.join();
}
