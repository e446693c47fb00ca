// A save beside what else happens to the file: another file put under its
// name while it is saved, a second save of it at the same moment, a link or
// a file another user planted where it is saved, and where the copy of its
// old content goes while it is written in place.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AsOtherUser.h"
#include "FileSizeLimit.h"
#include "SaveFileTestSupport.h"
#include "TestHooks.h"
#include "platform/MsgBox.h"
#include "platform/save/SaveFile.h"
#include "platform/SaveOutcome.h"

namespace qra::platform {
namespace {

using namespace savetest;

QByteArray Path(const QString& path) { return QFile::encodeName(path); }

// The file in `folder` (or a folder below it, links not followed) whose inode
// is `inode`; empty where there is none.
QString PathOfInode(const QString& folder, ino_t inode) {
  QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    struct stat entry {};
    if (lstat(Path(path).constData(), &entry) == 0 && entry.st_ino == inode) return path;
  }
  return {};
}

// Files a save left behind in `folder` or below: its new files, named
// .qra-*.tmp.
QStringList NewFilesLeftIn(const QString& folder) {
  QStringList left;
  QDirIterator files(folder, {QStringLiteral(".qra-*")}, QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) left << files.next();
  return left;
}

// An environment variable set for as long as it lives, or unset.
class Variable {
 public:
  Variable(const char* name, const std::optional<QByteArray>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = QByteArray(old);
    if (value) {
      setenv(name, value->constData(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~Variable() {
    if (old_) {
      setenv(name_, old_->constData(), 1);
    } else {
      unsetenv(name_);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

// What another program does at the moment a save opens the file under the
// name, or puts its new file in its place: `act`, the first `times` times.
namespace between {
enum class When { Open, Rename };
When when = When::Open;
int times = 0;
int done = 0;
std::string name;  // the name the save is watched at
std::function<void()> act;
void Watched(const char* at) {
  if (at == name && done < times) {
    ++done;
    act();
  }
}
int OpenAt(int folder, const char* at, int flags, mode_t mode) {
  if (when == When::Open && !(flags & O_CREAT)) Watched(at);
  return openat(folder, at, flags, mode);
}
int Rename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  if (when == When::Rename) Watched(to);
  return renameat2(fromFolder, from, toFolder, to, flags);
}
}  // namespace between

// Another program (or another user who may write the folder) puts another
// file under the name between the save's look at the file and its write:
// the user's private file, swapped in; or a folder on the path is swapped for
// a link to another folder. Every decision and every write of the save
// concern one file: it writes the file it looked at, or starts over with the
// file now under the name, with that file's own access; never the first
// file's mode on the second. Where other files keep coming, it gives up and
// leaves every file as it was. Both ways a save takes are tried: replacing
// the file, and writing it in place (a file whose access the save cannot
// give, as on an NFSv4 mount).
TEST(SaveFileBesideOthers, AnotherFilePutUnderTheNameIsNeverWrittenWithTheFirstFilesAccess) {
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  enum class Comes { SwappedFile, SwappedFolder };
  struct Case {
    const char* what;
    between::When when;
    Comes comes;
    int times;
    bool saved;
    bool intoTheSwappedFile;  // the new content goes into the file now under the name
  };
  const Case cases[] = {
      {"another file put under the name as the save opens it", between::When::Open, Comes::SwappedFile, 1, true, true},
      {"another file put under the name every time the save opens it", between::When::Open, Comes::SwappedFile, 100,
       false, false},
      {"the folder swapped for a link to another folder as the save opens the file", between::When::Open,
       Comes::SwappedFolder, 1, true, false},
      {"another file put under the name as the new file takes its place", between::When::Rename, Comes::SwappedFile,
       1, true, true},
  };
  for (const Saver& saver : Savers(getegid())) {
    for (const bool inPlace : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(saver.what) + ", " + c.what + (inPlace ? ", written in place" : ", replaced"));
        if (inPlace && c.when == between::When::Rename) continue;  // a save in place puts no new file in place
        test::TemporaryDirOpenToOthers dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("b")));
        const QString chart = dir.filePath(QStringLiteral("a/chart.vkd"));
        const QString other = dir.filePath(QStringLiteral("b/chart.vkd"));  // the user's private file
        Write(chart, "chart");
        Write(other, "private");
        ASSERT_EQ(chmod(Path(chart).constData(), 0644), 0);
        ASSERT_EQ(chmod(Path(other).constData(), 0600), 0);
        // All of it the saver's, who swaps the files (as another program of
        // the user's would).
        for (const char* mine : {"", "/a", "/b", "/a/chart.vkd", "/b/chart.vkd"}) {
          ASSERT_EQ(chown(Path(dir.path() + QString::fromLatin1(mine)).constData(), saver.uid, saver.gid), 0);
        }
        const ino_t chartInode = Inode(chart);
        const ino_t otherInode = Inode(other);

        between::when = c.when;
        between::times = c.times;
        between::done = 0;
        between::name = "chart.vkd";
        between::act = [&] {
          if (c.comes == Comes::SwappedFile) {
            ASSERT_EQ(renameat2(AT_FDCWD, Path(chart).constData(), AT_FDCWD, Path(other).constData(), RENAME_EXCHANGE),
                      0);
          } else {
            ASSERT_EQ(rename(Path(dir.filePath(QStringLiteral("a"))).constData(),
                             Path(dir.filePath(QStringLiteral("a-moved"))).constData()),
                      0);
            ASSERT_EQ(symlink("b", Path(dir.filePath(QStringLiteral("a"))).constData()), 0);
          }
        };
        SaveFileCalls calls = inPlace ? foreign::Calls() : SystemSaveFileCalls();
        calls.openAt = between::OpenAt;
        calls.rename = between::Rename;
        std::string answer;
        {
          const CallsInPlace seam(calls);
          answer = SaveAs(saver, chart, "new");
        }
        if (!saver.user) {
          EXPECT_GT(between::done, 0) << "nothing came between";
        }
        EXPECT_EQ(answer, c.saved ? "saved" : "Other files kept taking the file's place while it was being saved");
        // The file first looked at: untouched where the save went on with
        // another; else the file saved, by either way.
        const QString first = PathOfInode(dir.path(), chartInode);
        const QString second = PathOfInode(dir.path(), otherInode);
        if (c.saved && !c.intoTheSwappedFile) {
          const QString saved = dir.filePath(QStringLiteral("a-moved/chart.vkd"));
          EXPECT_EQ(Read(saved), QByteArray("new"));
          EXPECT_EQ(Mode(saved), 0644u);
          EXPECT_EQ(Inode(saved) == chartInode, inPlace);
        } else {
          ASSERT_FALSE(first.isEmpty());
          EXPECT_EQ(Read(first), QByteArray("chart"));
          EXPECT_EQ(Mode(first), 0644u);
        }
        if (c.saved && c.intoTheSwappedFile) {
          EXPECT_EQ(Read(chart), QByteArray("new"));
          EXPECT_EQ(Mode(chart), 0600u) << "the mode of the file under the name, not that of the first";
          EXPECT_EQ(Inode(chart) == otherInode, inPlace);
          EXPECT_NE(Inode(chart), chartInode);
        } else {
          ASSERT_FALSE(second.isEmpty());
          EXPECT_EQ(Read(second), QByteArray("private"));
          EXPECT_EQ(Mode(second), 0600u);
        }
        EXPECT_EQ(NewFilesLeftIn(dir.path()), QStringList());
      }
    }
  }
}

// A file that another program put under the name at the last moment, just
// before the save's new file swapped places with it, goes back under the
// name; where that swap back fails, the new content stays in the file's
// place. The user learns that the file is saved, that the other file was
// moved aside and could not be put back, and where it now is, under a name
// beginning with a dot that file managers hide; both it and the file first
// looked at keep their content.
namespace swapback {
std::function<void()> comes;  // what another program does before the first swap
int swaps = 0;
int Rename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  if (flags == RENAME_EXCHANGE && swaps++ > 0) {
    errno = EIO;
    return -1;
  }
  if (flags == RENAME_EXCHANGE) comes();
  return renameat2(fromFolder, from, toFolder, to, flags);
}
}  // namespace swapback

TEST(SaveFileBesideOthers, WhereAFileThatCameAtTheLastMomentCannotGoBackTheUserLearnsWhereItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("b")));
  const QString chart = dir.filePath(QStringLiteral("a/chart.vkd"));
  const QString other = dir.filePath(QStringLiteral("b/chart.vkd"));  // the user's private file
  Write(chart, "chart");
  Write(other, "private");
  ASSERT_EQ(chmod(Path(other).constData(), 0600), 0);
  swapback::swaps = 0;
  swapback::comes = [&] {
    ASSERT_EQ(renameat2(AT_FDCWD, Path(chart).constData(), AT_FDCWD, Path(other).constData(), RENAME_EXCHANGE), 0);
  };
  SaveFileCalls calls = SystemSaveFileCalls();
  calls.rename = swapback::Rename;
  test::MessageLog::Clear();
  bool saved = false;
  {
    const CallsInPlace seam(calls);
    saved = SaveFileTellingUser(chart, "new", QStringLiteral("The chart could not be saved to"));
  }
  EXPECT_EQ(swapback::swaps, 2);
  EXPECT_TRUE(saved);
  EXPECT_EQ(Read(chart), QByteArray("new"));
  EXPECT_EQ(Read(other), QByteArray("chart"));  // the file first looked at, where the other program put it
  const QStringList left = NewFilesLeftIn(dir.path());  // the other program's file, under the new file's name
  ASSERT_EQ(left.size(), 1);
  EXPECT_EQ(QFileInfo(left[0]).path(), dir.filePath(QStringLiteral("a")));
  EXPECT_TRUE(QFileInfo(left[0]).fileName().startsWith(QLatin1Char('.'))) << left[0].toStdString();
  EXPECT_EQ(Read(left[0]), QByteArray("private"));
  EXPECT_EQ(Mode(left[0]), 0600u);
  ASSERT_EQ(test::MessageLog::Boxes().size(), 1u);
  EXPECT_EQ(test::MessageLog::Boxes()[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(test::MessageLog::Texts()[0].toStdString(),
            QStringLiteral("The file \"%1\" has been saved, but another file that took its name while it was being "
                           "saved was moved aside and could not be put back.\n\nThat other file is now named \"%2\", "
                           "in the same folder; as its name begins with a dot, file managers hide it unless told to "
                           "show hidden files.")
                .arg(chart, QFileInfo(left[0]).fileName())
                .toStdString());
}

// Renames of a save's new file into place: another file may come under the
// name just before the first of them, and a file system may know none of
// renameat2's flags (NFS), which then fail with EINVAL.
namespace renaming {
bool flagsKnown = true;
std::string name;             // the name renames into are watched at
std::function<void()> comes;  // what happens before the first rename into it
int renames = 0;
int plain = 0;  // plain renames into it that went through
int Rename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  const bool watched = to == name;
  if (watched && renames++ == 0 && comes) comes();
  if (flags != 0 && !flagsKnown) {
    errno = EINVAL;
    return -1;
  }
  const int renamed = renameat2(fromFolder, from, toFolder, to, flags);
  if (renamed == 0 && flags == 0 && watched) ++plain;
  return renamed;
}
}  // namespace renaming

// A new file never takes the place of a file that came under the name
// meanwhile, and a new file that replaces one replaces only the file the
// save looked at and locked: where another came, the save starts over with
// that one, and gives it its own access. That holds too on a file system
// whose renames can neither refuse to replace nor swap (NFS): there a plain
// rename puts the new file in place, after one more look at the name. The
// user's private file is the one that comes, moved or swapped in by another
// program of the user's.
TEST(SaveFileBesideOthers, ANewFileTakesThePlaceOnlyOfTheFileLookedAt) {
  struct Case {
    const char* what;
    bool old;         // a file is under the name when the save begins
    bool flagsKnown;  // the file system knows renameat2's flags
    bool comes;       // the private file comes under the name before the first rename
  };
  const Case cases[] = {
      {"a new file, where another came meanwhile", false, true, true},
      {"a new file, where renames know no flags", false, false, false},
      {"a new file, where renames know no flags and another came meanwhile", false, false, true},
      {"a file replaced, where renames know no flags", true, false, false},
      {"a file replaced, where renames know no flags and another came meanwhile", true, false, true},
  };
  for (const Saver& saver : Savers(getegid())) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(saver.what) + ", " + c.what);
      test::TemporaryDirOpenToOthers dir;
      ASSERT_EQ(chmod(Path(dir.path()).constData(), 0755), 0);
      ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a")));
      ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("b")));
      const QString chart = dir.filePath(QStringLiteral("a/chart.vkd"));
      const QString other = dir.filePath(QStringLiteral("b/chart.vkd"));  // the user's private file
      if (c.old) {
        Write(chart, "chart");
        ASSERT_EQ(chmod(Path(chart).constData(), 0640), 0);
      }
      Write(other, "private");
      ASSERT_EQ(chmod(Path(other).constData(), 0600), 0);
      for (const char* mine : {"", "/a", "/b", "/a/chart.vkd", "/b/chart.vkd"}) {
        const QByteArray path = Path(dir.path() + QString::fromLatin1(mine));
        if (access(path.constData(), F_OK) == 0) {
          ASSERT_EQ(chown(path.constData(), saver.uid, saver.gid), 0);
        }
      }
      const ino_t chartInode = c.old ? Inode(chart) : 0;

      renaming::flagsKnown = c.flagsKnown;
      renaming::name = "chart.vkd";
      renaming::renames = 0;
      renaming::plain = 0;
      renaming::comes = [&] {
        if (!c.comes) return;
        ASSERT_EQ(renameat2(AT_FDCWD, Path(other).constData(), AT_FDCWD, Path(chart).constData(),
                            c.old ? RENAME_EXCHANGE : RENAME_NOREPLACE),
                  0);
      };
      SaveFileCalls calls = SystemSaveFileCalls();
      calls.rename = renaming::Rename;
      std::string answer;
      {
        const CallsInPlace seam(calls);
        const auto save = [&] {
          umask(022);
          QString error;
          if (Save(chart, "new", &error) != SaveResult::Saved) return error.toStdString();
          return std::string(renaming::plain > 0 ? "saved by a plain rename" : "saved");
        };
        if (saver.user) {
          const test::ChildAnswer child = test::RunAs(*saver.user, 10, save);
          answer = child.finished ? child.text : "the child did not finish";
        } else {
          const mode_t previous = umask(022);
          answer = save();
          umask(previous);
        }
      }
      EXPECT_EQ(answer, c.flagsKnown ? "saved" : "saved by a plain rename");
      EXPECT_EQ(Read(chart), QByteArray("new"));
      // The access of the file under the name when the save put its file
      // there: the private file's where it came.
      EXPECT_EQ(Mode(chart), c.comes ? 0600u : c.old ? 0640u : 0644u) << std::oct << Mode(chart);
      EXPECT_EQ(Entry(chart).st_uid, saver.uid);
      if (c.old && c.comes) {
        EXPECT_EQ(Read(other), QByteArray("chart"));  // the file first looked at, swapped away, as it was
        EXPECT_EQ(Mode(other), 0640u);
        EXPECT_EQ(Inode(other), chartInode);
      }
      EXPECT_EQ(NewFilesLeftIn(dir.path()), QStringList());
    }
  }
}

