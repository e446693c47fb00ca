#include "platform/save/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <unistd.h>

#include "AsOtherUser.h"
#include "FileSizeLimit.h"
#include "SaveFileTestSupport.h"
#include "platform/ProcessSetUp.h"

namespace qra::platform {
namespace {

using namespace savetest;

TEST(SaveFileWhole, WritesNewFilesAndReplacesOldOnes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.vkd"));
  EXPECT_EQ(Save(path, QByteArray("first")), SaveResult::Saved);
  EXPECT_EQ(Read(path), QByteArray("first"));
  const QByteArray longer(100000, 'x');
  EXPECT_EQ(Save(path, longer), SaveResult::Saved);
  EXPECT_EQ(Read(path), longer);
  EXPECT_EQ(Save(path, QByteArray()), SaveResult::Saved);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(Read(path), QByteArray());
}

// Saved through a symbolic link, the file it leads to gets the bytes and the
// link stays a link, also where that file does not exist yet.
TEST(SaveFileWhole, ThroughASymbolicLinkTheFileItLeadsToIsSaved) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("target.vkd"));
  const QString link = dir.filePath(QStringLiteral("link.vkd"));
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(Save(link, QByteArray("first")), SaveResult::Saved);
  EXPECT_EQ(Read(target), QByteArray("first"));
  EXPECT_EQ(Save(link, QByteArray("second")), SaveResult::Saved);
  EXPECT_EQ(Read(target), QByteArray("second"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{QStringLiteral("link.vkd"), QStringLiteral("target.vkd")}));
}

// A disk that fills up while the file is written: the old file stays byte
// for byte, nothing new is left beside it, and the caller learns why. The
// limit cuts a write short; the next write fails.
TEST(SaveFileWhole, AFailedWriteLeavesTheOldFileAsItWas) {
  struct Case {
    const char* what;
    qsizetype size;  // bytes to save
    rlim_t limit;    // where the disk is full
  };
  const Case cases[] = {
      {"small file, cut short after its first 100 bytes", 300, 100},
      {"large file, cut short after its first 64 KiB", 200000, 65536},
      {"nothing written at all", 300, 0},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vkd"));
    const QByteArray old(1000, 'o');
    Write(path, old);
    QString error;
    SaveResult saved = SaveResult::Saved;
    {
      test::FileSizeLimit full(c.limit);
      ASSERT_TRUE(full.Active()) << c.what;
      saved = Save(path, QByteArray(c.size, 'n'), &error);
    }
    EXPECT_EQ(saved, SaveResult::NotSaved) << c.what;
    EXPECT_EQ(error.toStdString(), "File too large") << c.what;
    EXPECT_EQ(Read(path), old) << c.what;
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("old.vkd")}) << c.what;
  }
}

// The program's set-up, as main() makes it first, turns a write past the
// file-size limit into the reason "File too large"; without it the signal
// SIGXFSZ ends the process in the middle of the save. Each save runs in a
// child process that starts with the signal's default action.
TEST(ProcessSetUp, ASavePastTheFileSizeLimitSaysFileTooLargeInsteadOfEndingTheProgram) {
  struct Case {
    const char* what;
    bool setUp;
  };
  const Case cases[] = {
      {"with the program's set-up", true},
      {"without it", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vkd"));
    const QByteArray old(1000, 'o');
    Write(path, old);
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(answer[0]);
      signal(SIGXFSZ, SIG_DFL);
      sigset_t xfsz;
      sigemptyset(&xfsz);
      sigaddset(&xfsz, SIGXFSZ);
      sigprocmask(SIG_UNBLOCK, &xfsz, nullptr);
      if (c.setUp) SetUpProcess();
      rlimit limit{};
      if (getrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(120);
      limit.rlim_cur = 100;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
      QString error;
      const std::string text =
          Save(path, QByteArray(300, 'n'), &error) == SaveResult::Saved ? std::string("saved") : error.toStdString();
      _exit(write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 122);
    }
    close(answer[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) != 0;) {
      if (got > 0) text.append(buffer, static_cast<size_t>(got));
      else if (errno != EINTR) break;
    }
    close(answer[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(Read(path), old);
    if (c.setUp) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_EQ(text, "File too large");
      EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("old.vkd")});
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
      EXPECT_EQ(text, "");
    }
  }
}

// The failures that come after the bytes are written: flushing them to the
// disk, closing the file, putting it in place of the old one, flushing the
// folder. The old file exists first; one call then fails with the reason
// given, and the save says so. A file system that cannot flush a file or a
// folder (EINVAL) has its bytes all the same, and a close cut short by a
// signal (EINTR) has closed the file. A folder flush that fails comes after
// the new file has taken the old one's place: the file is saved, but not
// confirmed to be on the disk.
namespace failing {
int reason = 0;
int Fsync(int /*fd*/) {
  errno = reason;
  return -1;
}
int Close(int fd) {
  ::close(fd);  // the file is closed even when close() reports a failure
  errno = reason;
  return -1;
}
int Rename(int /*fromFolder*/, const char* /*from*/, int /*toFolder*/, const char* /*to*/, unsigned /*flags*/) {
  errno = reason;
  return -1;
}
}  // namespace failing

TEST(SaveFileWhole, EveryFailureAfterTheWriteSaysWhy) {
  enum class Call { Fsync, Close, Rename, SyncFolder };
  struct Case {
    const char* what;
    Call call;
    int reason;
    SaveResult result;
    std::string why;  // the save's reason; empty when it is saved
  };
  const Case cases[] = {
      {"a flush that fails", Call::Fsync, EIO, SaveResult::NotSaved, "Input/output error"},
      {"a flush that finds the disk full", Call::Fsync, ENOSPC, SaveResult::NotSaved, "No space left on device"},
      {"a file system that cannot flush", Call::Fsync, EINVAL, SaveResult::Saved, ""},
      {"a close that fails", Call::Close, EIO, SaveResult::NotSaved, "Input/output error"},
      {"a close past the disk quota", Call::Close, EDQUOT, SaveResult::NotSaved, "Disk quota exceeded"},
      {"a close cut short by a signal", Call::Close, EINTR, SaveResult::Saved, ""},
      {"a rename that fails", Call::Rename, EIO, SaveResult::NotSaved, "Input/output error"},
      {"a rename that finds the disk full", Call::Rename, ENOSPC, SaveResult::NotSaved, "No space left on device"},
      {"a folder flush that fails", Call::SyncFolder, EIO, SaveResult::SavedUnconfirmed, "Input/output error"},
      {"a folder flush that finds the disk full", Call::SyncFolder, ENOSPC, SaveResult::SavedUnconfirmed,
       "No space left on device"},
      {"a folder flush on a read-only file system", Call::SyncFolder, EROFS, SaveResult::SavedUnconfirmed,
       "Read-only file system"},
      {"a folder flush refused the folder", Call::SyncFolder, EBADF, SaveResult::SavedUnconfirmed,
       "Bad file descriptor"},
      {"a folder flush not supported", Call::SyncFolder, ENOTSUP, SaveResult::SavedUnconfirmed,
       "Operation not supported"},
      {"a file system that cannot flush folders", Call::SyncFolder, EINVAL, SaveResult::Saved, ""},
  };
  const SaveFileCalls real = SystemSaveFileCalls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.vkd"));
    const QByteArray old("the chart saved before");
    Write(path, old);
    SaveFileCalls calls = real;
    switch (c.call) {
      case Call::Fsync: calls.fsync = failing::Fsync; break;
      case Call::Close: calls.close = failing::Close; break;
      case Call::Rename: calls.rename = failing::Rename; break;
      case Call::SyncFolder: calls.syncFolder = failing::Fsync; break;
    }
    failing::reason = c.reason;
    const SaveFileCalls previous = SetSaveFileCallsForTests(calls);
    QString error;
    const SaveResult saved = Save(path, QByteArray("the new chart"), &error);
    SetSaveFileCallsForTests(previous);
    EXPECT_EQ(saved, c.result);
    if (c.result != SaveResult::Saved) {
      EXPECT_EQ(error.toStdString(), c.why);
    }
    EXPECT_EQ(Read(path), c.result == SaveResult::NotSaved ? old : QByteArray("the new chart"));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("chart.vkd")});
  }
}

