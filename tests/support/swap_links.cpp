// Another user's part in the tests of the test runner: in every folder given,
// a file of its own and a link to TARGET, swapped with each other under the
// same names again and again, as fast as the system allows, so that whatever
// looks at a name and then acts on it by name may find the link where it saw
// the file. Runs until it is killed.
//
//   swap_links TARGET FOLDER...
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s target folder...\n", argv[0]);
    return 2;
  }
  const std::string target = argv[1];
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 2; i < argc; ++i) {
    for (int n = 0; n < 16; ++n) {
      const std::string base = std::string(argv[i]) + "/" + std::to_string(::getpid()) + "." + std::to_string(n);
      const int file = ::open((base + ".a").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (file < 0 || ::symlink(target.c_str(), (base + ".b").c_str()) != 0) continue;
      ::close(file);
      pairs.emplace_back(base + ".a", base + ".b");
    }
  }
  if (pairs.empty()) return 1;
  std::printf("swapping %zu pairs\n", pairs.size());
  std::fflush(stdout);
  for (;;) {
    for (const auto& [a, b] : pairs) ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
  }
}