// Writes slowed to pieces of 8 KiB, as on a slow or network disk, so that two
// saves at once overlap. A save tells `started` when it first writes (by
// then it holds the file), and a write into the file `failing` fails after
// a few pieces, as on a disk that fills up.
namespace slow {
int started = -1;
ino_t failing = 0;
int pieces = 0;
ssize_t WriteAt(int fd, const void* data, size_t size, off_t offset) {
  if (started >= 0) {
    if (write(started, "s", 1) != 1) return -1;
    close(started);
    started = -1;
  }
  struct stat entry {};
  if (failing != 0 && fstat(fd, &entry) == 0 && entry.st_ino == failing && ++pieces == 9) {
    errno = ENOSPC;
    return -1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return pwrite(fd, data, size < 8192 ? size : 8192, offset);
}
}  // namespace slow

// The time on a clock that only goes forward, in nanoseconds.
long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Two people save one shared file at the same moment, the second while the
// first is writing: two partners, each writing it in place; the superuser,
// who replaces it, and a partner, in either order; the superuser twice; and
// a partner whose save fails midway (a disk that fills up) beside one whose
// save works, in either order. One save at a time: the second waits for the
// first, then saves the file as the first left it, so that it ends holding
// the whole content of the last save that worked; a failing save never puts
// old content back over a save that said "saved". The file keeps its owner,
// group and permissions, and nothing is left beside it.
TEST(SaveFileBesideOthers, TwoSavesOfOneFileAtOnceLeaveOneWholeContent) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  constexpr gid_t kStaff = 54340;
  const test::OtherUser owner{54330, 54330, "owner", {}};
  const test::OtherUser superuser{0, 0, "the superuser", {}};
  const test::OtherUser partner{54321, 54321, "a partner", {kStaff}};
  const test::OtherUser another{54322, 54322, "another partner", {kStaff}};
  struct Saving {
    const test::OtherUser* who;
    bool fails;
  };
  struct Case {
    const char* what;
    Saving first;
    Saving second;
  };
  const Case cases[] = {
      {"two partners, each writing in place", {&partner, false}, {&another, false}},
      {"the superuser replacing the file, then a partner writing it in place", {&superuser, false}, {&partner, false}},
      {"a partner writing the file in place, then the superuser replacing it", {&partner, false}, {&superuser, false}},
      {"the superuser twice, each replacing the file", {&superuser, false}, {&superuser, false}},
      {"a partner whose save fails, then one whose save works", {&partner, true}, {&another, false}},
      {"a partner whose save works, then one whose save fails", {&partner, false}, {&another, true}},
  };
  const CallsInPlace seam([] {
    SaveFileCalls calls = SystemSaveFileCalls();
    calls.writeAt = slow::WriteAt;
    return calls;
  }());
  const QByteArray contents[2] = {QByteArray(256 * 1024, 'a'), QByteArray(256 * 1024, 'b')};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TemporaryDirOpenToOthers dir;
    ASSERT_EQ(chmod(Path(dir.path()).constData(), 0755), 0);
    const QString name = UniqueName("shared");
    const QString path = dir.filePath(name);
    const QByteArray old(100 * 1024, 'o');
    Write(path, old);
    ASSERT_EQ(chown(Path(path).constData(), owner.uid, kStaff), 0);
    ASSERT_EQ(chmod(Path(path).constData(), 0660), 0);

    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const Saving savings[2] = {c.first, c.second};
    test::Child children[2];
    for (int i = 0; i < 2; ++i) {
      children[i] = test::StartAs(*savings[i].who, 30, [&, i] {
        if (i == 0) {
          close(started[0]);
          slow::started = started[1];
        }
        if (savings[i].fails) slow::failing = Inode(path);
        QString error;
        const SaveResult result = Save(path, contents[i], &error);
        const long long end = Now();
        return result == SaveResult::Saved ? "saved " + std::to_string(end) : error.toStdString();
      });
      if (i == 0) {  // the second starts once the first writes; a first that ends before that ends the wait
        close(started[1]);
        char byte = 0;
        const bool writing = read(started[0], &byte, 1) == 1;
        close(started[0]);
        ASSERT_TRUE(writing) << "the first save ended before it wrote: " << test::Wait(children[0]).text;
      }
    }
    long long ended[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
      const test::ChildAnswer answer = test::Wait(children[i]);
      ASSERT_TRUE(answer.finished) << i;
      if (savings[i].fails) {
        EXPECT_EQ(answer.text, "No space left on device") << i;
      } else {
        ASSERT_EQ(answer.text.rfind("saved ", 0), 0u) << i << ": " << answer.text;
        ended[i] = std::stoll(answer.text.substr(6));
      }
    }
    if (ended[0] >= 0 && ended[1] >= 0) {
      EXPECT_LT(ended[0], ended[1]) << "the second did not wait for the first";
    }
    const QByteArray now = Read(path);
    ASSERT_TRUE(now == contents[0] || now == contents[1] || now == old) << "the content is mixed";
    EXPECT_TRUE(now == contents[c.second.fails ? 0 : 1]) << "the content of the last save that worked does not stand";
    const struct stat entry = Entry(path);
    EXPECT_EQ(entry.st_uid, owner.uid);
    EXPECT_EQ(entry.st_gid, kStaff);
    EXPECT_EQ(entry.st_mode & 07777, 0660u);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
    EXPECT_EQ(CopiesLeftOf(name), QStringList());
  }
}