// A name may be as long as the file system allows (255 bytes), for a new
// file and over an old one: the file written first has a short name of its
// own.
TEST(SaveFileWhole, SavesUnderTheLongestNamesTheFileSystemAccepts) {
  for (const int length : {254, 255}) {
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(std::to_string(length) + (existing ? " bytes, over an old file" : " bytes, a new file"));
      QTemporaryDir dir;
      const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".vkd");
      const QString path = dir.filePath(name);
      if (existing) Write(path, "old");
      QString error;
      EXPECT_EQ(Save(path, QByteArray("new"), &error), SaveResult::Saved) << error.toStdString();
      EXPECT_EQ(Read(path), QByteArray("new"));
      EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
    }
  }
}

// Saved over, a file of the user's keeps its permissions, whatever they are;
// a new file gets those the user's umask leaves.
TEST(SaveFileWhole, KeepsTheOldFilesPermissions) {
  struct Case {
    const char* what;
    mode_t old;    // 0: no old file
    mode_t umask;
    mode_t saved;  // the file's permissions after the save
  };
  const Case cases[] = {
      {"the user's alone", 0600, 022, 0600},
      {"readable by the group", 0640, 077, 0640},
      {"readable by others only", 0604, 022, 0604},
      {"an executable one", 0755, 077, 0755},
      {"a new file under umask 022", 0, 022, 0644},
      {"a new file under umask 077", 0, 077, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.vkd"));
    if (c.old != 0) {
      Write(path, "old");
      ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.old), 0);
    }
    const mode_t previous = umask(c.umask);
    const SaveResult saved = Save(path, QByteArray("new"));
    umask(previous);
    EXPECT_EQ(saved, SaveResult::Saved);
    EXPECT_EQ(Read(path), QByteArray("new"));
    EXPECT_EQ(Mode(path), c.saved);
  }
}

// A file shared in the folder of a group keeps its group and its mode, the
// set-id bits included, whatever group the new file is first given (the
// user's own, or the folder's in a set-group-id folder), and whoever saves:
// for an ordinary user the system clears set-id bits on every write. The
// superuser keeps another user's file that user's, set-user-id bit and all.
// An ordinary user cannot give a file away: another user's file stays
// theirs, written in place. A program of another user's would lose its
// set-id bits to the write, which only its owner may set again: it is not
// written at all, and says why.
TEST(SaveFileWhole, KeepsTheOldFilesOwnerGroupAndSetIdBits) {
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  // Without a second group, the cases of the user's own group alone.
  const std::optional<gid_t> second = SecondGroup();
  const gid_t* shared = second ? &*second : nullptr;
  struct Case {
    const char* what;
    mode_t folderMode;  // with S_ISGID the folder belongs to the shared group
    bool ownGroup;      // the old file has the saver's own group, else the shared one
    mode_t old;
    bool theirs;        // the old file belongs to another user (nobody, or for nobody the superuser)
    mode_t saved;       // the file's mode after the save; its group stays
    const char* refusedToOrdinaryUser;  // why an ordinary user's save is refused; nullptr: saved
  };
  constexpr char kSetUserId[] = "Writing the file would clear its set-user-ID bit, which only its owner may set again";
  constexpr char kSetGroupId[] = "Writing the file would clear its set-group-ID bit, which only its owner may set again";
  const Case cases[] = {
      {"readable by the group", 0755, false, 0640, false, 0640, nullptr},
      {"writable by the group", 0755, false, 0660, false, 0660, nullptr},
      {"a set-group-id program of the group", 0755, false, 02770, false, 02770, nullptr},
      {"of the group, in a set-group-id folder of the group", 02770, false, 02660, false, 02660, nullptr},
      {"of the user's own group, in a set-group-id folder of another", 02770, true, 0640, false, 0640, nullptr},
      {"a set-group-id program of the user's own group", 0755, true, 02770, false, 02770, nullptr},
      {"the user's own set-user-id program", 0755, true, 04750, false, 04750, nullptr},
      {"the user's own set-user-id and set-group-id program", 0755, true, 06770, false, 06770, nullptr},
      {"another user's file, writable by the group", 0755, false, 0664, true, 0664, nullptr},
      {"another user's set-user-id program", 0755, false, 06775, true, 06775, kSetUserId},
      {"another user's set-group-id program, writable by the group", 0755, false, 02775, true, 02775, kSetGroupId},
      // Not a program: the system keeps the bit for a writer of the group.
      {"another user's set-group-id file, writable by the group", 0755, false, 02660, true, 02660, nullptr},
  };
  for (const Saver& saver : Savers(shared ? *shared : getegid())) {
    // The user the old file belongs to in a "theirs" case.
    const uid_t other = saver.user ? 0 : (test::Nobody() ? test::Nobody()->uid : geteuid());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(saver.what) + ", " + c.what);
      if (c.theirs && other == saver.uid) {
        std::cout << "note: skipped \"" << c.what << "\": needs the superuser and the user nobody\n";
        continue;
      }
      if (!shared && (!c.ownGroup || (c.folderMode & S_ISGID))) {
        std::cout << "note: skipped \"" << c.what << "\": needs a second group the user may give a file\n";
        continue;
      }
      const gid_t group = c.ownGroup ? saver.gid : *shared;
      test::TemporaryDirOpenToOthers dir;
      const QByteArray folder = QFile::encodeName(dir.path());
      ASSERT_EQ(chown(folder.constData(), saver.uid, (c.folderMode & S_ISGID) ? *shared : saver.gid), 0);
      ASSERT_EQ(chmod(folder.constData(), c.folderMode), 0);
      const QString path = dir.filePath(QStringLiteral("chart.vkd"));
      const QByteArray file = QFile::encodeName(path);
      Write(path, "old");
      ASSERT_EQ(chown(file.constData(), c.theirs ? other : saver.uid, group), 0);
      ASSERT_EQ(chmod(file.constData(), c.old), 0);
      ASSERT_EQ(Entry(path).st_mode & 07777, c.old);
      const ino_t inode = Inode(path);
      const mode_t previous = umask(077);
      const std::string answer = SaveAs(saver, path, "new");
      umask(previous);
      const char* refused = saver.user ? c.refusedToOrdinaryUser : nullptr;
      EXPECT_EQ(answer, refused ? refused : "saved");
      EXPECT_EQ(Read(path), QByteArray(refused ? "old" : "new"));
      const struct stat entry = Entry(path);
      // Only the superuser gives a new file to another user; an ordinary
      // user writes another user's file in place.
      const bool replaced = !refused && (!c.theirs || !saver.user);
      EXPECT_EQ(entry.st_ino == inode, !replaced);
      const mode_t saved = refused ? c.old : c.saved;
      EXPECT_EQ(entry.st_gid, group);
      EXPECT_EQ(entry.st_uid, c.theirs ? other : saver.uid);
      EXPECT_EQ(entry.st_mode & 07777, saved) << std::oct << (entry.st_mode & 07777);
      EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("chart.vkd")});
    }
  }
}

