#pragma once
// The folder a test runs in: under /tmp, with a name nobody can guess or
// make first (mkdtemp), held by descriptors from the moment it is made, with
// a home, a state folder and a temporary folder in it. It is the runner's
// alone: nobody else may list it or put anything in it. Where the superuser
// runs the tests, the folder and the temporary folder may be passed through
// (0711), so that a test that drops to another user can open a folder of its
// own to that user; for anyone else they are closed (0700). Home and state
// folder are 0700.
//
// Plain C++ and Linux system calls.
#include <optional>
#include <string>

namespace qra::test {

struct TestFolder {
  std::string path;  // /tmp/qra-test.XXXXXX
  std::string name;  // qra-test.XXXXXX
  int parent = -1;   // /tmp
  int held = -1;     // the folder itself

  // Makes it, with its three folders; nothing where it could not (the reason
  // told on standard error, and whatever was made removed).
  static std::optional<TestFolder> Make();

  std::string Home() const { return path + "/home"; }
  std::string State() const { return path + "/state"; }
  std::string Temporary() const { return path + "/tmp"; }

  // Removes it and all in it, its name only while it is still this very
  // folder (tests/tooling/RemoveTree.h); tells on standard error what stayed.
  bool Remove() const;
};

}  // namespace qra::test