// A lock another program holds, and a file system with none.
namespace nolock {
int Lock(int /*fd*/, struct flock* /*lock*/) {
  errno = ENOLCK;
  return -1;
}
}  // namespace nolock

// A second save waits a short while for one that holds the file (or another
// program that holds a lock on it), and goes through when that one ends; it
// never waits for ever, and gives up with the reason, leaving the file as it
// was. Its caller is told once, before the wait, so that it can show that
// the program is busy; a save that does not wait tells nothing. On a file
// system that offers no lock a save goes through without one.
namespace told {
int times = 0;
double afterSeconds = -1;  // when it was first told, from the start of the save
std::chrono::steady_clock::time_point start;
void BeforeWaiting() {
  if (times++ == 0) afterSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace told

TEST(SaveFileBesideOthers, ASaveWaitsAShortWhileForAnotherThenSaysWhyItGivesUp) {
  struct Case {
    const char* what;
    int heldForMs;  // how long another process holds the lock; -1: none takes it
    bool lockless;  // the file system offers no lock
    std::string answer;
    double atLeastSeconds;
    int told;  // how often the caller was told of a wait
  };
  const Case cases[] = {
      {"held for a moment by another save", 600, false, "saved", 0.5, 1},
      {"held by another save all the while", 20000, false, "The file is in use by another program", 2.5, 1},
      {"held by no one", -1, false, "saved", 0, 0},
      {"on a file system without locks", -1, true, "saved", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.vkd"));
    Write(path, "old");
    const ino_t inode = Inode(path);
    pid_t holder = -1;
    if (c.heldForMs >= 0) {
      int ready[2];
      ASSERT_EQ(pipe(ready), 0);
      holder = fork();
      ASSERT_GE(holder, 0);
      if (holder == 0) {
        const int fd = open(Path(path).constData(), O_RDWR | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const bool locked = fd >= 0 && fcntl(fd, F_OFD_SETLK, &lock) == 0;
        if (write(ready[1], locked ? "y" : "n", 1) != 1) _exit(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.heldForMs));
        _exit(0);
      }
      close(ready[1]);
      char locked = 0;
      ASSERT_EQ(read(ready[0], &locked, 1), 1);
      close(ready[0]);
      ASSERT_EQ(locked, 'y');
    }
    SaveFileCalls calls = SystemSaveFileCalls();
    if (c.lockless) calls.lock = nolock::Lock;
    const auto start = std::chrono::steady_clock::now();
    told::start = start;
    told::times = 0;
    told::afterSeconds = -1;
    std::string answer;
    {
      const CallsInPlace seam(calls);
      std::string error;
      answer = SaveFileWhole(Path(path).toStdString(), "new", &error, told::BeforeWaiting) == SaveResult::Saved ? "saved"
                                                                                                             : error;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (holder > 0) {
      kill(holder, SIGKILL);
      waitpid(holder, nullptr, 0);
    }
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(told::times, c.told);
    if (c.told > 0) {
      EXPECT_LT(told::afterSeconds, 0.3) << "told only after waiting";
    }
    EXPECT_GE(seconds, c.atLeastSeconds);
    EXPECT_LT(seconds, 10.0);
    EXPECT_EQ(Read(path), QByteArray(c.answer == "saved" ? "new" : "old"));
    if (c.answer != "saved") {
      EXPECT_EQ(Inode(path), inode);
    }
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("chart.vkd")});
  }
}

// A symbolic link that another user put in a folder anyone may write and
// only an entry's owner may change (the sticky bit, as /tmp) is not
// followed, as the system itself would not follow it (whatever the machine's
// setting for that): it could lead the save into any file or folder of the
// user's. That holds for every link on the way: the file's name, a folder
// of the path, and either reached through a link of the user's own; with an
// absolute path and targets, and a relative path (through "..") and
// targets. The message names the link refused by its path as the walk
// reached it, from the working folder for a relative path. The link stays
// as it is, and so does the private file it leads to. A link of the user's
// own there, or of the folder's owner, is followed, as is another user's
// link in a folder without the sticky bit or that not everybody may write.
// The superuser, an ordinary user and a partner save.
TEST(SaveFileBesideOthers, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  constexpr uid_t kPlanter = 54321;      // another user
  constexpr uid_t kFolderOwner = 54323;  // the shared folder's owner, where not the superuser
  constexpr gid_t kFolderGroup = 54360;
  enum class LinkOf { Saver, AnotherUser, FolderOwner };
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    LinkOf linkOf;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in a sticky folder anyone may write", 01777, kFolderOwner, LinkOf::AnotherUser, false},
      {"another user's link in a sticky folder of the superuser's anyone may write", 01777, 0, LinkOf::AnotherUser,
       false},
      {"the user's own link there", 01777, kFolderOwner, LinkOf::Saver, true},
      {"the folder owner's link there", 01777, kFolderOwner, LinkOf::FolderOwner, true},
      {"another user's link in a folder anyone may write, without the sticky bit", 0777, kFolderOwner,
       LinkOf::AnotherUser, true},
      {"another user's link in a sticky folder only its group may write", 01770, kFolderOwner, LinkOf::AnotherUser,
       true},
  };
  // Where the link is: under the file's name, or a folder of the path, the
  // path naming it or a link of the user's own leading to it.
  enum class Place { TheFile, TheFileThroughAnOwnLink, AFolder, AFolderThroughAnOwnLink };
  const Place places[] = {Place::TheFile, Place::TheFileThroughAnOwnLink, Place::AFolder,
                          Place::AFolderThroughAnOwnLink};
  test::OtherUser nobody = *test::Nobody();
  nobody.groups = {kFolderGroup};
  const test::OtherUser partner{54322, 54322, "partner", {kFolderGroup}};
  const Saver savers[] = {{"as the superuser", std::nullopt, 0, 0},
                          {"as an ordinary user", nobody, nobody.uid, nobody.gid},
                          {"as a partner", partner, partner.uid, partner.gid}};
  for (const Saver& saver : savers) {
    for (const Case& c : cases) {
      for (const Place place : places) {
        for (const bool absolute : {false, true}) {
          const bool atTheName = place == Place::TheFile || place == Place::TheFileThroughAnOwnLink;
          const bool throughAnOwnLink =
              place == Place::TheFileThroughAnOwnLink || place == Place::AFolderThroughAnOwnLink;
          SCOPED_TRACE(std::string(saver.what) + ", " + c.what +
                       (atTheName ? ", at the file's name" : ", a folder of the path") +
                       (throughAnOwnLink ? " reached through the user's own link" : "") +
                       (absolute ? ", an absolute path and targets" : ", a relative path and targets"));
          test::TemporaryDirOpenToOthers dir;
          ASSERT_EQ(chmod(Path(dir.path()).constData(), 0755), 0);
          const QString shared = dir.filePath(QStringLiteral("shared"));
          ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
          ASSERT_EQ(chown(Path(shared).constData(), c.folderOwner, kFolderGroup), 0);
          ASSERT_EQ(chmod(Path(shared).constData(), c.folderMode), 0);
          // The user's private folder and file; a relative path is saved
          // from that folder.
          const QString folder = dir.filePath(QStringLiteral("private"));
          ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("private")));
          ASSERT_EQ(chown(Path(folder).constData(), saver.uid, saver.gid), 0);
          ASSERT_EQ(chmod(Path(folder).constData(), 0700), 0);
          const QString private_ = folder + QStringLiteral("/chart.vkd");
          Write(private_, "private");
          ASSERT_EQ(chown(Path(private_).constData(), saver.uid, saver.gid), 0);
          ASSERT_EQ(chmod(Path(private_).constData(), 0600), 0);
          const ino_t inode = Inode(private_);

          const QString link = shared + (atTheName ? QStringLiteral("/chart.vkd") : QStringLiteral("/reports"));
          const QByteArray target = absolute ? Path(atTheName ? private_ : folder)
                                             : QByteArray(atTheName ? "../private/chart.vkd" : "../private");
          ASSERT_EQ(symlink(target.constData(), Path(link).constData()), 0);
          const uid_t linkOwner = c.linkOf == LinkOf::Saver         ? saver.uid
                                  : c.linkOf == LinkOf::FolderOwner ? c.folderOwner
                                                                    : kPlanter;
          ASSERT_EQ(lchown(Path(link).constData(), linkOwner, kFolderGroup), 0);
          // The path saved, from the test folder.
          QString saved = atTheName ? QStringLiteral("shared/chart.vkd") : QStringLiteral("shared/reports/chart.vkd");
          if (throughAnOwnLink) {
            const char* own = atTheName ? "mine.vkd" : "mine";
            const QByteArray ownTarget = absolute   ? Path(link)
                                         : atTheName ? QByteArray("shared/chart.vkd")
                                                     : QByteArray("shared/reports");
            ASSERT_EQ(symlink(ownTarget.constData(), Path(dir.filePath(QString::fromLatin1(own))).constData()), 0);
            ASSERT_EQ(lchown(Path(dir.filePath(QString::fromLatin1(own))).constData(), saver.uid, saver.gid), 0);
            saved = atTheName ? QStringLiteral("mine.vkd") : QStringLiteral("mine/chart.vkd");
          }
          saved = absolute ? dir.filePath(saved) : QStringLiteral("../private/../") + saved;

          // The link refused, as the walk reached it.
          const std::string named =
              absolute ? Path(link).toStdString() : atTheName ? "../shared/chart.vkd" : "../shared/reports";
          const std::string refused =
              atTheName ? "\"" + named +
                              "\" is a symbolic link that another user put in a folder anyone may write; such a link "
                              "is not followed"
                        : "\"" + named +
                              "\" on the way to the file is a symbolic link that another user put in a folder anyone "
                              "may write; such a link is not followed";
          EXPECT_EQ(SaveAs(saver, saved, "new", folder), c.followed ? "saved" : refused);
          EXPECT_EQ(Read(private_), QByteArray(c.followed ? "new" : "private"));
          EXPECT_EQ(Mode(private_), 0600u);
          EXPECT_EQ(Entry(private_).st_uid, saver.uid);
          if (!c.followed) {
            EXPECT_EQ(Inode(private_), inode);
          }
          struct stat entry {};
          ASSERT_EQ(lstat(Path(link).constData(), &entry), 0);
          EXPECT_TRUE(S_ISLNK(entry.st_mode));
          EXPECT_EQ(entry.st_uid, linkOwner);
          EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("chart.vkd")});
          EXPECT_EQ(NewFilesLeftIn(dir.path()), QStringList());
        }
      }
    }
  }
}