// A user who saves over a file of a group the user does not belong to cannot
// give a new file that group: the file is written in place and keeps its
// group and permissions. The system takes the set-group-id bit from a file
// of a group its writer does not belong to, and only a member of the group
// may set it again: such a file is not written, and the user learns why.
TEST(SaveFileWhole, WhereTheGroupCannotBeGivenTheFileIsWrittenInPlace) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  const std::optional<test::OtherUser> nobody = test::Nobody();
  const std::optional<gid_t> shared = SecondGroup();
  ASSERT_TRUE(shared);
  ASSERT_NE(*shared, nobody->gid);  // the child runs with nobody's own group alone
  test::TemporaryDirOpenToOthers dir;
  const QByteArray top = QFile::encodeName(dir.path());
  ASSERT_EQ(chmod(top.constData(), 0755), 0);
  ASSERT_EQ(chown(top.constData(), nobody->uid, nobody->gid), 0);
  struct Case {
    const char* name;
    mode_t old;
    std::string answer;
  };
  const Case cases[] = {
      {"readable.vkd", 0640, "saved"},
      {"writable.vkd", 0660, "saved"},
      {"shared.vkd", 02770,
       "Writing the file would clear its set-group-ID bit, which may be set again only by a member of the file's "
       "group"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    const QByteArray file = QFile::encodeName(path);
    Write(path, "old");
    ASSERT_EQ(chown(file.constData(), nobody->uid, *shared), 0);
    ASSERT_EQ(chmod(file.constData(), c.old), 0);
    const Saver saver{"nobody", nobody, nobody->uid, nobody->gid};
    EXPECT_EQ(SaveAs(saver, path, "new"), c.answer);
    EXPECT_EQ(Read(path), QByteArray(c.answer == "saved" ? "new" : "old"));
    const struct stat entry = Entry(path);
    EXPECT_EQ(entry.st_uid, nobody->uid);
    EXPECT_EQ(entry.st_gid, *shared);
    EXPECT_EQ(entry.st_mode & 07777, c.old) << std::oct << (entry.st_mode & 07777);
  }
  EXPECT_EQ(FilesIn(dir.path()),
            (QStringList{QStringLiteral("readable.vkd"), QStringLiteral("shared.vkd"), QStringLiteral("writable.vkd")}));
}

// An ACL or attribute that a new file cannot take: the disk has no room left
// for it.
namespace noroom {
const char* refused = nullptr;  // the attribute refused
int SetAttribute(int fd, const char* name, const void* value, size_t size, int flags) {
  if (refused && std::string_view(name) == refused) {
    errno = ENOSPC;
    return -1;
  }
  return fsetxattr(fd, name, value, size, flags);
}
}  // namespace noroom

// A mode change the system makes without saying so (it clears a set-group-id
// bit that a user outside the file's group sets, and a file system may have
// rules of its own), or one that cannot be undone, is read back after the
// write and after a put-back: where the file did not keep its mode, the old
// content goes back, and the message says so and what the permissions are
// now, never "saved" or "as it was", nor that the content is lost. Here the
// mode the save sets again after the write does not hold: the call says it
// is done and does nothing, or fails.
namespace modeless {
int error = 0;  // 0: "done", and nothing done
int ChangeMode(int /*fd*/, mode_t /*mode*/) {
  errno = error;
  return error == 0 ? 0 : -1;
}
}  // namespace modeless

TEST(SaveFileWhole, APermissionBitTheSystemTookIsNeverPassedOver) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  const test::OtherUser nobody = *test::Nobody();
  struct Case {
    const char* what;
    int modeChange;           // how setting the mode again fails; 0: it does nothing
    std::vector<int> writes;  // scripted failures: the copy, the new content
    std::string answer;
  };
  const std::string after = "\n\nThe file's old content is back, but its permissions could not be put back: they were "
                            "4750 and are now 0750.";
  const Case cases[] = {
      {"a write that went through", 0, {},
       "The file's permissions could not be kept: writing it changed them from 4750 to 0750" + after},
      {"a write that failed", 0, {0, ENOSPC}, "No space left on device" + after},
      {"a write that went through, the mode not to be set again", EPERM, {},
       "The file's permissions could not be kept: writing it changed them from 4750 to 0750, and setting them again "
       "failed (Operation not permitted)" +
           after},
      {"a write that failed, the mode not to be set again", EPERM, {0, ENOSPC}, "No space left on device" + after},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TemporaryDirOpenToOthers dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);  // the user's file is written in place
    const QString name = UniqueName("program");
    const QString path = dir.filePath(name);
    const QByteArray file = QFile::encodeName(path);
    Write(path, "old");
    ASSERT_EQ(chown(file.constData(), nobody.uid, nobody.gid), 0);
    ASSERT_EQ(chmod(file.constData(), 04750), 0);
    const ino_t inode = Inode(path);
    SaveFileCalls calls = SystemSaveFileCalls();
    calls.access.changeMode = modeless::ChangeMode;
    modeless::error = c.modeChange;
    calls.writeAt = scripted::WriteAt;
    scripted::failures = c.writes;
    scripted::writes = 0;
    const CallsInPlace seam(calls);
    EXPECT_EQ(SaveAs(Saver{"nobody", nobody, nobody.uid, nobody.gid}, path, "new"), c.answer);
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(Inode(path), inode);
    EXPECT_EQ(Mode(path), 0750u);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
    EXPECT_EQ(CopiesLeftOf(name), QStringList());
  }
}

