#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <iostream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AsOtherUser.h"
#include "FileSizeLimit.h"
#include "platform/ProcessSetUp.h"

namespace qra::platform {
namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file in `folder`, hidden ones too.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t Mode(const QString& path) {
  struct stat entry {};
  if (stat(QFile::encodeName(path).constData(), &entry) != 0) return 07777;
  return entry.st_mode & 07777;
}

TEST(SaveFileWhole, WritesNewFilesAndReplacesOldOnes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.vkd"));
  EXPECT_EQ(SaveFileWhole(path, QByteArray("first")), SaveResult::Saved);
  EXPECT_EQ(Read(path), QByteArray("first"));
  const QByteArray longer(100000, 'x');
  EXPECT_EQ(SaveFileWhole(path, longer), SaveResult::Saved);
  EXPECT_EQ(Read(path), longer);
  EXPECT_EQ(SaveFileWhole(path, QByteArray()), SaveResult::Saved);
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
  EXPECT_EQ(SaveFileWhole(link, QByteArray("first")), SaveResult::Saved);
  EXPECT_EQ(Read(target), QByteArray("first"));
  EXPECT_EQ(SaveFileWhole(link, QByteArray("second")), SaveResult::Saved);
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
      saved = SaveFileWhole(path, QByteArray(c.size, 'n'), &error);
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
          SaveFileWhole(path, QByteArray(300, 'n'), &error) == SaveResult::Saved ? std::string("saved") : error.toStdString();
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
int Rename(const char* /*from*/, const char* /*to*/) {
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
  const SaveFileCalls real{::fsync, ::close, ::rename, ::fsync};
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
    const SaveResult saved = SaveFileWhole(path, QByteArray("the new chart"), &error);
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
      EXPECT_EQ(SaveFileWhole(path, QByteArray("new"), &error), SaveResult::Saved) << error.toStdString();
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
    const SaveResult saved = SaveFileWhole(path, QByteArray("new"));
    umask(previous);
    EXPECT_EQ(saved, SaveResult::Saved);
    EXPECT_EQ(Read(path), QByteArray("new"));
    EXPECT_EQ(Mode(path), c.saved);
  }
}

struct stat Entry(const QString& path) {
  struct stat entry {};
  if (stat(QFile::encodeName(path).constData(), &entry) != 0) entry.st_mode = 07777;
  return entry;
}

// A group the test may give its files besides its own: any group for the
// superuser ("users", or its usual number), else another group of the user's.
std::optional<gid_t> SecondGroup() {
  if (geteuid() == 0) {
    const group* users = getgrnam("users");
    return users && users->gr_gid != 0 ? users->gr_gid : gid_t{100};
  }
  gid_t groups[256];
  const int count = getgroups(256, groups);
  for (int i = 0; i < count; ++i) {
    if (groups[i] != getegid()) return groups[i];
  }
  return std::nullopt;
}

// A file shared in the folder of a group keeps its group and its mode, the
// set-id bits included, whatever group the new file is first given (the
// user's own, or the folder's in a set-group-id folder). A set-user-id
// program of another user's is the user's once saved over, and does not run
// as the user.
TEST(SaveFileWhole, KeepsTheOldFilesGroupAndSetIdBits) {
  const std::optional<gid_t> shared = SecondGroup();
  if (!shared) GTEST_SKIP() << "needs a second group the user may give a file";
  const gid_t own = getegid();
  const std::optional<test::OtherUser> nobody = test::Nobody();
  struct Case {
    const char* what;
    mode_t folderMode;  // with S_ISGID the folder belongs to the shared group
    gid_t group;        // of the old file
    mode_t old;
    bool theirs;        // the old file belongs to the user nobody
    mode_t saved;       // the file's mode after the save; its group stays
  };
  const Case cases[] = {
      {"readable by the group", 0755, *shared, 0640, false, 0640},
      {"writable by the group", 0755, *shared, 0660, false, 0660},
      {"a set-group-id program of the group", 0755, *shared, 02770, false, 02770},
      {"of the group, in a set-group-id folder of the group", 02770, *shared, 02660, false, 02660},
      {"of the user's own group, in a set-group-id folder of another", 02770, own, 0640, false, 0640},
      {"the user's own set-user-id program", 0755, own, 04755, false, 04755},
      {"another user's set-user-id program", 0755, *shared, 06755, true, 02755},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.theirs && !nobody) {
      std::cout << "note: skipped \"" << c.what << "\": needs the superuser and the user nobody\n";
      continue;
    }
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(chown(folder.constData(), static_cast<uid_t>(-1), (c.folderMode & S_ISGID) ? *shared : own), 0);
    ASSERT_EQ(chmod(folder.constData(), c.folderMode), 0);
    const QString path = dir.filePath(QStringLiteral("chart.vkd"));
    const QByteArray file = QFile::encodeName(path);
    Write(path, "old");
    ASSERT_EQ(chown(file.constData(), c.theirs ? nobody->uid : static_cast<uid_t>(-1), c.group), 0);
    ASSERT_EQ(chmod(file.constData(), c.old), 0);
    ASSERT_EQ(Entry(path).st_mode & 07777, c.old);
    const mode_t previous = umask(077);
    QString error;
    const SaveResult saved = SaveFileWhole(path, QByteArray("new"), &error);
    umask(previous);
    EXPECT_EQ(saved, SaveResult::Saved) << error.toStdString();
    EXPECT_EQ(Read(path), QByteArray("new"));
    const struct stat entry = Entry(path);
    EXPECT_EQ(entry.st_gid, c.group);
    EXPECT_EQ(entry.st_uid, geteuid());
    EXPECT_EQ(entry.st_mode & 07777, c.saved) << std::oct << (entry.st_mode & 07777);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("chart.vkd")});
  }
}