// A file that another user put in a folder anyone may write and only an
// entry's owner may change (the sticky bit, as /tmp) is not written, in
// place or replaced, whatever the machine's setting for that: whoever put
// it there would read what the user saves into it. It stays as it is, the
// same file with the same bytes. The user's own file there is saved, as is
// the folder owner's, and another user's file in a folder without the
// sticky bit or that not everybody may write. The superuser, an ordinary
// user and a partner save, by both ways a save takes.
TEST(SaveFileBesideOthers, AFileAnotherUserPutInASharedFolderIsNotWritten) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  constexpr uid_t kPlanter = 54321;      // another user
  constexpr uid_t kFolderOwner = 54323;  // the shared folder's owner, where not the superuser
  constexpr gid_t kFolderGroup = 54360;
  enum class FileOf { Saver, AnotherUser, FolderOwner };
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    FileOf fileOf;
    bool written;
  };
  const Case cases[] = {
      {"another user's file in a sticky folder of the superuser's anyone may write", 01777, 0, FileOf::AnotherUser,
       false},
      {"another user's file in a sticky folder anyone may write", 01777, kFolderOwner, FileOf::AnotherUser, false},
      {"the user's own file there", 01777, kFolderOwner, FileOf::Saver, true},
      {"the folder owner's file there", 01777, kFolderOwner, FileOf::FolderOwner, true},
      {"another user's file in a folder anyone may write, without the sticky bit", 0777, kFolderOwner,
       FileOf::AnotherUser, true},
      {"another user's file in a sticky folder only its group may write", 01770, kFolderOwner, FileOf::AnotherUser,
       true},
  };
  test::OtherUser nobody = *test::Nobody();
  nobody.groups = {kFolderGroup};
  const test::OtherUser partner{54322, 54322, "partner", {kFolderGroup}};
  const Saver savers[] = {{"as the superuser", std::nullopt, 0, 0},
                          {"as an ordinary user", nobody, nobody.uid, nobody.gid},
                          {"as a partner", partner, partner.uid, partner.gid}};
  for (const Saver& saver : savers) {
    for (const Case& c : cases) {
      for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(std::string(saver.what) + ", " + c.what + (inPlace ? ", written in place" : ", replaced"));
        test::TemporaryDirOpenToOthers dir;
        ASSERT_EQ(chmod(Path(dir.path()).constData(), 0755), 0);
        const QString shared = dir.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        ASSERT_EQ(chown(Path(shared).constData(), c.folderOwner, kFolderGroup), 0);
        ASSERT_EQ(chmod(Path(shared).constData(), c.folderMode), 0);
        const QString name = UniqueName("planted");
        const QString file = shared + QStringLiteral("/") + name;
        Write(file, "planted");
        const uid_t fileOwner = c.fileOf == FileOf::Saver         ? saver.uid
                                : c.fileOf == FileOf::FolderOwner ? c.folderOwner
                                                                  : kPlanter;
        ASSERT_EQ(chown(Path(file).constData(), fileOwner, kFolderGroup), 0);
        ASSERT_EQ(chmod(Path(file).constData(), 0666), 0);
        const ino_t inode = Inode(file);

        std::string answer;
        {
          const CallsInPlace seam(inPlace ? foreign::Calls() : SystemSaveFileCalls());
          answer = SaveAs(saver, file, "new");
        }
        EXPECT_EQ(answer, c.written ? "saved"
                                    : "\"" + Path(file).toStdString() +
                                          "\" is another user's file in a folder anyone may write; such a file is "
                                          "not written");
        EXPECT_EQ(Read(file), QByteArray(c.written ? "new" : "planted"));
        const struct stat entry = Entry(file);
        if (!c.written) {
          EXPECT_EQ(entry.st_ino, inode);
        }
        EXPECT_EQ(entry.st_uid, fileOwner);
        EXPECT_EQ(entry.st_mode & 07777, 0666u);
        EXPECT_EQ(FilesIn(shared), QStringList{name});
        EXPECT_EQ(CopiesLeftOf(name), QStringList());
      }
    }
  }
}