// A file shared with one more person by an ACL entry, and carrying a note of
// the user's in an extended attribute, keeps both through a save, so that
// the person keeps access and the owning group gains none: with an ACL the
// group's permission bits show the ACL's mask (here rw-), not what the group
// may do (r--). Where a new file has no room for the ACL or the note, the
// file is written in place and keeps them. A folder whose default ACL gives
// a stranger access gives it to no file saved over one, with an ACL of its
// own or without one.
TEST(SaveFileWhole, KeepsTheOldFilesAclAndAttributes) {
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  const std::optional<gid_t> shared = SecondGroup().value_or(getegid());
  constexpr std::uint32_t kPartner = 54321;   // the person the file is shared with
  constexpr std::uint32_t kStranger = 54323;  // the person the folder would share new files with
  const test::OtherUser partner{kPartner, kPartner, "partner", {}};
  const test::OtherUser member{54322, 54322, "member", {*shared}};  // of the owning group
  const test::OtherUser stranger{kStranger, kStranger, "stranger", {}};
  const QByteArray sharedAcl = Acl({{ACL_USER_OBJ, 6, kNoId},
                                    {ACL_USER, 6, kPartner},
                                    {ACL_GROUP_OBJ, 4, kNoId},
                                    {ACL_MASK, 6, kNoId},
                                    {ACL_OTHER, 0, kNoId}});
  const QByteArray folderAcl = Acl({{ACL_USER_OBJ, 7, kNoId},
                                    {ACL_USER, 7, kStranger},
                                    {ACL_GROUP_OBJ, 5, kNoId},
                                    {ACL_MASK, 7, kNoId},
                                    {ACL_OTHER, 0, kNoId}});
  const QByteArray note("shared with a partner");

  const auto [acls, attributes] = WhatTheTestFolderKeeps();
  if (!acls && !attributes) GTEST_SKIP() << "the test folder's file system keeps neither ACLs nor user attributes";
  if (!acls) std::cout << "note: the test folder's file system keeps no ACLs; only user attributes are tested\n";
  if (!attributes) std::cout << "note: the test folder's file system keeps no user attributes; only ACLs are tested\n";
  const bool people = test::WhyOthersCannotTakePart().empty();

  struct Case {
    const char* what;
    bool oldAcl;          // the old file carries the ACL and the note
    bool folderDefault;   // the folder's default ACL gives the stranger access to new files
    const char* refused;  // the attribute a new file has no room for
    mode_t mode;          // the file's permission bits after the save
    const char* partnerMay;
  };
  const Case cases[] = {
      {"shared by an ACL", true, false, nullptr, 0660, "rw"},
      {"shared by an ACL, in a folder that gives another", true, true, nullptr, 0660, "rw"},
      {"shared by an ACL a new file has no room for, in a folder that gives another", true, true,
       "system.posix_acl_access", 0660, "rw"},
      {"with a note a new file has no room for", true, false, "user.note", 0660, "rw"},
      {"without an ACL, in a folder that gives one", false, true, nullptr, 0640, ""},
  };
  for (const Saver& saver : Savers(*shared)) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(saver.what) + ", " + c.what);
      test::TemporaryDirOpenToOthers dir;
      const QByteArray folder = QFile::encodeName(dir.path());
      ASSERT_EQ(chown(folder.constData(), saver.uid, saver.gid), 0);
      ASSERT_EQ(chmod(folder.constData(), 0755), 0);
      const QString path = dir.filePath(QStringLiteral("chart.vkd"));
      Write(path, "old");
      const QByteArray file = QFile::encodeName(path);
      ASSERT_EQ(chown(file.constData(), saver.uid, *shared), 0);
      ASSERT_EQ(chmod(file.constData(), 0640), 0);
      if (c.oldAcl && acls) {
        ASSERT_TRUE(SetAttribute(path, "system.posix_acl_access", sharedAcl));
      }
      if (c.oldAcl && attributes) {
        ASSERT_TRUE(SetAttribute(path, "user.note", note));
      }
      if (c.folderDefault && acls) {
        ASSERT_TRUE(SetAttribute(dir.path(), "system.posix_acl_default", folderAcl));
      }
      const QByteArray oldAcl = Attribute(path, "system.posix_acl_access");
      if (people && c.oldAcl && acls) {
        ASSERT_EQ(Access(partner, path), "rw");
      }
      const ino_t inode = Inode(path);

      SaveFileCalls calls = SystemSaveFileCalls();
      calls.access.setAttribute = noroom::SetAttribute;
      noroom::refused = c.refused;
      const SaveFileCalls previous = SetSaveFileCallsForTests(calls);
      const std::string answer = SaveAs(saver, path, "new");
      SetSaveFileCallsForTests(previous);
      noroom::refused = nullptr;

      EXPECT_EQ(answer, "saved");
      EXPECT_EQ(Read(path), QByteArray("new"));
      const struct stat entry = Entry(path);
      // A file whose ACL or note a new file could not take is written in place.
      const bool refusedAcl = c.refused && std::string_view(c.refused) == "system.posix_acl_access";
      const bool inPlace = c.refused && c.oldAcl && (refusedAcl ? acls : attributes);
      EXPECT_EQ(entry.st_ino == inode, inPlace);
      EXPECT_EQ(entry.st_uid, saver.uid);
      EXPECT_EQ(entry.st_gid, *shared);
      if (acls) {
        EXPECT_EQ(entry.st_mode & 07777, c.mode) << std::oct << (entry.st_mode & 07777);
        EXPECT_EQ(Attribute(path, "system.posix_acl_access"), oldAcl);
      } else {
        EXPECT_EQ(entry.st_mode & 07777, 0640u) << std::oct << (entry.st_mode & 07777);
      }
      if (attributes) {
        EXPECT_EQ(Attribute(path, "user.note"), c.oldAcl ? note : QByteArray());
      }
      if (people && acls) {
        EXPECT_EQ(Access(partner, path), c.partnerMay);
        EXPECT_EQ(Access(member, path), "r");
        EXPECT_EQ(Access(stranger, path), "");
      }
      EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("chart.vkd")});
    }
  }
}

// A file of another user's, shared with the user (the partner) by an ACL
// entry or through its group, stays as it was shared when the partner saves
// it, whether or not the partner may write its folder: it is written in
// place and keeps its owner, group, permissions, ACL and attributes, so that
// its owner and those it is shared with keep it and nobody else gains it. A
// file the partner may write but not read cannot be kept safe while it is
// written, and stays as it was. Each person's access is tried as that
// person.
TEST(SaveFileWhole, AFileSharedWithTheUserStaysAsItWasSharedWhenTheUserSavesIt) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  const auto [acls, attributes] = WhatTheTestFolderKeeps();
  if (!acls) std::cout << "note: the test folder's file system keeps no ACLs; files shared by one are not tried\n";
  if (!attributes) std::cout << "note: the test folder's file system keeps no user attributes; no note is tried\n";
  constexpr gid_t kStaff = 54340;     // the owner's group
  constexpr gid_t kPartners = 54350;  // the partner's own group
  constexpr uid_t kPartner = 54321;
  const test::OtherUser owner{54330, 54330, "owner", {}};
  const test::OtherUser staff{54331, 54331, "member of the owner's group", {kStaff}};
  const test::OtherUser partners{54332, 54332, "member of the partner's group", {kPartners}};
  const auto acl = [](std::uint16_t group) {
    return Acl({{ACL_USER_OBJ, 6, kNoId},
                {ACL_USER, 6, kPartner},
                {ACL_GROUP_OBJ, group, kNoId},
                {ACL_MASK, 6, kNoId},
                {ACL_OTHER, 0, kNoId}});
  };
  const QByteArray note("the owner's note");
  struct Case {
    const char* what;
    bool partnerInStaff;  // the partner is a member of the owner's group
    mode_t mode;          // of the file, owner:staff; with an ACL its group bits are the ACL's mask
    QByteArray acl;       // empty: none
    std::string answer;
    const char* partnerMay;
    const char* staffMay;
  };
  const Case cases[] = {
      {"shared with the partner by an ACL entry", false, 0660, acl(6), "saved", "rw", "rw"},
      {"writable by the partner through an ACL entry alone", false, 0660, acl(4), "saved", "rw", "r"},
      {"shared through the owner's group", true, 0660, {}, "saved", "rw", "rw"},
      {"writable but not readable through the owner's group", true, 0620, {},
       "The file cannot be read, so its old content could not be kept safe while the new content is written: "
       "Permission denied",
       "w", "w"},
  };
  for (const mode_t folderMode : {0777, 0755}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (folderMode == 0777 ? ", in a folder the partner may write"
                                                               : ", in a folder the partner may not write"));
      if (!c.acl.isEmpty() && !acls) continue;
      test::TemporaryDirOpenToOthers dir;
      const QByteArray folder = QFile::encodeName(dir.path());
      ASSERT_EQ(chown(folder.constData(), owner.uid, owner.gid), 0);
      ASSERT_EQ(chmod(folder.constData(), folderMode), 0);
      const QString name = UniqueName("shared");
      const QString path = dir.filePath(name);
      const QByteArray file = QFile::encodeName(path);
      Write(path, "old");
      ASSERT_EQ(chown(file.constData(), owner.uid, kStaff), 0);
      ASSERT_EQ(chmod(file.constData(), c.mode), 0);
      if (!c.acl.isEmpty()) {
        ASSERT_TRUE(SetAttribute(path, "system.posix_acl_access", c.acl));
      }
      if (attributes) {
        ASSERT_TRUE(SetAttribute(path, "user.note", note));
      }
      ASSERT_EQ(Entry(path).st_mode & 07777, c.mode);
      const ino_t inode = Inode(path);

      test::OtherUser partner{kPartner, kPartners, "partner", {}};
      if (c.partnerInStaff) partner.groups = {kStaff};
      EXPECT_EQ(SaveAs(Saver{"the partner", partner, partner.uid, partner.gid}, path, "new"), c.answer);

      EXPECT_EQ(Read(path), c.answer == "saved" ? QByteArray("new") : QByteArray("old"));
      const struct stat entry = Entry(path);
      EXPECT_EQ(entry.st_ino, inode);  // written in place, never replaced
      EXPECT_EQ(entry.st_uid, owner.uid);
      EXPECT_EQ(entry.st_gid, kStaff);
      EXPECT_EQ(entry.st_mode & 07777, c.mode) << std::oct << (entry.st_mode & 07777);
      EXPECT_EQ(Attribute(path, "system.posix_acl_access"), c.acl);
      EXPECT_EQ(Attribute(path, "user.note"), attributes ? note : QByteArray());
      EXPECT_EQ(Access(owner, path), "rw");
      EXPECT_EQ(Access(partner, path), c.partnerMay);
      EXPECT_EQ(Access(staff, path), c.staffMay);
      EXPECT_EQ(Access(partners, path), "");
      EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
      EXPECT_EQ(CopiesLeftOf(name), QStringList());
    }
  }
}

