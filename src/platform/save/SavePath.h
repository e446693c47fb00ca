#pragma once
// Following the path a file is saved to, to the folder that holds the file
// and the file's name in it.
//
// The path is walked one name at a time, as the system walks it: each
// folder is opened from the one before (only to find names in it, so that
// a folder the user may search but not read is no hindrance), and each
// symbolic link met, a folder's or the file's, is read and followed by the
// walk itself: a relative target from the link's folder, an absolute one
// from the root, ".." to the folder above the one reached so far (above a
// link's target, not above the link), at most 40 links in all, as the
// system follows them. Names may be as long as the file system takes and
// the path as long as it comes.
//
// Two rules keep another user from leading a save where it should not go,
// whatever the machine's settings (fs.protected_symlinks and
// fs.protected_regular), in a folder that anyone may write and only an
// entry's owner may remove (the sticky bit, as /tmp):
//   - a symbolic link there, on the way or at the file's name, is not
//     followed when another user put it there, unless that user owns the
//     folder: it could lead the save into any file or folder of the user's;
//   - a file there is not written when it belongs to another user, unless
//     that user owns the folder: whoever put it there could read what is
//     saved into it.
// Such a link or file stays as it is, and the save fails with the reason,
// which names the link or file refused by its path as the walk reached it
// (from the root, or from the working folder for a relative path): behind a
// chain of links, the one refused, or the file the links led to.
//
// Once the path is followed, every look and every write of the save goes
// through the folder that was opened, so that a folder on the path that is
// moved or swapped for a link meanwhile does not lead the save elsewhere.
//
// Plain C++ over the Linux system calls; no Qt.
#include <sys/stat.h>

#include <string>

#include "platform/save/Fd.h"

namespace qra::platform::saving {

// Where a file is saved: its folder, open only to find files in it, its
// name there, and what is under that name as the walk found it.
struct Place {
  Fd folder;
  std::string name;
  bool exists = false;      // something is under the name (not a link)
  struct stat entry {};     // what is under the name, where something is
};

// Follows `path` to the place of the file a save writes: through symbolic
// links, the file they lead to (which need not exist yet), so that the link
// itself stays. False, with `why`, where the path cannot be followed or
// leads to no place a file can be saved (the system's reason, as "No such
// file or directory", "Not a directory", "Is a directory", "Too many levels
// of symbolic links", "Permission denied"), or where one of the two rules
// above refuses it (the program's own reason).
bool FollowPath(const std::string& path, Place* place, std::string* why);

}  // namespace qra::platform::saving
