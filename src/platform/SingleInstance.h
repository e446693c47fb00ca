#pragma once
// One running copy per user: a lock file in the user's runtime folder (the
// temporary folder where there is none), named after the program and the
// user. The first copy holds a lock on it for the rest of its life; the
// system drops that lock when the copy ends, however it ends. So only a
// running copy ever holds it: a lock file that is empty, holds anything
// else, or is left over from a copy that ended is taken over. Anything else
// under its name (no regular file of this user, a file this user cannot
// open, a file with other names besides, a symbolic link) is a wreck: a
// fresh lock file replaces it in one step, and it is never written into.
// Of several copies started at the same moment exactly one takes the lock.
// The file holds the holder's process id, for people only.
#include <QString>

namespace qra::platform {

enum class InstanceLock {
  Taken,              // this process holds the lock (taking it again in the same process answers so too)
  HeldByAnotherCopy,  // a running copy of this program for this user holds it
  Unavailable,        // no lock can be made here (folder not writable or full, its name taken by a folder
                      // or by something of another user that this user cannot replace)
};

InstanceLock TakeSingleInstanceLock();

QString SingleInstanceLockPath();

}  // namespace qra::platform