// A file written in place that cannot take its whole new content (a
// file-size limit, a disk that fills up) gets its old content back, and the
// user learns why. Where even that fails, or the old content is back but
// the system cannot confirm that it is on the disk, the reason says so and
// where the old content is kept. Where no copy of the old content can be
// made first, the file is not touched. The writes and the flushes of a save
// in place come in this order: the copy of the old content, the new
// content, the old content put back.
TEST(SaveFileWhole, AFileWrittenInPlaceGetsItsOldContentBackWhenTheWriteFails) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  constexpr gid_t kStaff = 54340;
  const test::OtherUser owner{54330, 54330, "owner", {}};
  const test::OtherUser partner{54321, 54321, "partner", {kStaff}};
  const QByteArray old(300, 'o');
  struct Case {
    const char* what;
    rlim_t limit;              // the file-size limit; RLIM_INFINITY: none
    std::vector<int> writes;   // the scripted failures
    std::vector<int> flushes;  // the scripted failures of flushes
    std::string reason;        // where the copy is kept, the reason up to the copy's name
    bool copyKept;
    bool contentBack;
  };
  const Case cases[] = {
      {"past a file-size limit", 1000, {}, {}, "File too large", false, true},
      {"on a disk that fills up", RLIM_INFINITY, {0, ENOSPC}, {}, "No space left on device", false, true},
      {"where the old content cannot be put back either", RLIM_INFINITY, {0, ENOSPC, EIO}, {},
       "No space left on device\n\nThe file's old content could not be put back (Input/output error). It is kept in \"",
       true, false},
      {"where the old content is back but not confirmed on the disk", RLIM_INFINITY, {}, {0, EIO, EIO},
       "Input/output error\n\nThe file's old content is back, but the system could not confirm that it is safely on "
       "the disk (Input/output error). A copy of it is kept in \"",
       true, true},
      {"where no copy of the old content can be made", RLIM_INFINITY, {ENOSPC, ENOSPC}, {},
       "No copy of the old content could be kept safe while the new content is written: No space left on device", false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TemporaryDirOpenToOthers dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(chown(folder.constData(), owner.uid, owner.gid), 0);
    ASSERT_EQ(chmod(folder.constData(), 0755), 0);
    const QString name = UniqueName("written-in-place");
    const QString path = dir.filePath(name);
    const QByteArray file = QFile::encodeName(path);
    Write(path, old);
    ASSERT_EQ(chown(file.constData(), owner.uid, kStaff), 0);
    ASSERT_EQ(chmod(file.constData(), 0660), 0);

    SaveFileCalls calls = SystemSaveFileCalls();
    calls.writeAt = scripted::WriteAt;
    scripted::failures = c.writes;
    scripted::writes = 0;
    calls.fsync = scripted::Fsync;
    scripted::flushFailures = c.flushes;
    scripted::flushes = 0;
    const SaveFileCalls previous = SetSaveFileCallsForTests(calls);
    const test::ChildAnswer answer = test::RunAs(partner, 10, [&] {
      std::optional<test::FileSizeLimit> limit;
      if (c.limit != RLIM_INFINITY && !limit.emplace(c.limit).Active()) return std::string("no file-size limit");
      QString error;
      return Save(path, QByteArray(2000, 'n'), &error) == SaveResult::Saved ? std::string("saved")
                                                                              : error.toStdString();
    });
    SetSaveFileCallsForTests(previous);

    EXPECT_TRUE(answer.finished);
    if (c.copyKept) {
      ASSERT_EQ(answer.text.substr(0, c.reason.size()), c.reason) << answer.text;
      ASSERT_EQ(answer.text.substr(answer.text.size() - 2), "\".") << answer.text;
      const QString copy = QString::fromStdString(answer.text.substr(c.reason.size(), answer.text.size() - c.reason.size() - 2));
      EXPECT_EQ(CopiesLeftOf(name), QStringList{copy});
      EXPECT_EQ(Read(copy), old);
      EXPECT_EQ(Entry(copy).st_uid, partner.uid);
      EXPECT_EQ(Mode(copy), 0600u);
      QFile::remove(copy);
    } else {
      EXPECT_EQ(answer.text, c.reason);
      EXPECT_EQ(CopiesLeftOf(name), QStringList());
    }
    if (c.contentBack) {
      EXPECT_EQ(Read(path), old);
    }
    const struct stat entry = Entry(path);
    EXPECT_EQ(entry.st_uid, owner.uid);
    EXPECT_EQ(entry.st_gid, kStaff);
    EXPECT_EQ(entry.st_mode & 07777, 0660u);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
  }
}

// A folder on the path that the user may search but not read is no
// hindrance: another user's home (0711) with a file shared with the user,
// which is written in place, also by a path relative to that home as the
// working folder or through ".." into it; and a drop folder (0733), where
// the user saves a new file and saves over a file of the user's own, which
// is replaced.
// Such a folder cannot be opened to flush its entries: the whole file
// system that holds it is flushed instead, and where that fails the user
// learns that the file is saved but not confirmed on the disk. The partner
// saves.
namespace filesystem {
int flushes = 0;
int failure = 0;
int Sync(int fd) {
  ++flushes;
  if (failure == 0) return syncfs(fd);
  errno = failure;
  return -1;
}
}  // namespace filesystem

