#include "XAuthority.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

namespace qra::test {

// An entry is a family (2 bytes, big-endian) and four fields (address,
// display number, name, data), each a 2-byte big-endian length and its
// bytes, as the server's -auth and the client's XAUTHORITY read it.
bool WriteAuthority(const std::string& path) {
  unsigned char cookie[16];
  for (size_t got = 0; got < sizeof cookie;) {
    const ssize_t n = ::getrandom(cookie + got, sizeof cookie - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  std::string entry;
  const auto add16 = [&](size_t value) {
    entry += static_cast<char>((value >> 8) & 0xff);
    entry += static_cast<char>(value & 0xff);
  };
  const auto field = [&](const std::string& bytes) {
    add16(bytes.size());
    entry += bytes;
  };
  add16(0xffff);  // FamilyWild: any address
  field("");      // address
  field("");      // display number: any
  field("MIT-MAGIC-COOKIE-1");
  field(std::string(reinterpret_cast<const char*>(cookie), sizeof cookie));
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = ::write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
  written = ::close(fd) == 0 && written;
  return written;
}

}  // namespace qra::test