// A user who saves over a file of a group the user does not belong to cannot
// give the new file that group: the save goes through all the same, and the
// file keeps its permissions. The set-group-id bit would be for the user's
// own group now, which nobody asked for, and goes.
TEST(SaveFileWhole, WhereTheGroupCannotBeKeptTheFileIsSavedWithItsPermissions) {
  const std::optional<test::OtherUser> nobody = test::Nobody();
  if (!nobody) GTEST_SKIP() << "becoming another user needs the superuser and the user nobody";
  const std::optional<gid_t> shared = SecondGroup();
  ASSERT_TRUE(shared);
  ASSERT_NE(*shared, nobody->gid);  // the child runs with nobody's own group alone
  QTemporaryDir dir;
  const QByteArray top = QFile::encodeName(dir.path());
  ASSERT_EQ(chmod(top.constData(), 0755), 0);
  ASSERT_EQ(chown(top.constData(), nobody->uid, nobody->gid), 0);
  struct Case {
    const char* name;
    mode_t old;
    mode_t saved;
  };
  const Case cases[] = {
      {"readable.vkd", 0640, 0640},
      {"writable.vkd", 0660, 0660},
      {"shared.vkd", 02770, 0770},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    const QByteArray file = QFile::encodeName(path);
    Write(path, "old");
    ASSERT_EQ(chown(file.constData(), nobody->uid, *shared), 0);
    ASSERT_EQ(chmod(file.constData(), c.old), 0);
    const test::ChildAnswer answer = test::RunAs(*nobody, 10, [&] {
      QString error;
      switch (SaveFileWhole(path, QByteArray("new"), &error)) {
        case SaveResult::Saved: return std::string("saved");
        case SaveResult::SavedUnconfirmed: return "saved, unconfirmed: " + error.toStdString();
        case SaveResult::NotSaved: break;
      }
      return error.toStdString();
    });
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.text, "saved");
    EXPECT_EQ(Read(path), QByteArray("new"));
    const struct stat entry = Entry(path);
    EXPECT_EQ(entry.st_uid, nobody->uid);
    EXPECT_EQ(entry.st_gid, nobody->gid);
    EXPECT_EQ(entry.st_mode & 07777, c.saved) << std::oct << (entry.st_mode & 07777);
  }
  EXPECT_EQ(FilesIn(dir.path()),
            (QStringList{QStringLiteral("readable.vkd"), QStringLiteral("shared.vkd"), QStringLiteral("writable.vkd")}));
}

TEST(SaveFileWhole, PlacesThatCannotHoldTheFileSayWhy) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  Write(dir.filePath(QStringLiteral("plain.txt")), "plain");
  struct Case {
    QString path;
    std::string reason;
  };
  const Case cases[] = {
      {dir.filePath(QStringLiteral("missing/chart.vkd")), "No such file or directory"},
      {dir.filePath(QStringLiteral("folder")), "Is a directory"},
      {dir.filePath(QStringLiteral("plain.txt/chart.vkd")), "Not a directory"},
      {QStringLiteral("/proc/quarvel-save-test"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_EQ(SaveFileWhole(c.path, QByteArray("bytes"), &error), SaveResult::NotSaved) << c.path.toStdString();
    EXPECT_EQ(error.toStdString(), c.reason) << c.path.toStdString();
  }
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
  EXPECT_EQ(Read(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("plain"));
}

// What the superuser running the tests would get past, an ordinary user
// meets: a folder or a file without write permission.
TEST(SaveFileWhole, WithoutPermissionTheOldFileStaysAndTheMessageSaysSo) {
  const std::optional<test::OtherUser> nobody = test::Nobody();
  if (!nobody) GTEST_SKIP() << "becoming another user needs the superuser and the user nobody";
  QTemporaryDir dir;
  const QByteArray top = QFile::encodeName(dir.path());
  ASSERT_EQ(chmod(top.constData(), 0755), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("theirs")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mine")));
  ASSERT_EQ(chown((top + "/mine").constData(), nobody->uid, nobody->gid), 0);
  const QByteArray old("the chart saved before");
  struct Case {
    const char* what;
    QString path;
    mode_t mode;  // of the old file, which belongs to the user
    std::string reason;
  };
  const Case cases[] = {
      {"a folder of another user", dir.filePath(QStringLiteral("theirs/chart.vkd")), 0644, "Permission denied"},
      {"a read-only file in the user's folder", dir.filePath(QStringLiteral("mine/chart.vkd")), 0444,
       "Permission denied"},
      {"a file the user may write", dir.filePath(QStringLiteral("mine/other.vkd")), 0640, "saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray file = QFile::encodeName(c.path);
    Write(c.path, old);
    ASSERT_EQ(chown(file.constData(), nobody->uid, nobody->gid), 0);
    ASSERT_EQ(chmod(file.constData(), c.mode), 0);
    const test::ChildAnswer answer = test::RunAs(*nobody, 10, [&] {
      QString error;
      if (SaveFileWhole(c.path, QByteArray("new"), &error) == SaveResult::Saved) return std::string("saved");
      return error.toStdString();
    });
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.text, c.reason);
    EXPECT_EQ(Read(c.path), c.reason == "saved" ? QByteArray("new") : old);
    EXPECT_EQ(Mode(c.path), c.mode);
    // Nothing is left beside it: the folder holds the charts of the cases.
    EXPECT_EQ(FilesIn(QFileInfo(c.path).path()).filter(QRegularExpression(QStringLiteral("^(?!\\w+\\.vkd$)"))),
              QStringList());
  }
}

}  // namespace
}  // namespace qra::platform