TEST(SaveFileWhole, AFolderTheUserMaySearchButNotReadIsNoHindrance) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  constexpr gid_t kStaff = 54340;
  const test::OtherUser owner{54330, 54330, "owner", {}};
  const test::OtherUser partner{54321, 54321, "partner", {kStaff}};
  test::TemporaryDirOpenToOthers dir;
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  for (const auto& [name, mode] : {std::pair{"home", 0711}, std::pair{"home/inner", 0755}, std::pair{"drop", 0733}}) {
    const QByteArray folder = QFile::encodeName(dir.filePath(QString::fromLatin1(name)));
    ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(chown(folder.constData(), owner.uid, owner.gid), 0);
    ASSERT_EQ(chmod(folder.constData(), static_cast<mode_t>(mode)), 0);
  }
  struct Case {
    const char* what;
    const char* name;                 // the file, below the test folder
    const char* from;                 // the working folder, below the test folder; nullptr: the path is absolute
    const char* path;                 // the path saved, from there
    const test::OtherUser* oldOwner;  // of the old file; nullptr: none
    int fileSystemFlush;              // how the flush of the file system fails; 0: it does not
    std::string answer;               // and whether the file system was flushed
    bool replaced;
  };
  const Case cases[] = {
      {"a file shared with the user in another user's home", "home/shared.vkd", nullptr, nullptr, &owner, 0, "saved",
       false},
      {"the same from that home as the working folder", "home/shared.vkd", "home", "shared.vkd", &owner, 0, "saved",
       false},
      {"the same through \"..\" into that home", "home/shared.vkd", "home/inner", "../shared.vkd", &owner, 0, "saved",
       false},
      {"a new file in a drop folder", "drop/new.vkd", nullptr, nullptr, nullptr, 0, "saved, the file system flushed",
       true},
      {"a file of the user's own in a drop folder", "drop/mine.vkd", nullptr, nullptr, &partner, 0,
       "saved, the file system flushed", true},
      {"a new file in a drop folder whose file system cannot be flushed", "drop/unflushed.vkd", nullptr, nullptr,
       nullptr, EIO, "saved, unconfirmed: Input/output error, the file system flushed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    const QByteArray file = QFile::encodeName(path);
    ino_t inode = 0;
    if (c.oldOwner) {
      Write(path, "old");
      ASSERT_EQ(chown(file.constData(), c.oldOwner->uid, c.oldOwner == &owner ? kStaff : c.oldOwner->gid), 0);
      ASSERT_EQ(chmod(file.constData(), 0660), 0);
      inode = Inode(path);
    }
    SaveFileCalls calls = SystemSaveFileCalls();
    calls.syncFileSystem = filesystem::Sync;
    filesystem::failure = c.fileSystemFlush;
    filesystem::flushes = 0;
    const CallsInPlace seam(calls);
    const test::ChildAnswer answer = test::RunAs(partner, 10, [&] {
      umask(022);
      if (c.from && chdir(QFile::encodeName(dir.filePath(QString::fromLatin1(c.from))).constData()) != 0) {
        return std::string("no working folder");
      }
      QString error;
      std::string said;
      switch (Save(c.from ? QString::fromLatin1(c.path) : path, "new", &error)) {
        case SaveResult::Saved: said = "saved"; break;
        case SaveResult::SavedUnconfirmed: said = "saved, unconfirmed: " + error.toStdString(); break;
        case SaveResult::SavedOtherMovedAside: said = "saved, another file moved aside: " + error.toStdString(); break;
        case SaveResult::NotSaved: said = error.toStdString(); break;
      }
      return said + (filesystem::flushes > 0 ? ", the file system flushed" : "");
    });
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.text, c.answer);
    EXPECT_EQ(Read(path), QByteArray("new"));
    if (c.oldOwner) {
      EXPECT_EQ(Inode(path) != inode, c.replaced);
    }
    const struct stat entry = Entry(path);
    EXPECT_EQ(entry.st_uid, c.oldOwner ? c.oldOwner->uid : partner.uid);
    EXPECT_EQ(entry.st_mode & 07777, c.oldOwner ? 0660u : 0644u) << std::oct << (entry.st_mode & 07777);
  }
  for (const char* folder : {"home", "drop"}) {
    EXPECT_EQ(FilesIn(dir.filePath(QString::fromLatin1(folder))).filter(QStringLiteral(".qra-")), QStringList());
  }
}

namespace quota {
int ChangeOwner(int /*fd*/, uid_t /*owner*/, gid_t /*group*/) {
  errno = EDQUOT;
  return -1;
}
}  // namespace quota

// Where the superuser cannot give a new file to the old one's owner (the
// owner's disk quota is full), the file is written in place instead and
// stays its owner's, set-user-id bit and all.
TEST(SaveFileWhole, WhereTheOwnerCannotBeGivenBackTheFileIsWrittenInPlace) {
  const std::optional<test::OtherUser> nobody = test::Nobody();
  if (!nobody) GTEST_SKIP() << "giving a file to another user needs the superuser";
  QTemporaryDir dir;
  const QString name = UniqueName("theirs");
  const QString path = dir.filePath(name);
  const QByteArray file = QFile::encodeName(path);
  Write(path, "old");
  ASSERT_EQ(chown(file.constData(), nobody->uid, nobody->gid), 0);
  ASSERT_EQ(chmod(file.constData(), 04775), 0);
  const ino_t inode = Inode(path);
  SaveFileCalls calls = SystemSaveFileCalls();
  calls.access.changeOwner = quota::ChangeOwner;
  const SaveFileCalls previous = SetSaveFileCallsForTests(calls);
  QString error;
  EXPECT_EQ(Save(path, QByteArray("new"), &error), SaveResult::Saved) << error.toStdString();
  SetSaveFileCallsForTests(previous);
  EXPECT_EQ(Read(path), QByteArray("new"));
  const struct stat entry = Entry(path);
  EXPECT_EQ(entry.st_ino, inode);
  EXPECT_EQ(entry.st_uid, nobody->uid);
  EXPECT_EQ(entry.st_gid, nobody->gid);
  EXPECT_EQ(entry.st_mode & 07777, 04775u);
  EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
  EXPECT_EQ(CopiesLeftOf(name), QStringList());
}

// Links named `folder` + `stem` + 1, 2 ... `count`, each leading to the next
// in the same folder, the last to `end`.
struct Link {
  std::string name;
  std::string target;  // relative to the link's folder, or absolute after "@"
};
std::vector<Link> Chain(const std::string& folder, const std::string& stem, int count, const std::string& end) {
  std::vector<Link> links;
  for (int i = 1; i <= count; ++i) {
    links.push_back({folder + stem + std::to_string(i), i < count ? stem + std::to_string(i + 1) : end});
  }
  return links;
}
std::vector<Link> operator+(std::vector<Link> first, const std::vector<Link>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A save through symbolic links writes the file they lead to, however many
// and however written (absolute, relative, through a linked folder), up to
// the 40 links in all that the system follows, be they links to folders or
// to the file; links that cannot be followed fail the save with the
// system's reason and stay as they are, with no regular file put in their
// place.
TEST(SaveFileWhole, FollowsSymbolicLinksAndFailsOnALoop) {
  struct Case {
    const char* what;
    std::vector<Link> links;
    const char* save;    // the name saved to
    const char* target;  // the file written; nullptr: the save fails
  };
  const Case cases[] = {
      {"a link to a link to a file", {{"a.vkd", "b.vkd"}, {"b.vkd", "sub/chart.vkd"}}, "a.vkd", "sub/chart.vkd"},
      {"a relative link in a subfolder", {{"sub/a.vkd", "../chart.vkd"}}, "sub/a.vkd", "chart.vkd"},
      {"an absolute link", {{"a.vkd", "@sub/chart.vkd"}}, "a.vkd", "sub/chart.vkd"},
      {"a link through a linked folder", {{"linked", "sub"}, {"sub/a.vkd", "chart.vkd"}}, "linked/a.vkd",
       "sub/chart.vkd"},
      {"a link to itself", {{"a.vkd", "a.vkd"}}, "a.vkd", nullptr},
      {"two links to each other", {{"a.vkd", "b.vkd"}, {"b.vkd", "a.vkd"}}, "a.vkd", nullptr},
      {"a chain of 40 links", Chain("", "l", 40, "sub/chart.vkd"), "l1", "sub/chart.vkd"},
      {"a chain of 41 links", Chain("", "l", 41, "sub/chart.vkd"), "l1", nullptr},
      {"20 links to a folder, then 20 to the file", Chain("", "f", 20, "sub") + Chain("sub/", "x", 20, "chart.vkd"),
       "f1/x1", "sub/chart.vkd"},
      {"21 links to a folder, then 20 to the file", Chain("", "f", 21, "sub") + Chain("sub/", "x", 20, "chart.vkd"),
       "f1/x1", nullptr},
      {"20 links to a folder, then 21 to the file", Chain("", "f", 20, "sub") + Chain("sub/", "x", 21, "chart.vkd"),
       "f1/x1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    for (const Link& link : c.links) {
      const QByteArray target =
          link.target[0] == '@' ? QFile::encodeName(dir.filePath(QString::fromStdString(link.target.substr(1))))
                                : QByteArray::fromStdString(link.target);
      ASSERT_EQ(symlink(target.constData(), QFile::encodeName(dir.filePath(QString::fromStdString(link.name))).constData()),
                0);
    }
    QString error;
    const SaveResult saved = Save(dir.filePath(QString::fromLatin1(c.save)), QByteArray("new"), &error);
    if (c.target) {
      EXPECT_EQ(saved, SaveResult::Saved) << error.toStdString();
      EXPECT_EQ(Read(dir.filePath(QString::fromLatin1(c.target))), QByteArray("new"));
    } else {
      EXPECT_EQ(saved, SaveResult::NotSaved);
      EXPECT_EQ(error.toStdString(), "Too many levels of symbolic links");
    }
    for (const Link& link : c.links) {
      EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromStdString(link.name))).isSymLink()) << link.name;
    }
    EXPECT_EQ(FilesIn(dir.path()).filter(QStringLiteral(".qra-")), QStringList());
    EXPECT_EQ(FilesIn(dir.filePath(QStringLiteral("sub"))).filter(QStringLiteral(".qra-")), QStringList());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("sub/chart.vkd"))) && !c.target);
  }
}

