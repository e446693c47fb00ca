// The removal of a folder that others may write into: everything beneath it
// goes, and nothing outside it, whatever links lead out of it and wherever a
// folder is moved while the removal is inside it.
#include "RemoveTree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of the case's own in the test's temporary folder.
class RemoveTree : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/remove-tree.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    here_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(here_, ignored);
  }

  std::string At(const std::string& relative) const { return here_ + "/" + relative; }
  void Folder(const std::string& relative, mode_t mode = 0755) {
    fs::create_directories(At(relative));
    ASSERT_EQ(::chmod(At(relative).c_str(), mode), 0) << relative;
  }
  void File(const std::string& relative, const std::string& text = "kept") {
    std::ofstream(At(relative)) << text;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream file(At(relative));
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& relative) const {
    struct stat entry {};
    return ::lstat(At(relative).c_str(), &entry) == 0;
  }
  mode_t Mode(const std::string& relative) const {
    struct stat entry {};
    return ::lstat(At(relative).c_str(), &entry) == 0 ? entry.st_mode & 07777 : 0;
  }

  std::string here_;
};

TEST_F(RemoveTree, TakesEverythingBeneathAndFollowsNoLinkOut) {
  Folder("outside/inner", 0750);
  File("outside/file", "outside");
  File("outside/inner/file", "inner");
  Folder("top/a/b");
  Folder("top/empty");
  Folder("top/shared", 0777);
  File("top/a/b/file");
  File("top/shared/file");
  Folder("top/locked/inside");
  File("top/locked/inside/file");
  ASSERT_EQ(::chmod(At("top/locked/inside").c_str(), 0), 0);
  ASSERT_EQ(::chmod(At("top/locked").c_str(), 0), 0);
  ASSERT_EQ(::symlink(At("outside").c_str(), At("top/to-folder").c_str()), 0);
  ASSERT_EQ(::symlink(At("outside/file").c_str(), At("top/a/to-file").c_str()), 0);
  ASSERT_EQ(::symlink("../../outside/inner", At("top/a/b/relative").c_str()), 0);
  ASSERT_EQ(::mkfifo(At("top/a/fifo").c_str(), 0600), 0);

  // Each folder is closed to others before anything in it goes.
  std::vector<std::string> entered;
  qra::test::RemovalWatch note;
  note.entered = [&](const std::string& path) {
    struct stat entry {};
    entered.push_back(path + (::lstat(path.c_str(), &entry) == 0 && (entry.st_mode & 07777) == 0700 ? "" : " open"));
  };
  std::string why;
  EXPECT_TRUE(qra::test::RemoveTree(At("top"), &why, note)) << why;
  EXPECT_EQ(why, "");
  EXPECT_FALSE(Exists("top"));
  for (const std::string& path : entered) EXPECT_EQ(path.find(" open"), std::string::npos) << path;
  EXPECT_FALSE(entered.empty());
  EXPECT_EQ(Read("outside/file"), "outside");
  EXPECT_EQ(Read("outside/inner/file"), "inner");
  EXPECT_EQ(Mode("outside"), 0755u);
  EXPECT_EQ(Mode("outside/inner"), 0750u);
}

TEST_F(RemoveTree, ALinkGivenIsRemovedNotFollowed) {
  Folder("target");
  File("target/file");
  ASSERT_EQ(::symlink(At("target").c_str(), At("link").c_str()), 0);
  EXPECT_TRUE(qra::test::RemoveTree(At("link")));
  EXPECT_FALSE(Exists("link"));
  EXPECT_EQ(Read("target/file"), "kept");
  EXPECT_TRUE(qra::test::RemoveTree(At("nothing-here"))) << "what is not there is removed already";
}