// What a save in place does, in order, as its calls show it.
namespace order {
ino_t file = 0;    // the file saved
QString copies;    // the folder where copies are kept
QString name;      // the file's name: its copies are named after it
std::vector<std::string> steps;
bool CopyKept() { return !QDir(copies).entryList({name + QStringLiteral(".*.old")}, QDir::Files).isEmpty(); }
void Step(const std::string& step) {
  if (steps.empty() || steps.back() != step) steps.push_back(step);
}
bool IsFile(int fd) {
  struct stat entry {};
  return fstat(fd, &entry) == 0 && entry.st_ino == file;
}
ssize_t WriteAt(int fd, const void* data, size_t size, off_t offset) {
  Step(IsFile(fd) ? "write the file" : "write the copy");
  return pwrite(fd, data, size, offset);
}
int Fsync(int fd) {
  if (!IsFile(fd)) {
    Step("flush the copy");
  } else {
    Step(CopyKept() ? "flush the file, the copy kept" : "flush the file, the copy gone");
  }
  return fsync(fd);
}
int SyncFolder(int fd) {
  struct stat folder {};
  struct stat entry {};
  const bool copies = stat(Path(order::copies).constData(), &folder) == 0 && fstat(fd, &entry) == 0 &&
                      folder.st_ino == entry.st_ino;
  Step(copies ? "flush the copy's folder" : "flush another folder");
  return fsync(fd);
}
}  // namespace order