// The folder that holds `relative` below the folder `folder`, opened a
// folder at a time, however long the path, and the name in it; -1 where it
// cannot be opened.
int FolderBelow(const std::string& folder, const std::string& relative, std::string* name) {
  int at = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  size_t start = 0;
  for (size_t slash; at >= 0 && (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
    const int next = openat(at, relative.substr(start, slash - start).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(at);
    at = next;
  }
  *name = relative.substr(start);
  return at;
}

// The file `relative` below the folder `folder`, however long the path;
// "(none)" where it cannot be read.
QByteArray ReadBelow(const std::string& folder, const std::string& relative) {
  std::string name;
  const int at = FolderBelow(folder, relative, &name);
  const int fd = at < 0 ? -1 : openat(at, name.c_str(), O_RDONLY | O_CLOEXEC);
  if (at >= 0) close(at);
  if (fd < 0) return "(none)";
  QByteArray bytes;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  close(fd);
  return bytes;
}

// Removes the file `relative` below the folder `folder`, however long the
// path.
void RemoveBelow(const std::string& folder, const std::string& relative) {
  std::string name;
  const int at = FolderBelow(folder, relative, &name);
  if (at < 0) return;
  unlinkat(at, name.c_str(), 0);
  close(at);
}

// The path is followed as the system follows it: relative or absolute, with
// "." and "..", doubled slashes, links to folders (relative, absolute, with
// a slash at the end, through ".."), ".." after a link (which goes above the
// link's target, not above the link), a name with a line break, and paths
// longer than the system's PATH_MAX. A path that names a folder or runs
// through a file fails with the system's reason. The superuser and an
// ordinary user save, with the test folder as their working folder.
TEST(SaveFileWhole, ThePathIsFollowedAsTheSystemFollowsIt) {
  test::TemporaryDirOpenToOthers dir;
  const std::string top = QFile::encodeName(dir.path()).toStdString();
  const std::string topName = top.substr(top.rfind('/') + 1);
  ASSERT_EQ(chmod(top.c_str(), 0777), 0);  // an ordinary user makes files in every folder
  for (const char* folder : {"sub", "sub/deeper"}) {
    const std::string path = top + "/" + folder;
    ASSERT_EQ(mkdir(path.c_str(), 0777), 0);
    ASSERT_EQ(chmod(path.c_str(), 0777), 0);
  }
  Write(dir.filePath(QStringLiteral("plain.txt")), "plain");
  const std::pair<const char*, std::string> links[] = {
      {"linked", "sub"},          {"absolute", top + "/sub"}, {"slashed", "sub/"},     {"up", "../" + topName + "/sub"},
      {"deep", "sub/deeper"},     {"relinked", "linked"},     {"dangling", "missing"}, {"tofile", "plain.txt"},
  };
  for (const auto& [name, target] : links) {
    ASSERT_EQ(symlink(target.c_str(), (top + "/" + name).c_str()), 0) << name;
  }
  // Folders of 200 letters each, 22 deep: 4422 bytes, beyond PATH_MAX.
  std::string deep;
  {
    int at = open(top.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::string name(200, 'd');
    for (int level = 0; level < 22; ++level) {
      ASSERT_EQ(mkdirat(at, name.c_str(), 0777), 0);
      ASSERT_EQ(fchmodat(at, name.c_str(), 0777, 0), 0);
      const int next = openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      close(at);
      at = next;
      ASSERT_GE(at, 0);
      deep += name + "/";
    }
    close(at);
  }
  ASSERT_GT(top.size() + deep.size(), static_cast<size_t>(PATH_MAX));
  struct Case {
    const char* what;
    std::string path;     // relative to the test folder, or absolute
    std::string written;  // the file written, relative to the test folder; empty: none
    std::string reason;   // where none is written
  };
  const Case cases[] = {
      {"an absolute path", top + "/sub/chart.vkd", "sub/chart.vkd", ""},
      {"a relative path", "sub/chart.vkd", "sub/chart.vkd", ""},
      {"a name alone", "chart.vkd", "chart.vkd", ""},
      {"\".\" on the way", "./sub/./chart.vkd", "sub/chart.vkd", ""},
      {"doubled slashes", top + "//sub///chart.vkd", "sub/chart.vkd", ""},
      {"\"..\" on the way", "sub/deeper/../chart.vkd", "sub/chart.vkd", ""},
      {"\"..\" out of the working folder and back", "../" + topName + "/sub/chart.vkd", "sub/chart.vkd", ""},
      {"\"..\" above the root", "/../.." + top + "/sub/chart.vkd", "sub/chart.vkd", ""},
      {"a link to a folder", "linked/chart.vkd", "sub/chart.vkd", ""},
      {"an absolute link to a folder", "absolute/chart.vkd", "sub/chart.vkd", ""},
      {"a link to a folder with a slash at the end", "slashed/chart.vkd", "sub/chart.vkd", ""},
      {"a link through \"..\"", "up/chart.vkd", "sub/chart.vkd", ""},
      {"a link to a link to a folder", "relinked/chart.vkd", "sub/chart.vkd", ""},
      {"\"..\" after a link, above its target", "deep/../chart.vkd", "sub/chart.vkd", ""},
      {"\"..\" twice after a link", "linked/deeper/../../chart.vkd", "chart.vkd", ""},
      {"a name with a line break", "sub/two\nlines.vkd", "sub/two\nlines.vkd", ""},
      {"an absolute path longer than PATH_MAX", top + "/" + deep + "chart.vkd", deep + "chart.vkd", ""},
      {"a relative path longer than PATH_MAX", deep + "chart.vkd", deep + "chart.vkd", ""},
      {"a folder", "sub", "", "Is a directory"},
      {"a slash at the end", "sub/", "", "Is a directory"},
      {"\".\" at the end", "sub/.", "", "Is a directory"},
      {"\"..\" at the end", "sub/deeper/..", "", "Is a directory"},
      {"a link to a folder with a slash after it", "linked/", "", "Is a directory"},
      {"the root", "/", "", "Is a directory"},
      {"a file with a slash at the end", "plain.txt/", "", "Not a directory"},
      {"\"..\" after a file", "plain.txt/../chart.vkd", "", "Not a directory"},
      {"a link to a file on the way", "tofile/chart.vkd", "", "Not a directory"},
      {"a link to a missing folder", "dangling/chart.vkd", "", "No such file or directory"},
      {"a name longer than the file system takes", "sub/" + std::string(256, 'n'), "", "File name too long"},
  };
  for (const Saver& saver : Savers(getegid())) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(std::string(saver.what) + ", " + c.what);
      const std::string bytes = "case " + std::to_string(i);
      const auto save = [&] {
        if (chdir(top.c_str()) != 0) return std::string("no working folder");
        std::string why;
        return SaveFileWhole(c.path, bytes, &why) == SaveResult::Saved ? std::string("saved") : why;
      };
      std::string answer;
      if (saver.user) {
        const test::ChildAnswer child = test::RunAs(*saver.user, 10, save);
        answer = child.finished ? child.text : "the child did not finish";
      } else {
        const int here = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        answer = save();
        EXPECT_EQ(fchdir(here), 0);
        close(here);
      }
      EXPECT_EQ(answer, c.written.empty() ? c.reason : "saved");
      if (!c.written.empty()) {
        EXPECT_EQ(ReadBelow(top, c.written), QByteArray::fromStdString(bytes));
        RemoveBelow(top, c.written);  // the next case makes its file anew
      }
    }
  }
  for (const auto& [name, target] : links) {
    struct stat entry {};
    EXPECT_TRUE(lstat((top + "/" + name).c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) << name;
  }
  EXPECT_EQ(FilesIn(dir.path()).filter(QStringLiteral(".qra-")), QStringList());
  EXPECT_EQ(FilesIn(dir.filePath(QStringLiteral("sub"))).filter(QStringLiteral(".qra-")), QStringList());
}

// Only a regular file is saved to. A folder, a named pipe, a socket or a
// device under the name, also behind a link, fails the save with a reason
// and stays as it is; the save does not wait on a pipe that nobody reads
// (it would hold the test up until its time runs out).
TEST(SaveFileWhole, PlacesThatCannotHoldTheFileSayWhy) {
  QTemporaryDir dir;
  const auto at = [&dir](const char* name) { return QFile::encodeName(dir.filePath(QString::fromLatin1(name))); };
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  Write(dir.filePath(QStringLiteral("plain.txt")), "plain");
  ASSERT_EQ(mkfifo(at("pipe.vkd").constData(), 0666), 0);
  ASSERT_EQ(symlink("pipe.vkd", at("link.vkd").constData()), 0);
  const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = at("socket.vkd");
  ASSERT_LT(static_cast<size_t>(socketPath.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
  ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Only the superuser makes device nodes: the null device under a chart's name.
  const bool device = mknod(at("null.vkd").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (!device) std::cout << "note: no device node: making one needs the superuser\n";
  struct Case {
    const char* name;
    std::string reason;
    mode_t kind;  // of what stays under the name; 0: nothing
  };
  const Case cases[] = {
      {"missing/chart.vkd", "No such file or directory", 0},
      {"folder", "Is a directory", S_IFDIR},
      {"plain.txt/chart.vkd", "Not a directory", 0},
      {"pipe.vkd", "Is a named pipe, not a file", S_IFIFO},
      {"link.vkd", "Is a named pipe, not a file", S_IFLNK},
      {"socket.vkd", "Is a socket, not a file", S_IFSOCK},
      {"null.vkd", "Is a device, not a file", S_IFCHR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kind == S_IFCHR && !device) continue;
    QString error;
    EXPECT_EQ(Save(dir.filePath(QString::fromLatin1(c.name)), QByteArray("bytes"), &error), SaveResult::NotSaved);
    EXPECT_EQ(error.toStdString(), c.reason);
    struct stat entry {};
    EXPECT_EQ(lstat(at(c.name).constData(), &entry) == 0 ? entry.st_mode & S_IFMT : 0, c.kind);
  }
  QString error;
  EXPECT_EQ(Save(QStringLiteral("/proc/quarvel-save-test"), QByteArray("bytes"), &error), SaveResult::NotSaved);
  EXPECT_EQ(error.toStdString(), "No such file or directory");
  close(listening);
  EXPECT_EQ(Read(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("plain"));
  EXPECT_EQ(FilesIn(dir.path()).filter(QStringLiteral(".qra-")), QStringList());
}

// What the superuser running the tests would get past, an ordinary user
// meets: a folder or a file without write permission. A file the user may
// write in a folder the user may not write is written in place, and keeps
// its set-user-id bit, which the system takes from a written file.
TEST(SaveFileWhole, WithoutPermissionTheOldFileStaysAndTheMessageSaysSo) {
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) GTEST_SKIP() << why;
  const test::TemporaryFolderOfChildren children;  // the copies the children keep
  const std::optional<test::OtherUser> nobody = test::Nobody();
  test::TemporaryDirOpenToOthers dir;
  const QByteArray top = QFile::encodeName(dir.path());
  ASSERT_EQ(chmod(top.constData(), 0755), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("theirs")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mine")));
  ASSERT_EQ(chown((top + "/mine").constData(), nobody->uid, nobody->gid), 0);
  const QByteArray old("the chart saved before");
  struct Case {
    const char* what;
    QString path;
    mode_t mode;  // of the old file, which belongs to the user; 0: none
    std::string reason;
  };
  const Case cases[] = {
      {"a new file in a folder of another user", dir.filePath(QStringLiteral("theirs/new.vkd")), 0,
       "Permission denied"},
      {"a file in a folder of another user", dir.filePath(QStringLiteral("theirs/chart.vkd")), 0644, "saved"},
      {"a set-user-id program in a folder of another user", dir.filePath(QStringLiteral("theirs/program.vkd")), 04755,
       "saved"},
      {"a read-only file in the user's folder", dir.filePath(QStringLiteral("mine/chart.vkd")), 0444,
       "Permission denied"},
      {"a file the user may write", dir.filePath(QStringLiteral("mine/other.vkd")), 0640, "saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray file = QFile::encodeName(c.path);
    if (c.mode != 0) {
      Write(c.path, old);
      ASSERT_EQ(chown(file.constData(), nobody->uid, nobody->gid), 0);
      ASSERT_EQ(chmod(file.constData(), c.mode), 0);
    }
    const test::ChildAnswer answer = test::RunAs(*nobody, 10, [&] {
      QString error;
      if (Save(c.path, QByteArray("new"), &error) == SaveResult::Saved) return std::string("saved");
      return error.toStdString();
    });
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.text, c.reason);
    if (c.mode == 0) {
      EXPECT_FALSE(QFileInfo::exists(c.path));
      continue;
    }
    EXPECT_EQ(Read(c.path), c.reason == "saved" ? QByteArray("new") : old);
    EXPECT_EQ(Mode(c.path), c.mode);
    // Nothing is left beside it: the folder holds the charts of the cases.
    EXPECT_EQ(FilesIn(QFileInfo(c.path).path()).filter(QRegularExpression(QStringLiteral("^(?!\\w+\\.vkd$)"))),
              QStringList());
  }
}

}  // namespace
}  // namespace qra::platform
