#pragma once
// The system calls of a save (SaveFile.h), which tests replace: to make one
// fail with a reason of their choosing, slow it down, or come between two of
// them (another file put under the name). The save, the walk along its path
// and the copy of the old content make every such call through these
// (SaveSteps.h).
//
// Plain C++ over the Linux system calls; no Qt.
#include <fcntl.h>
#include <sys/types.h>

#include <cstddef>

#include "platform/save/FileAccess.h"

namespace qra::platform {

// A save's calls, each standing for the system call named.
struct SaveFileCalls {
  int (*openAt)(int folder, const char* name, int flags, mode_t mode);  // every file a save opens or makes
  int (*lock)(int fd, struct flock* lock);                              // F_OFD_SETLK, without waiting
  ssize_t (*writeAt)(int fd, const void* data, size_t size, off_t offset);  // every write of a save
  int (*fsync)(int fd);                                                      // a written file to the disk
  int (*close)(int fd);                                                      // the new file
  int (*rename)(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);  // renameat2
  int (*syncFolder)(int folder);                                            // a folder's entries to the disk
  int (*syncFileSystem)(int fd);  // the whole file system of a file, where the file's folder cannot be read to be flushed
  AccessCalls access;                                                        // reading and giving access
};

// The system's own calls, those in place until a test replaces them.
SaveFileCalls SystemSaveFileCalls();

// Puts `calls` in place and gives back those used until then.
SaveFileCalls SetSaveFileCallsForTests(const SaveFileCalls& calls);

}  // namespace qra::platform