// Whole or nothing through a crash too: the copy of the old content, and its
// entry in its folder, are on the disk before the file is touched, and the
// copy goes only once the new content is on the disk.
TEST(SaveFileBesideOthers, TheCopyIsOnTheDiskBeforeTheFileIsTouchedAndGoesAfterTheNewContentIs) {
  QTemporaryDir dir;
  QTemporaryDir state;
  const Variable stateHome("XDG_STATE_HOME", Path(state.path()));
  const QString path = dir.filePath(QStringLiteral("chart.vkd"));
  Write(path, QByteArray(100000, 'o'));
  order::file = Inode(path);
  order::copies = state.filePath(QStringLiteral("quarvel-revoz-astrology"));
  order::name = QStringLiteral("chart.vkd");
  order::steps.clear();
  SaveFileCalls calls = foreign::Calls();  // written in place
  calls.writeAt = order::WriteAt;
  calls.fsync = order::Fsync;
  calls.syncFolder = order::SyncFolder;
  QString error;
  {
    const CallsInPlace seam(calls);
    EXPECT_EQ(Save(path, QByteArray(200000, 'n'), &error), SaveResult::Saved) << error.toStdString();
  }
  EXPECT_EQ(order::steps, (std::vector<std::string>{"write the copy", "flush the copy", "flush the copy's folder",
                                                     "write the file", "flush the file, the copy kept"}));
  EXPECT_EQ(Inode(path), order::file);
  EXPECT_EQ(Read(path), QByteArray(200000, 'n'));
  EXPECT_FALSE(order::CopyKept());
}

