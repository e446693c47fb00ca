#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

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
    EXPECT_FALSE(error.isEmpty()) << c.what;
    EXPECT_EQ(Read(path), old) << c.what;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.vkd")}) << c.what;
  }
}

TEST(SaveFileWhole, PlacesThatCannotHoldTheFile) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  for (const QString& path : {dir.filePath(QStringLiteral("missing/chart.vkd")), dir.filePath(QStringLiteral("folder")),
                              QStringLiteral("/proc/quarvel-save-test")}) {
    QString error;
    EXPECT_FALSE(SaveFileWhole(path, QByteArray("bytes"), &error)) << path.toStdString();
    EXPECT_FALSE(error.isEmpty()) << path.toStdString();
  }
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
}

}  // namespace
}  // namespace qra::platform
