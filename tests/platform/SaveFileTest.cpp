#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/stat.h>

#include "AsOtherUser.h"
#include "FileSizeLimit.h"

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

TEST(SaveFileWhole, WritesNewFilesAndReplacesOldOnes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.vkd"));
  EXPECT_TRUE(SaveFileWhole(path, QByteArray("first")));
  EXPECT_EQ(Read(path), QByteArray("first"));
  const QByteArray longer(100000, 'x');
  EXPECT_TRUE(SaveFileWhole(path, longer));
  EXPECT_EQ(Read(path), longer);
  EXPECT_TRUE(SaveFileWhole(path, QByteArray()));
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
  EXPECT_TRUE(SaveFileWhole(link, QByteArray("first")));
  EXPECT_EQ(Read(target), QByteArray("first"));
  EXPECT_TRUE(SaveFileWhole(link, QByteArray("second")));
  EXPECT_EQ(Read(target), QByteArray("second"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{QStringLiteral("link.vkd"), QStringLiteral("target.vkd")}));
}

// A disk that fills up while the file is written: the old file stays byte
// for byte, nothing new is left beside it, and the caller learns why.
TEST(SaveFileWhole, AFailedWriteLeavesTheOldFileAsItWas) {
  struct Case {
    const char* what;
    qsizetype size;  // bytes to save
    rlim_t limit;    // where the disk is full
  };
  const Case cases[] = {
      {"small file, failing only when flushed", 300, 100},
      {"large file, failing while written", 200000, 65536},
      {"nothing written at all", 300, 0},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vkd"));
    const QByteArray old(1000, 'o');
    Write(path, old);
    QString error;
    bool saved = true;
    {
      test::FileSizeLimit full(c.limit);
      ASSERT_TRUE(full.Active()) << c.what;
      saved = SaveFileWhole(path, QByteArray(c.size, 'n'), &error);
    }
    EXPECT_FALSE(saved) << c.what;
    EXPECT_EQ(error.toStdString(), "File too large") << c.what;
    EXPECT_EQ(Read(path), old) << c.what;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.vkd")}) << c.what;
  }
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
    EXPECT_FALSE(SaveFileWhole(c.path, QByteArray("bytes"), &error)) << c.path.toStdString();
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
      if (SaveFileWhole(c.path, QByteArray("new"), &error)) return std::string("saved");
      return error.toStdString();
    });
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.text, c.reason);
    EXPECT_EQ(Read(c.path), c.reason == "saved" ? QByteArray("new") : old);
    struct stat now {};
    ASSERT_EQ(stat(file.constData(), &now), 0);
    EXPECT_EQ(now.st_mode & 0777, c.mode);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(QFileInfo(c.path).path()).entryList({QStringLiteral("*.vkd.*")}, QDir::Files | QDir::Hidden),
              QStringList());
  }
}

}  // namespace
}  // namespace qra::platform
