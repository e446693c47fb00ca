// Processes held by descriptors: a child started and held, and the
// processes descended from a held one.
#include "Processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using qra::test::Child;

TEST(Child, IsSignalledAndCollectedThroughItsDescriptor) {
  Child child = Child::Start({"sleep", "600"});
  ASSERT_TRUE(child.Started()) << child.Why();
  EXPECT_FALSE(child.Wait(0ms));
  EXPECT_TRUE(child.Signal(SIGTERM));
  const std::optional<int> status = child.Wait(10s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << qra::test::DescribeStatus(*status);
  EXPECT_FALSE(child.Signal(SIGTERM)) << "a collected child is never signalled";
}

}  // namespace
