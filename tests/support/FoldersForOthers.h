#pragma once
// Folders of a test that other users may write into. The test's own
// temporary folder (TMPDIR) is its runner's: where the superuser runs the
// tests, other users may pass through it to a folder a test opens to them,
// but may neither list it nor put anything in it. So a test makes the
// folders that other users write into itself, and removes them so that
// nothing another user put there leads the removal astray.
//
//   const qra::test::TemporaryDirOpenToOthers dir;  // the test opens it to others as it needs
//   ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
//   const qra::test::TemporaryFolderOfChildren children;  // TMPDIR of the children started meanwhile
//   qra::test::RunAs(*qra::test::Nobody(), 10, [] { return QTemporaryDir().isValid() ? "made" : "none"; });
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <iostream>
#include <string>

#include "AsOtherUser.h"
#include "RemoveTree.h"

namespace qra::test {

// A QTemporaryDir that other users may write into, or into a folder below
// it: when it goes, it is removed by RemoveTree, which reaches every entry
// by a descriptor and follows no link, never by QTemporaryDir's own removal,
// which follows a folder that another user swapped for a link.
class TemporaryDirOpenToOthers : public QTemporaryDir {
 public:
  TemporaryDirOpenToOthers() = default;
  ~TemporaryDirOpenToOthers() {
    if (!isValid() || !autoRemove()) return;
    setAutoRemove(false);
    std::string why;
    if (!RemoveTree(QFile::encodeName(path()).toStdString(), &why)) std::cerr << "note: " << why << "\n";
  }
  TemporaryDirOpenToOthers(const TemporaryDirOpenToOthers&) = delete;
  TemporaryDirOpenToOthers& operator=(const TemporaryDirOpenToOthers&) = delete;
};

// The temporary folder of the children a test runs as other users, for as
// long as it lives: a folder of its own in the test's temporary folder that
// anyone may write into and only an entry's owner may remove from, as /tmp.
// Every child that StartAs starts meanwhile has it as its TMPDIR.
class TemporaryFolderOfChildren {
 public:
  TemporaryFolderOfChildren() : previous_(ChildrensTemporaryFolder()) {
    const QByteArray folder = QFile::encodeName(dir_.path());
    if (dir_.isValid() && ::chmod(folder.constData(), 01777) == 0) {
      ChildrensTemporaryFolder() = folder.toStdString();
    } else {
      std::cerr << "note: no temporary folder for the children: they keep the test's own\n";
    }
  }
  ~TemporaryFolderOfChildren() { ChildrensTemporaryFolder() = previous_; }
  TemporaryFolderOfChildren(const TemporaryFolderOfChildren&) = delete;
  TemporaryFolderOfChildren& operator=(const TemporaryFolderOfChildren&) = delete;

  QString path() const { return dir_.path(); }

 private:
  TemporaryDirOpenToOthers dir_;
  std::string previous_;
};

}  // namespace qra::test