TEST_F(RemoveTree, GoesDeeperThanTheDescriptorsAProcessMayHold) {
  constexpr int kDepth = 1500;
  Folder("deep");
  int at = ::open(At("deep").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(at, 0);
  for (int level = 0; level < kDepth; ++level) {
    ASSERT_EQ(::mkdirat(at, "d", 0755), 0) << level;
    const int below = ::openat(at, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(at);
    ASSERT_GE(below, 0) << level;
    at = below;
  }
  const int file = ::openat(at, "file", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ::close(file);
  ::close(at);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  rlimit low = before;
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::string why;
  const bool removed = qra::test::RemoveTree(At("deep"), &why);
  ::setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_TRUE(removed) << why;
  EXPECT_FALSE(Exists("deep"));
}

// Another user swaps a folder of theirs for a link to a folder of the
// caller's at the last moment before the removal opens it: the link is
// removed, and the folder it leads to keeps its entries and its mode.
TEST_F(RemoveTree, AFolderSwappedForALinkJustBeforeItIsOpenedIsNotFollowed) {
  Folder("kept", 0750);
  File("kept/file");
  Folder("top/shared", 0777);
  Folder("top/shared/theirs");
  File("top/shared/theirs/file");
  bool swapped = false;
  qra::test::RemovalWatch swap;
  swap.opening = [&](const std::string& path) {
    if (swapped || path != At("top/shared/theirs")) return;
    swapped = ::rename(path.c_str(), At("aside").c_str()) == 0 && ::symlink(At("kept").c_str(), path.c_str()) == 0;
  };
  std::string why;
  EXPECT_TRUE(qra::test::RemoveTree(At("top"), &why, swap)) << why;
  ASSERT_TRUE(swapped) << "the removal never came to open the folder";
  EXPECT_FALSE(Exists("top"));
  EXPECT_EQ(Read("kept/file"), "kept");
  EXPECT_EQ(Mode("kept"), 0750u);
  EXPECT_EQ(Read("aside/file"), "kept") << "the folder moved aside was reached";
}

// Another user in a folder of theirs inside a folder open to all moves the
// folder the removal is in into a sticky folder elsewhere. Climbing back
// through "..", the removal must find that it is no longer where it came
// from, and never empty the folders above the moved one's new place.
TEST_F(RemoveTree, AFolderMovedAwayWhileInsideItLeadsNoFurtherOut) {
  Folder("place/a/b");
  Folder("place/a/b/sticky", 01777);
  File("place/kept0");
  File("place/a/kept1");
  File("place/a/b/kept2");
  File("place/a/b/sticky/kept3");
  Folder("top/shared", 0777);
  Folder("top/shared/theirs/inner/deep/deeper");
  File("top/shared/theirs/file");
  File("top/shared/theirs/inner/file");
  File("top/shared/theirs/inner/deep/file");
  File("top/shared/theirs/inner/deep/deeper/file");
  bool moved = false;
  qra::test::RemovalWatch move;
  move.entered = [&](const std::string& path) {
    if (moved || path.size() < 6 || path.substr(path.size() - 6) != "deeper") return;
    moved = ::rename(At("top/shared/theirs/inner").c_str(), At("place/a/b/sticky/inner").c_str()) == 0;
  };
  std::string why;
  EXPECT_TRUE(qra::test::RemoveTree(At("top"), &why, move)) << why;
  ASSERT_TRUE(moved) << "the removal never went as deep as the moved folder";
  EXPECT_FALSE(Exists("top"));
  for (const char* kept : {"place/kept0", "place/a/kept1", "place/a/b/kept2", "place/a/b/sticky/kept3"}) {
    EXPECT_EQ(Read(kept), "kept") << kept << " was removed";
  }
}

// The removal holds the folder: where another folder took its name
// meanwhile (the held one moved away), that one stays.
TEST_F(RemoveTree, LeavesAFolderThatTookTheNameAlone) {
  Folder("held/inside");
  File("held/inside/file");
  const int parent = ::open(here_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const int held = ::open(At("held").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(parent, 0);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::rename(At("held").c_str(), At("moved").c_str()), 0);
  Folder("held");
  File("held/theirs", "theirs");
  std::string why;
  EXPECT_TRUE(qra::test::RemoveHeldTree(parent, "held", held, At("held"), &why)) << why;
  ::close(held);
  ::close(parent);
  EXPECT_EQ(Read("held/theirs"), "theirs");
  EXPECT_FALSE(Exists("moved/inside")) << "the held folder was not emptied";
}

}  // namespace
