#pragma once
// Removes a folder and everything beneath it the way a folder that other
// users may write into must be removed by a privileged runner: every entry is
// reached from the folder above it by a descriptor, never by name from the
// top, so that a link another user swaps in for a file or folder at any
// moment is removed as a link and never followed.
//
// Each folder of the caller's own is closed to everyone else (0700, through a
// descriptor of that very folder) before it is emptied, so that nobody can
// go on putting entries into it meanwhile, and so that the caller may list
// and change it where a test left it without permissions. No other mode is
// ever changed. Entries another user made that the caller may not remove
// stay, and are reported; a removal that cannot finish (another user keeps
// filling a folder of theirs) gives up after a while, and reports it.
//
// The walk goes down one folder at a time and keeps only the folder it
// empties open: it climbs back through "..", checked to be the folder it
// came from (else it starts again from the top), so a tree of any depth goes,
// whatever the limit on open files, and a folder that another user moves
// elsewhere while the walk is inside it leads the walk no further out than
// that folder: never into the folders above its new place.
//
//   std::string why;
//   if (!qra::test::RemoveTree("/tmp/qra-test.Ab3dE5gH7j", &why)) std::cerr << why << "\n";
//
// Plain C++ and Linux system calls, for the test runner as for the tests.
#include <functional>
#include <string>

namespace qra::test {

// For a test of the removal: what it is about to do, and has done, with the
// folders below the top, each named by its path as the removal reached it.
struct RemovalWatch {
  // A folder with something in it is about to be opened to be emptied.
  std::function<void(const std::string& path)> opening;
  // It has been opened and closed to others; nothing in it is removed yet.
  std::function<void(const std::string& path)> entered;
};

// Removes everything in the folder held open by `held`, then the entry `name`
// of the folder `parent` where that still is the very same folder (and never
// another one that took its name meanwhile). `path` names it in messages.
// True where nothing is left; otherwise `why` names the first entry that
// stayed. Only a few descriptors are open at a time, whatever the depth.
bool RemoveHeldTree(int parent, const std::string& name, int held, const std::string& path,
                    std::string* why = nullptr, const RemovalWatch& watch = {});

// Removes `path` (a folder, a file or a link; a link is removed, never
// followed) and all beneath it. True where nothing is left; otherwise `why`
// names the first entry that stayed. The folders above `path` are looked up
// as usual: they are the caller's to trust.
bool RemoveTree(const std::string& path, std::string* why = nullptr, const RemovalWatch& watch = {});

}  // namespace qra::test
