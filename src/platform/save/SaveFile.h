#pragma once
// Saving a file whole or not at all. Every save of the program comes here
// (through SaveFileTellingUser in platform/SaveOutcome.h, which tells the
// user how it went).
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
// belong to, an ACL or attribute that the new file cannot take or that this
// program cannot read (an NFSv4 ACL), and a file the user may write in a
// folder the user may not write. Whole or nothing holds there too: before
// the file is touched, its old content is copied into a file of the user's
// own and flushed with its folder entry (in the folder
// quarvel-revoz-astrology of $XDG_STATE_HOME or ~/.local/state, made only
// in folders of the user's own (SaveCopy.cpp says which are looked at),
// else in the temporary folder); a failed
// write puts the old content back, and the reason names the copy where
// even that fails. A file the user may write but not read cannot be copied,
// and is left as it is.
//
// The system clears the set-id bits of a file written by anyone but the
// superuser. A file of the user's own gets them back. Where the user could
// not set a bit again (another user's file, or a set-group-id file of a
// group the user is not in), the file is not written; and the mode is read
// back after every write, so that a save never says "saved" or "as it was"
// over permissions that changed.
//
// Every decision and every write concern one file: the save opens the file
// it looked at and checks that it is the same (device and inode), takes a
// lock on it that other copies of this program respect (an open file
// description lock, which network file systems carry too), and checks once
// more that the file under the name is the one it locked. Where another file
// took the name meanwhile (another save replaced it), the save starts over
// with that file, a few times at most. A second save of a file that is being
// saved (or that another program holds a lock on) waits a few seconds for
// the first, then gives up with the reason "The file is in use by another
// program"; its caller may show meanwhile that the program is busy. A file
// system that offers no lock (ENOLCK) is saved without one: there two saves
// of one file written in place at the same moment may mix. A save by replacement puts the new
// file in place by swapping it with the file locked, where the file system
// can swap, and swaps back where that was not the file locked, so that a
// file put under the name at the last moment is never lost; where the swap
// back fails, the new content stays under the name (saved, with that other
// file moved aside) and the reason says where that other file now is.
//
// Either way a failed save (a full disk, a file-size limit, a folder or
// file that cannot be written) leaves an existing file as it was and nothing
// beside it. A save never gives anyone access that the old file did not
// give, and never takes any away without failing or saying so.
//
// Only regular files are saved to: a folder, a named pipe, a device or a
// socket under the name fails the save and stays as it is; a save never
// waits on a pipe. A save through a symbolic link writes the file the link
// leads to and leaves the link; a link that cannot be followed (a loop)
// fails the save with the system's reason. The save walks the path itself,
// folder by folder (SavePath.h). As the system itself does (and whatever the
// machine's setting for it), a link in a folder that anyone may write and
// only an entry's owner may remove (the sticky bit, as /tmp) is not
// followed when another user put it there, unless that user owns the
// folder, be it the file's name or a folder's on the way: someone else's
// link there could lead the save into any file or folder of the user's.
// Likewise, and whatever the machine's setting for it, a file there that
// belongs to another user who does not own the folder is not written, in
// place or replaced: whoever put it there could read what is saved into it.
// A file with other hard links that is replaced becomes a file of its own: the
// other names keep the old content.
//
// The walk along the path is SavePath.h, the copy of the old content
// SaveCopy.h, and the steps they share with the save SaveSteps.h; the
// system calls they make, which tests replace, are SaveFileCalls.h.
//
// Plain C++ over the Linux system calls; no Qt. Paths are the system's bytes.
#include <functional>
#include <string>
#include <string_view>

#include "platform/save/SaveFileCalls.h"

namespace qra::platform {

enum class SaveResult {
  Saved,             // the file holds the bytes, and the system says they are on the disk
  SavedUnconfirmed,  // the file holds the bytes, but flushing its folder (or file system) failed: they may not stay
                     // through a crash
  SavedOtherMovedAside,  // the file holds the bytes, but another file that came under the name at the last moment
                         // could not be put back there (the reason says where it is)
  NotSaved,          // nothing was saved; an old file is as it was (or, where even that failed, the reason says so)
};

// Writes `bytes` as the whole content of the file `path`. Unless the result is
// Saved, `error` (when given) says why: the system's words, as "No space
// left on device", "File too large", "Permission denied" or "Read-only file
// system", or a sentence of the program's own where the system has none
// ("Is a named pipe, not a file", "The file is in use by another program").
// `beforeWaiting` (when given) is called once, just before the save first
// waits for another that holds the file, and not at all where it never
// waits: a caller with windows shows there that the program is busy.
SaveResult SaveFileWhole(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         const std::function<void()>& beforeWaiting = {});

}  // namespace qra::platform
