#pragma once
// The steps that a save (SaveFile.h), the walk to its file (SavePath.h) and
// the copy of a file's old content (SaveCopy.h) share: the system calls in
// use, which tests replace (SaveFileCalls), folders opened only to find
// files in them, new files under names nobody can guess, whole writes and
// flushes.
//
// Plain C++ over the Linux system calls; no Qt.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/save/Fd.h"
#include "platform/save/SaveFileCalls.h"

namespace qra::platform::saving {

// The calls a save makes: the system's, or those a test put in place.
SaveFileCalls& Calls();

// Whether two entries are one file (device and inode).
bool SameFile(const struct stat& a, const struct stat& b);

// Opens the folder `name` (relative to `at`) only to find files in it: no
// permission to read it is needed.
Fd OpenFolder(int at, const char* name);

// Makes a new file in `folder` named `start`, eight random letters and
// `end`, that no other file had; an empty Fd (errno set) when none can be
// made. A name of its own keeps the file's name short, so that any target
// name the file system accepts can be saved.
Fd OpenNewFile(int folder, const std::string& start, const char* end, mode_t mode, std::string* name);

// Writes `bytes` into `fd` from `offset` on; false (errno set) when a write
// failed.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset);

// Writes the whole content of `from` into `to` from its start; false (errno
// set) when a read or write failed.
bool CopyContent(int from, int to);

// Flushes `fd` to the disk; a file system that cannot (EINVAL) has its bytes
// all the same.
bool Flush(int fd);

// Flushes the entries of `folder` to the disk, among them `fileThere`, a
// file put there and still open. A folder this process may not read (one
// that the user may only write and search, as a drop folder) cannot be
// opened to be flushed: the whole file system that holds it is flushed
// instead, through the file. False (errno set) when the flush fails; a file
// system that cannot flush folders (EINVAL) is no failure.
bool SyncFolder(int folder, int fileThere);

}  // namespace qra::platform::saving
