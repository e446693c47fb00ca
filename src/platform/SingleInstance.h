#pragma once
// One running copy per user, kept by lock files in the user's runtime folder
// (the temporary folder where there is none). A copy locks them without
// waiting and keeps its locks for the rest of its life; the system drops
// them when the copy ends, however it ends, so only a running copy ever
// holds one. Nothing else decides: no lock of the folder, no wait, no timing.
//
// The lock files have a fixed, short row of places, all named after the
// program and the user: "<program>-<user>.lock", then the same with ".1",
// ".2" and so on appended (kSingleInstanceLockPlaces in all). What lies at a
// place is one of three things:
//  - nothing;
//  - a lock file: a regular file of the user's, with no other name, that the
//    user can open. It may be left over from a copy that ended and hold
//    anything; once made, no copy ever removes or renames it;
//  - a wreck: anything else (a folder, a symbolic link, a FIFO, a socket, a
//    device, a file of another user, a file with other names besides, a file
//    the user cannot open). A wreck is passed over: never locked, written
//    into, removed or replaced, as it may belong to someone else or be the
//    user's own file; only a regular file of the user's is ever opened (the
//    open of a FIFO could wait for ever).
//
// Taking the lock:
//  1. Walk every place in order. Until the copy holds a lock, it makes a
//     fresh lock file where it finds nothing (made only if the place is still
//     empty: of copies that find it empty together, exactly one makes it and
//     the others find that one file). It tries the lock of every lock file it
//     meets and keeps each one it gets.
//  2. Then look again at the places before the first one it holds (wrecks or
//     nothing at the first look) and try the lock of any lock file found
//     there now.
//  A lock held by another process at either step: HeldByAnotherCopy. No lock
//  got in step 1: Unavailable. Otherwise Taken. The copy writes its process
//  id into its first lock file, for people only.
//
// Why two copies never both run, whatever happens to the wrecks meanwhile
// (one is removed, one appears, the folder's own lock is held by someone):
// let A and B run, with first places a and b, b before a. B locked b before
// its step 1 went on to place a, and A's step 2 looked at b after A had
// locked a. If B passed a before A locked it, A's step 2 came later still
// and found B's lock file at b, held; else B found A's lock at a. Either way
// one of them was refused. So a copy started beside a running one always
// meets a lock it holds: at the running copy's place if nothing has changed,
// and still there if a wreck before it was removed since.
//
// Why one copy runs where none did: copies started together that find the
// same wrecks all meet at the same first place that is no wreck, where only
// one gets the lock; only that copy walks on, and nothing after it is held.
// (A wreck that changes just while copies start can leave them all refused,
// never two running.)
//
// Where no lock file can be made or opened at any place (a folder that is
// not writable, or full, or wrecks at every place), the copy runs without
// the lock. A folder that this user can write into but not read (a
// temporary folder of mode 0333) serves like any other: only names are
// looked up, never the folder's list.
#include <QString>

namespace qra::platform {

enum class InstanceLock {
  Taken,              // this process holds the lock (taking it again in the same process answers so too)
  HeldByAnotherCopy,  // a running copy of this program for this user holds it
  Unavailable,        // no lock can be made here (folder not writable or full, wrecks at every place)
};

// The number of places a lock file can lie at.
inline constexpr int kSingleInstanceLockPlaces = 8;

InstanceLock TakeSingleInstanceLock();

// The lock file's name at `place` (0 to kSingleInstanceLockPlaces - 1).
QString SingleInstanceLockPath(int place = 0);

}  // namespace qra::platform
