#pragma once
// Saving a file whole or not at all. Every save of the program comes here
// (through SaveFileTellingUser in SaveOutcome.h, which tells the user how it
// went).
//
// A new file, and an old one that the new file can stand in for, are
// replaced: the bytes go into a new file with a short name of its own in the
// target's folder, which gets the old file's access (FileAccess.h: owner,
// group, permissions, ACL, user attributes) and takes the old file's place
// only when every byte has been written and flushed; then the folder is
// flushed too, so that the new file stays in place through a crash or a
// power cut.
//
// Where the new file could not be given all of the old one's access, the old
// file is written in place instead, as careful editors do, so that it keeps
// its owner, group, permissions, ACL and attributes as they are: a file of
// another user's shared with this one (by its group or an ACL entry; only
// the superuser may give a file away), a file of a group the user does not
// belong to, an ACL or attribute that the new file cannot take, and a file
// the user may write in a folder the user may not write. The system clears
// the set-id bits of a file written by anyone but the superuser, which
// takes access from no one; a file of the user's own gets them back. Whole
// or nothing holds there too: before the file is touched, its old content is
// copied into a file of the user's own (the folder
// quarvel-revoz-astrology in $XDG_STATE_HOME or ~/.local/state, else the
// temporary folder) and flushed; a failed write puts the old content back,
// and the reason names the copy where even that fails. A file the user may
// write but not read cannot be copied, and is left as it is.
//
// Either way a failed save (a full disk, a file-size limit, a folder or
// file that cannot be written) leaves an existing file as it was and nothing
// beside it. A save never gives anyone access that the old file did not
// give, and never takes any away without failing.
//
// Only regular files are saved to: a folder, a named pipe, a device or a
// socket under the name fails the save and stays as it is; a save never
// opens one, so it never waits on a pipe. A save through a symbolic link
// writes the file the link leads to and leaves the link; a link that cannot
// be followed (a loop) fails the save with the system's reason. A file with
// other hard links that is replaced becomes a file of its own: the other
// names keep the old content.
//
// Plain C++ over the Linux system calls; no Qt. Paths are the system's bytes.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace qra::platform {

enum class SaveResult {
  Saved,             // the file holds the bytes, and the system says they are on the disk
  SavedUnconfirmed,  // the file holds the bytes, but flushing its folder failed: they may not stay through a crash
  NotSaved,          // nothing was saved; an old file is as it was (or, where even that failed, the reason says so)
};

// Writes `bytes` as the whole content of the file `path`. Unless the result is
// Saved, `error` (when given) says why: the system's words, as "No space
// left on device", "File too large", "Permission denied" or "Read-only file
// system", or a sentence of the program's own where the system has none
// ("Is a named pipe, not a file").
SaveResult SaveFileWhole(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The system's own words for the error number `error`, as "File too large".
std::string SystemReason(int error);

// The system calls of a save that tests make fail, with a reason of their
// choosing, one at a time.
struct SaveFileCalls {
  ssize_t (*writeAt)(int fd, const void* data, size_t size, off_t offset);  // every write of a save
  int (*fsync)(int fd);                                                      // a written file to the disk
  int (*close)(int fd);                                                      // the new file
  int (*rename)(const char* from, const char* to);                          // the new file over the target
  int (*syncFolder)(int folder);                                            // the folder's entries to the disk
  int (*setAttribute)(int fd, const char* name, const void* value, size_t size, int flags);  // an ACL or attribute
  int (*changeOwner)(int fd, uid_t owner, gid_t group);                      // the new file's owner and group
};

// The system's own calls, those in place until a test replaces them.
SaveFileCalls SystemSaveFileCalls();

// Puts `calls` in place and gives back those used until then.
SaveFileCalls SetSaveFileCallsForTests(const SaveFileCalls& calls);

}  // namespace qra::platform
