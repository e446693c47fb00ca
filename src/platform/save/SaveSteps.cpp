/*
 * Holds the table of system calls every save step goes through, built from the system's own on
 * first use and swapped whole by tests, along with the steps shared by the save, the path walk and
 * the copy. Calls() owns the one table, and SetSaveFileCallsForTests replaces it and returns the
 * previous one for restoring. OpenNewFile makes files under unguessable names, WriteAllAt and
 * CopyContent write whole contents, and Flush and SyncFolder push files and folder entries to the
 * disk.
 */
#include "platform/save/SaveSteps.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#include <vector>

namespace qra::platform {
namespace {

// openat and fcntl take variable arguments, so these fixed-argument wrappers let them fit the
// table's function pointers.
int SystemOpenAt(int folder, const char* name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); }
int SystemLock(int fd, struct flock* lock) { return ::fcntl(fd, F_OFD_SETLK, lock); }

// Eight letters for a file name that nobody can guess: from the system's
// random source, else from the clock, the process and a count of its own
// (names must still differ from run to run).
std::string RandomLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uint8_t random[8] = {};
  // With GRND_NONBLOCK the call fails or comes up short instead of waiting for the random source,
  // and the clock mix below is used then.
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    // The count makes two fallback names in one process differ even within one clock tick.
    static std::uint64_t count = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_sec) * 1000000007u ^ static_cast<std::uint64_t>(now.tv_nsec) ^
                          static_cast<std::uint64_t>(::getpid()) << 40 ^ ++count << 20;
    for (std::uint8_t& byte : random) {  // splitmix64, a byte at a time
      mixed += 0x9e3779b97f4a7c15u;
      std::uint64_t z = mixed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
      byte = static_cast<std::uint8_t>(z ^ (z >> 31));
    }
  }
  std::string letters;
  // Each byte picks one of 62 characters; for example, byte 200 gives 200 % 62 = 14, which is 'O'.
  for (const std::uint8_t byte : random) letters += kLetters[byte % (sizeof kLetters - 1)];
  return letters;
}

}  // namespace

SaveFileCalls SystemSaveFileCalls() {
  // The order must follow SaveFileCalls' fields; both folder and file flushes use fsync.
  return {SystemOpenAt, SystemLock, ::pwrite, ::fsync, ::close, ::renameat2, ::fsync, ::syncfs, SystemAccessCalls()};
}

SaveFileCalls SetSaveFileCallsForTests(const SaveFileCalls& calls) {
  const SaveFileCalls previous = saving::Calls();
  saving::Calls() = calls;
  return previous;
}

namespace saving {

SaveFileCalls& Calls() {
  static SaveFileCalls calls = SystemSaveFileCalls();
  return calls;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

Fd OpenFolder(int at, const char* name) { return Fd(::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC)); }

Fd OpenNewFile(int folder, const std::string& start, const char* end, mode_t mode, std::string* name) {
  // O_EXCL refuses any existing name, so only EEXIST draws new letters, and any other failure
  // returns at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = start + RandomLetters() + end;
    Fd fd(Calls().openAt(folder, name->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.ok() || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return Fd();
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = Calls().writeAt(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes would loop forever, so it counts as EIO.
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
  }
  return true;
}

bool CopyContent(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    // A read of zero means the end of `from`, so every byte has been copied.
    if (got == 0) return true;
    if (!WriteAllAt(to, std::string_view(buffer.data(), static_cast<size_t>(got)), offset)) return false;
    offset += got;
  }
}

bool Flush(int fd) { return Calls().fsync(fd) == 0 || errno == EINVAL; }

bool SyncFolder(int folder, int fileThere) {
  // The walk's folders are opened with O_PATH, so flushing needs a descriptor opened for reading.
  const Fd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable.ok()) return Calls().syncFileSystem(fileThere) == 0;
  return Calls().syncFolder(readable.get()) == 0 || errno == EINVAL;
}

}  // namespace saving
}  // namespace qra::platform
