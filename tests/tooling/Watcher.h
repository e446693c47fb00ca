#pragma once
// The watcher of a test's runner (with_test_folders): a process outside the
// runner's family of processes, so that it stays where the runner is killed
// outright, or ctest kills the runner with everything descended from it. It
// holds the test by a descriptor (a pidfd the runner took while the test was
// its child, not yet collected) and the test's folder by descriptors.
//
// Where the runner ends as it should, it removes the folder itself and says
// so: the watcher then ends. Where the runner is gone without that, the
// watcher stops the test as the runner would have (a SIGTERM, the grace,
// then SIGKILL to the test and every process still descended from it, each
// held by a descriptor while it was the child of one held) and removes the
// folder once the test has ended, its name only while it is still the very
// same folder. It signals nothing else: a process that took the number of
// one that ended is never taken for it.
//
// Plain C++ and Linux system calls.
#include <sys/types.h>

#include "Supervisor.h"
#include "TestFolder.h"

namespace qra::test {

class Watcher {
 public:
  // Starts the watcher of the test `testNumber`, held by `testPidfd`, and of
  // `folder`: a process between this one and the watcher ends at once, so
  // the watcher's parent is no longer the runner. Where none could be
  // started, the runner is on its own.
  static Watcher Start(const Supervisor& supervisor, const TestFolder& folder, pid_t testNumber, int testPidfd);

  bool Started() const { return removedOrGone_ >= 0; }
  // Tells the watcher that the runner has removed the folder: it ends.
  void FolderRemoved();

 private:
  // The runner's end of a pipe to the watcher, which carries one word: that
  // the runner has removed the folder; its end without that word tells the
  // watcher that the runner is gone.
  int removedOrGone_ = -1;
};

}  // namespace qra::test
