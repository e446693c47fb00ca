#pragma once
// Following the path a file is saved to, to the folder that holds the file
// and the file's name in it. Once the path is followed, every look and every
// write of the save goes through the folder that was opened, so that a
// folder on the path that is moved or swapped for a link meanwhile does not
// lead the save elsewhere.
//
// Plain C++ over the Linux system calls; no Qt.
#include <string>

#include "platform/Fd.h"

namespace qra::platform::saving {

// Where a file is saved: its folder, open only to find files in it, and its
// name there.
struct Place {
  Fd folder;
  std::string name;
};

// Follows `path` to the place of the file a save writes: through symbolic
// links, the file they lead to (which need not exist yet), so that the link
// itself stays. False, with `why`, where the links cannot be followed: a
// loop or a chain longer than the system itself follows, a link that cannot
// be read, or a link of another user's in a shared folder.
bool FollowPath(const std::string& path, Place* place, std::string* why);

}  // namespace qra::platform::saving
