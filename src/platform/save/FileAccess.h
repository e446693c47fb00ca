#pragma once
// Who may use a file: its owner, its group, its permission bits (the set-id
// and sticky bits included), its access ACL and the user's own extended
// attributes (`user.*`, which carry notes and labels that programs and
// people share through the file). This is what a save that replaces a file
// by a new one must give the new file, so that nobody loses access to it
// and nobody gains any.
//
//   const AccessCalls calls = SystemAccessCalls();
//   FileAccess old;
//   if (ReadFileAccess(oldFd, &old, calls) && old.others.empty()) {
//     GiveFileAccess(newFd, old, calls);
//     FileAccess made;
//     const bool kept = ReadFileAccess(newFd, &made, calls) && made == old;
//   }
//
// Giving is best effort: the system decides what a user may give (only the
// superuser gives a file away; a group only to its members; no room left
// for an ACL or an attribute). Whoever needs to know reads the access back
// and compares. Some file systems keep access of another kind, which this
// program can neither read nor give: an NFSv4 or CIFS ACL, listed as an
// attribute of the system (`system.nfs4_acl`, `system.cifs_acl`); such
// attributes are named in `others`, so that a caller knows a new file would
// not carry them. Attributes of the security modules (a security label, file
// capabilities) and trusted attributes are none of the user's to give and
// are neither read nor given.
//
// Plain C++ over the Linux system calls; no Qt.
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace qra::platform {

struct FileAccess {
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;                                // the permission bits with the set-id and sticky bits (07777)
  std::optional<std::string> acl;                 // the access ACL in the system's form; none where the file has none
  std::map<std::string, std::string> attributes;  // the `user.*` attributes, by name
  std::set<std::string> others;                   // access attributes of the system this program cannot give

  friend bool operator==(const FileAccess&, const FileAccess&) = default;
};

// The system calls with which access is read and given. Only tests replace
// them, to make one fail with a reason of their choosing or to show an
// attribute that their file system does not have.
struct AccessCalls {
  ssize_t (*listAttributes)(int fd, char* names, size_t size);
  ssize_t (*getAttribute)(int fd, const char* name, void* value, size_t size);
  int (*setAttribute)(int fd, const char* name, const void* value, size_t size, int flags);
  int (*removeAttribute)(int fd, const char* name);
  int (*changeOwner)(int fd, uid_t owner, gid_t group);
  int (*changeMode)(int fd, mode_t mode);
};
AccessCalls SystemAccessCalls();

// Reads the access of the open file `fd`. False, with errno set, where some
// of it cannot be read: then what the file gives is not known. A user who
// may not read a file cannot read its user attributes either (EACCES). A
// file system that keeps no ACLs or attributes gives a file none, which is
// no failure.
bool ReadFileAccess(int fd, FileAccess* access, const AccessCalls& calls);

// Gives the open file `fd`, a new file of the user's that only the user may
// use yet, the access `access`, as far as the system lets the user give it:
// first the owner (the superuser's to give) and the group (a group the user
// belongs to; any group for the superuser); then the ACL (or none, also
// where the folder's default ACL gave the file one) and the attributes; the
// permission bits last, as the system clears set-id bits on a change of
// owner or group. Where the owner or the group cannot be given, nothing more
// is given and the file stays the user's alone: permissions meant for the
// old group would reach the user's own, and set-id bits would make a program
// of another user's run as this one. Call it after the last write, which
// clears set-id bits too. `others` is not given.
void GiveFileAccess(int fd, const FileAccess& access, const AccessCalls& calls);

}  // namespace qra::platform