// Where a copy of the old content is kept while a file is written in place:
// in the state folder, made and used only where the folders it is made in
// or goes through are the user's own (an existing XDG_STATE_HOME, else the
// folder that holds it; or the home, .local and state), else in the
// temporary folder. An existing XDG_STATE_HOME of the user's own may be
// open to others; the program's folder in it must then be the user's alone,
// not one another user made there first nor one others may use. Without a
// home or a state folder the copy goes into the temporary folder. The
// superuser with another user's HOME (after su without "-") makes nothing
// in that home. The put-back fails here, so that the copy stays and the
// message names it.
TEST(SaveFileBesideOthers, TheCopyIsKeptOnlyInAFolderOfTheUsersOwn) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  constexpr uid_t kSomeoneElse = 54321;
  // Whose a folder is: the user's own (open to others: anyone may write it),
  // another user's; or missing, or (for HOME and XDG_STATE_HOME) not set.
  enum class Folder { Mine, MineOpen, Theirs, Missing, Unset };
  struct Case {
    const char* what;
    Folder home;
    Folder state;                    // XDG_STATE_HOME
    Folder stateIn;                  // the folder that holds XDG_STATE_HOME
    Folder program;                  // quarvel-revoz-astrology in XDG_STATE_HOME before the save
    const char* keptIn;              // below the test folder, where the copy is kept
    std::vector<const char*> made;   // the folders the save made, below the test folder
  };
  const Case cases[] = {
      {"a home of another user's", Folder::Theirs, Folder::Unset, Folder::Unset, Folder::Missing, "/tmp/", {}},
      {"a home of the user's own without .local", Folder::Mine, Folder::Unset, Folder::Unset, Folder::Missing,
       "/home/.local/state/quarvel-revoz-astrology/",
       {"/home/.local", "/home/.local/state", "/home/.local/state/quarvel-revoz-astrology"}},
      {"no home and no state folder", Folder::Unset, Folder::Unset, Folder::Unset, Folder::Missing, "/tmp/", {}},
      {"a state folder of the user's own", Folder::Theirs, Folder::Mine, Folder::Mine, Folder::Missing,
       "/holder/state/quarvel-revoz-astrology/", {"/holder/state/quarvel-revoz-astrology"}},
      {"a state folder of the user's own, without a home", Folder::Unset, Folder::Mine, Folder::Mine, Folder::Missing,
       "/holder/state/quarvel-revoz-astrology/", {"/holder/state/quarvel-revoz-astrology"}},
      {"a state folder of the user's own that others may write", Folder::Theirs, Folder::MineOpen, Folder::Mine,
       Folder::Missing, "/holder/state/quarvel-revoz-astrology/", {"/holder/state/quarvel-revoz-astrology"}},
      {"a state folder others may write, where another user made the program's folder first", Folder::Theirs,
       Folder::MineOpen, Folder::Mine, Folder::Theirs, "/tmp/", {}},
      {"a state folder whose program's folder of the user's own others may use", Folder::Theirs, Folder::Mine,
       Folder::Mine, Folder::MineOpen, "/tmp/", {}},
      {"a missing state folder in a folder of the user's own", Folder::Theirs, Folder::Missing, Folder::Mine,
       Folder::Missing, "/holder/state/quarvel-revoz-astrology/",
       {"/holder/state", "/holder/state/quarvel-revoz-astrology"}},
      {"a missing state folder in a folder of another user's", Folder::Mine, Folder::Missing, Folder::Theirs,
       Folder::Missing, "/tmp/", {}},
      {"a state folder of another user's", Folder::Mine, Folder::Theirs, Folder::Mine, Folder::Missing, "/tmp/", {}},
  };
  const Saver savers[] = {{"as the superuser", test::OtherUser{0, 0, "root", {}}, 0, 0},
                          {"as an ordinary user", test::Nobody(), test::Nobody()->uid, test::Nobody()->gid}};
  for (const Saver& saver : savers) {
    const uid_t someoneElse = saver.uid == 0 ? test::Nobody()->uid : kSomeoneElse;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(saver.what) + ", " + c.what);
      test::TemporaryDirOpenToOthers dir;
      const QString top = dir.path();
      ASSERT_EQ(chmod(Path(top).constData(), 0755), 0);
      const auto make = [&](const QString& folder, Folder whose, mode_t mode = 0755) {
        if (whose == Folder::Missing || whose == Folder::Unset) return;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(chown(Path(folder).constData(), whose == Folder::Theirs ? someoneElse : saver.uid, 0), 0);
        ASSERT_EQ(chmod(Path(folder).constData(), whose == Folder::MineOpen ? 0777 : mode), 0);
      };
      make(top + QStringLiteral("/home"), c.home);
      make(top + QStringLiteral("/holder"), c.stateIn);
      make(top + QStringLiteral("/holder/state"), c.state);
      make(top + QStringLiteral("/holder/state/quarvel-revoz-astrology"), c.program, 0700);  // as the save makes it
      make(top + QStringLiteral("/tmp"), Folder::Mine);
      ASSERT_EQ(chmod(Path(top + QStringLiteral("/tmp")).constData(), 01777), 0);
      const QString name = QStringLiteral("chart.vkd");
      const QString path = top + QStringLiteral("/") + name;
      Write(path, "old");
      ASSERT_EQ(chown(Path(path).constData(), saver.uid, saver.gid), 0);
      const QStringList before = QDir(top).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

      SaveFileCalls calls = foreign::Calls();  // written in place
      calls.writeAt = scripted::WriteAt;
      scripted::failures = {0, ENOSPC, EIO};  // the copy; the new content; the put-back
      scripted::writes = 0;
      const CallsInPlace seam(calls);
      const test::ChildAnswer answer = test::RunAs(*saver.user, 10, [&] {
        if (c.home == Folder::Unset) {
          unsetenv("HOME");
        } else {
          setenv("HOME", Path(top + QStringLiteral("/home")).constData(), 1);
        }
        if (c.state == Folder::Unset) {
          unsetenv("XDG_STATE_HOME");
        } else {
          setenv("XDG_STATE_HOME", Path(top + QStringLiteral("/holder/state")).constData(), 1);
        }
        setenv("TMPDIR", Path(top + QStringLiteral("/tmp")).constData(), 1);
        QString error;
        return Save(path, "new", &error) == SaveResult::Saved ? std::string("saved") : error.toStdString();
      });
      ASSERT_TRUE(answer.finished);
      const std::string start = "No space left on device\n\nThe file's old content could not be put back "
                                "(Input/output error). It is kept in \"";
      ASSERT_EQ(answer.text.substr(0, start.size()), start) << answer.text;
      const QString copy =
          QString::fromStdString(answer.text.substr(start.size(), answer.text.size() - start.size() - 2));
      const QString keptIn = top + QString::fromLatin1(c.keptIn);
      EXPECT_EQ(copy.left(keptIn.size()), keptIn);
      EXPECT_EQ(Read(copy), QByteArray("old"));
      EXPECT_EQ(Entry(copy).st_uid, saver.uid);
      EXPECT_EQ(Mode(copy), 0600u);
      for (const char* made : c.made) {  // the user's alone
        SCOPED_TRACE(made);
        EXPECT_EQ(Entry(top + QString::fromLatin1(made)).st_uid, saver.uid);
        EXPECT_EQ(Mode(top + QString::fromLatin1(made)), 0700u);
      }
      // Nothing was made in a folder of another user's.
      for (const QString& theirs :
           {QStringLiteral("/home"), QStringLiteral("/holder"), QStringLiteral("/holder/state")}) {
        if (Entry(top + theirs).st_uid != someoneElse) continue;
        const QStringList inside = QDir(top + theirs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(inside.isEmpty() || (theirs == QStringLiteral("/holder") && inside == QStringList{"state"}))
            << theirs.toStdString() << ": " << inside.join(QLatin1Char(' ')).toStdString();
      }
      if (c.program != Folder::Missing) {  // a program's folder that was refused holds nothing
        EXPECT_EQ(QDir(top + QStringLiteral("/holder/state/quarvel-revoz-astrology"))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
      }
      QFile::remove(copy);
    }
  }
}

