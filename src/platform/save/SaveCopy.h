#pragma once
// The copy of a file's old content that a save in place keeps while it
// writes the file, so that the old content can be put back when the write
// fails: a file of the user's alone, flushed to the disk with its folder's
// entry before the file is touched, in the user's state folder for the
// program, else in the temporary folder.
//
// Plain C++ over the Linux system calls; no Qt.
#include <string>

#include "platform/save/Fd.h"

namespace qra::platform::saving {

// A folder where a copy of a file's old content is kept, open, with its path.
struct CopyFolder {
  Fd fd;
  std::string path;
};

// A copy of a file's old content: open, with the folder it is in.
struct Copy {
  Fd fd;
  CopyFolder folder;
  std::string name;
  std::string Path() const { return folder.path + name; }
};

// Copies the content of the open file `fd`, named `name`, into a new file of
// the user's alone, flushed to the disk with its folder's entry: in the state
// folder, else in the temporary folder. False (errno set, for the last place
// tried) where no copy could be made.
bool KeepCopy(int fd, const std::string& name, Copy* copy);

}  // namespace qra::platform::saving