// The copy of a file with a long name is named after the file's name cut
// short, before a character of several bytes rather than through it, so
// that its name, which the message gives, reads as the file's name does.
// The name is compared byte for byte, as the system has it.
TEST(SaveFileBesideOthers, TheCopyOfAFileWithALongNameIsNamedInWholeCharacters) {
  QTemporaryDir dir;
  QTemporaryDir state;
  const Variable stateHome("XDG_STATE_HOME", Path(state.path()));
  const QString name = QString(84, QChar(0x20AC));  // the euro sign, three bytes in UTF-8: 252 bytes
  const QString path = dir.filePath(name);
  Write(path, "old");
  SaveFileCalls calls = foreign::Calls();  // written in place
  calls.writeAt = scripted::WriteAt;
  scripted::failures = {0, ENOSPC, EIO};  // the copy; the new content; the put-back
  scripted::writes = 0;
  std::string error;
  {
    const CallsInPlace seam(calls);
    EXPECT_EQ(SaveFileWhole(Path(path).toStdString(), "new", &error), SaveResult::NotSaved);
  }
  const std::string start =
      "No space left on device\n\nThe file's old content could not be put back (Input/output error). It is kept in \"";
  ASSERT_EQ(error.substr(0, start.size()), start) << error;
  ASSERT_EQ(error.substr(error.size() - 2), "\".") << error;
  const std::string copy = error.substr(start.size(), error.size() - start.size() - 2);
  const std::string copyName = copy.substr(copy.rfind('/') + 1);
  std::string euros;
  for (int i = 0; i < 66; ++i) euros += "\xe2\x82\xac";  // 198 bytes: a 67th would pass the 200 bytes kept
  EXPECT_EQ(copyName.substr(0, euros.size() + 1), euros + ".") << "the name is not cut before a whole character";
  EXPECT_EQ(copyName.size(), euros.size() + 1 + 8 + 4) << copyName;  // eight random letters and ".old"
  EXPECT_EQ(copy.substr(0, copy.rfind('/') + 1), Path(state.path()).toStdString() + "/quarvel-revoz-astrology/");
  const QString copyPath = QFile::decodeName(QByteArray::fromStdString(copy));
  EXPECT_EQ(Read(copyPath), QByteArray("old"));
  EXPECT_TRUE(QFile::remove(copyPath));
}

// A file whose access holds what the save cannot read or give is written in
// place, so that it keeps it: an ACL of another kind (NFSv4, CIFS), listed as
// an attribute of the system; a user attribute or an ACL that cannot be
// read. The file keeps its inode, and with it all its access.
namespace unreadable {
const char* attribute = nullptr;
ssize_t GetAttribute(int fd, const char* name, void* value, size_t size) {
  if (attribute && std::string_view(name) == attribute) {
    errno = EIO;
    return -1;
  }
  return fgetxattr(fd, name, value, size);
}
}  // namespace unreadable

TEST(SaveFileBesideOthers, AccessTheSaveCannotReadOrGiveLeadsToWritingInPlace) {
  const bool attributes = WhatTheTestFolderKeeps().attributes;
  struct Case {
    const char* what;
    bool foreignAcl;
    const char* unreadable;
    bool inPlace;
  };
  const Case cases[] = {
      {"nothing of the kind", false, nullptr, false},
      {"an NFSv4 ACL", true, nullptr, true},
      {"a note that cannot be read", false, "user.note", true},
      {"an ACL that cannot be read", false, "system.posix_acl_access", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.unreadable && std::string_view(c.unreadable) == "user.note" && !attributes) continue;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.vkd"));
    Write(path, "old");
    ASSERT_EQ(chmod(Path(path).constData(), 0640), 0);
    if (attributes) {
      ASSERT_TRUE(SetAttribute(path, "user.note", "a note"));
    }
    const ino_t inode = Inode(path);
    SaveFileCalls calls = c.foreignAcl ? foreign::Calls() : SystemSaveFileCalls();
    calls.access.getAttribute = unreadable::GetAttribute;
    unreadable::attribute = c.unreadable;
    QString error;
    {
      const CallsInPlace seam(calls);
      EXPECT_EQ(Save(path, "new", &error), SaveResult::Saved) << error.toStdString();
    }
    unreadable::attribute = nullptr;
    EXPECT_EQ(Read(path), QByteArray("new"));
    EXPECT_EQ(Inode(path) == inode, c.inPlace);
    EXPECT_EQ(Mode(path), 0640u);
    if (attributes) {
      EXPECT_EQ(Attribute(path, "user.note"), QByteArray("a note"));
    }
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("chart.vkd")});
  }
}

}  // namespace
}  // namespace qra::platform
