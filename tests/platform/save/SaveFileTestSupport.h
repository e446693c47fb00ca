#pragma once
// What the tests of saving files share: the save with the tests' own texts,
// reading and writing files, who saves (this process or an ordinary user in
// a child process), attributes and ACLs, and the calls of a save that the
// tests replace.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <initializer_list>
#include <iostream>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "AsOtherUser.h"
#include "FoldersForOthers.h"
#include "platform/save/SaveFile.h"

namespace qra::platform::savetest {

// The save under test, with the tests' own texts.
inline SaveResult Save(const QString& path, const QByteArray& bytes, QString* error = nullptr) {
  std::string why;
  const SaveResult result = SaveFileWhole(QFile::encodeName(path).toStdString(), bytes.toStdString(), &why);
  if (error) *error = QString::fromStdString(why);
  return result;
}

inline QByteArray Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file in `folder`, hidden ones too.
inline QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

inline mode_t Mode(const QString& path) {
  struct stat entry {};
  if (stat(QFile::encodeName(path).constData(), &entry) != 0) return 07777;
  return entry.st_mode & 07777;
}

inline struct stat Entry(const QString& path) {
  struct stat entry {};
  if (stat(QFile::encodeName(path).constData(), &entry) != 0) entry.st_mode = 07777;
  return entry;
}

// A group the test may give its files besides its own: any group for the
// superuser ("users", or its usual number), else another group of the user's.
inline std::optional<gid_t> SecondGroup() {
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

// Who saves: the superuser running the tests, or an ordinary user in a child
// process of its own (nobody, with `shared` as a further group), for whom the
// system clears the set-id bits of a file it writes or gives to another
// group.
struct Saver {
  const char* what;
  std::optional<test::OtherUser> user;  // none: this process, the superuser
  uid_t uid;
  gid_t gid;
};

// The savers the tests can be: the superuser and an ordinary user, where the
// tests run as the superuser (as CI runs them); otherwise this process's own
// user alone.
inline std::vector<Saver> Savers(gid_t shared) {
  std::vector<Saver> savers{{"as this process's user", std::nullopt, geteuid(), getegid()}};
  if (const std::string why = test::WhyOthersCannotTakePart(); !why.empty()) {
    std::cout << "note: saving as an ordinary user is not tried: " << why << "\n";
  } else if (std::optional<test::OtherUser> nobody = test::Nobody()) {
    savers[0].what = "as the superuser";
    nobody->groups = {shared};
    savers.push_back({"as an ordinary user", nobody, nobody->uid, nobody->gid});
  }
  return savers;
}

// The working folder `folder` for as long as this lives, then the one
// before again.
class InWorkingFolder {
 public:
  explicit InWorkingFolder(const QString& folder)
      : before_(open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)),
        in_(before_ >= 0 && chdir(QFile::encodeName(folder).constData()) == 0) {}
  ~InWorkingFolder() {
    if (in_ && fchdir(before_) != 0) std::cerr << "note: the working folder could not be given back\n";
    if (before_ >= 0) close(before_);
  }
  InWorkingFolder(const InWorkingFolder&) = delete;
  InWorkingFolder& operator=(const InWorkingFolder&) = delete;
  bool In() const { return in_; }

 private:
  int before_;
  bool in_;
};

// The text of what `save` answered, run by `saver`: "saved", or the reason.
// A relative `path` is saved from `workingFolder`, where given.
inline std::string SaveAs(const Saver& saver, const QString& path, const QByteArray& bytes,
                          const QString& workingFolder = {}) {
  const auto save = [&] {
    std::optional<InWorkingFolder> working;
    if (!workingFolder.isEmpty() && !working.emplace(workingFolder).In()) return std::string("no working folder");
    QString error;
    switch (Save(path, bytes, &error)) {
      case SaveResult::Saved: return std::string("saved");
      case SaveResult::SavedUnconfirmed: return "saved, unconfirmed: " + error.toStdString();
      case SaveResult::SavedOtherMovedAside: return "saved, another file moved aside: " + error.toStdString();
      case SaveResult::NotSaved: break;
    }
    return error.toStdString();
  };
  if (!saver.user) return save();
  const test::ChildAnswer answer = test::RunAs(*saver.user, 10, save);
  return answer.finished ? answer.text : std::string("the child did not finish");
}

// An access or default ACL in the system's form: the version, then each entry
// as tag, permissions and id, little-endian, in the order the system wants.
struct AclEntry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id;
};
constexpr std::uint32_t kNoId = 0xffffffffu;  // the id of the entries that name nobody
inline QByteArray Acl(std::initializer_list<AclEntry> entries) {
  QByteArray bytes;
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>(value >> (8 * i) & 0xff));
  };
  put(POSIX_ACL_XATTR_VERSION, 4);
  for (const AclEntry& entry : entries) {
    put(entry.tag, 2);
    put(entry.permissions, 2);
    put(entry.id, 4);
  }
  return bytes;
}

// The value of the extended attribute `name` of `path`; empty where it has
// none.
inline QByteArray Attribute(const QString& path, const char* name) {
  QByteArray value(65536, '\0');
  const ssize_t size = getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
  return size < 0 ? QByteArray() : value.left(size);
}

inline bool SetAttribute(const QString& path, const char* name, const QByteArray& value) {
  return setxattr(QFile::encodeName(path).constData(), name, value.constData(), value.size(), 0) == 0;
}

// What `person` may do with the file `path`: "r" and "w" where they may read
// and write it.
inline std::string Access(const test::OtherUser& person, const QString& path) {
  const test::ChildAnswer answer = test::RunAs(person, 10, [&] {
    const QByteArray file = QFile::encodeName(path);
    std::string may;
    for (const auto& [flags, letter] : {std::pair{O_RDONLY, "r"}, std::pair{O_WRONLY, "w"}}) {
      const int fd = open(file.constData(), flags | O_CLOEXEC);
      if (fd >= 0) may += letter;
      if (fd >= 0) close(fd);
    }
    return may;
  });
  return answer.finished ? answer.text : std::string("the child did not finish");
}

// The copies of old content a save of the file `name` left in the folders
// where a save keeps them: the user's state folder and the temporary folder,
// and the temporary folder of the children a test runs as other users.
inline QStringList CopiesLeftOf(const QString& name) {
  QStringList copies;
  const QByteArray state = qgetenv("XDG_STATE_HOME");
  QStringList folders{
      (state.startsWith('/') ? QFile::decodeName(state) : QDir::homePath() + QStringLiteral("/.local/state")) +
          QStringLiteral("/quarvel-revoz-astrology"),
      QDir::tempPath()};
  if (!test::ChildrensTemporaryFolder().empty()) {
    folders << QFile::decodeName(QByteArray::fromStdString(test::ChildrensTemporaryFolder()));
  }
  for (const QString& folder : folders) {
    for (const QString& file : QDir(folder).entryList({name + QStringLiteral(".*.old")}, QDir::Files | QDir::Hidden)) {
      copies << QDir(folder).filePath(file);
    }
  }
  return copies;
}

// A file name no other test run uses, for the copies a save may leave.
inline QString UniqueName(const char* start) {
  return QStringLiteral("%1-%2.vkd").arg(QString::fromLatin1(start)).arg(getpid());
}

// Writes that fail at the turns a test chooses: the reason for each write in
// turn, 0 where it goes through (a test sets `failures` and `writes` = 0).
namespace scripted {
inline std::vector<int> failures;
inline size_t writes = 0;
inline ssize_t WriteAt(int fd, const void* data, size_t size, off_t offset) {
  const size_t turn = writes++;
  if (turn < failures.size() && failures[turn] != 0) {
    errno = failures[turn];
    return -1;
  }
  return pwrite(fd, data, size, offset);
}
// Likewise for the flushes of files: the reason for each in turn.
inline std::vector<int> flushFailures;
inline size_t flushes = 0;
inline int Fsync(int fd) {
  const size_t turn = flushes++;
  if (turn < flushFailures.size() && flushFailures[turn] != 0) {
    errno = flushFailures[turn];
    return -1;
  }
  return fsync(fd);
}
}  // namespace scripted

// What the file system of the temporary folder keeps besides a file's bytes.
struct Keeps {
  bool acls = false;
  bool attributes = false;  // user attributes
};
inline Keeps WhatTheTestFolderKeeps() {
  const std::string folder = QDir::tempPath().toStdString() + "/qra-keeps-XXXXXX";
  std::string file = folder;
  const int fd = mkstemp(file.data());
  if (fd < 0) return {};
  const QByteArray acl = Acl({{ACL_USER_OBJ, 6, kNoId}, {ACL_GROUP_OBJ, 4, kNoId}, {ACL_OTHER, 0, kNoId}});
  Keeps keeps;
  keeps.acls = fsetxattr(fd, "system.posix_acl_access", acl.constData(), static_cast<size_t>(acl.size()), 0) == 0;
  keeps.attributes = fsetxattr(fd, "user.probe", "1", 1, 0) == 0;
  close(fd);
  unlink(file.c_str());
  return keeps;
}

// The file's inode number: a save that replaces a file gives the name a new
// one, a save in place keeps it.
inline ino_t Inode(const QString& path) { return Entry(path).st_ino; }

// The calls of a save that a test puts in place, until it ends.
class CallsInPlace {
 public:
  explicit CallsInPlace(const SaveFileCalls& calls) : previous_(SetSaveFileCallsForTests(calls)) {}
  ~CallsInPlace() { SetSaveFileCallsForTests(previous_); }
  CallsInPlace(const CallsInPlace&) = delete;
  CallsInPlace& operator=(const CallsInPlace&) = delete;

 private:
  SaveFileCalls previous_;
};

// Access of a kind the save can neither read nor give, as an NFSv4 mount
// shows it: every file lists an ACL of the system's beside its own
// attributes.
namespace foreign {
constexpr char kAcl[] = "system.nfs4_acl";
inline ssize_t ListAttributes(int fd, char* names, size_t size) {
  const ssize_t own = flistxattr(fd, nullptr, 0);
  if (own < 0) return own;
  const size_t total = static_cast<size_t>(own) + sizeof kAcl;
  if (size == 0) return static_cast<ssize_t>(total);
  if (size < total) {
    errno = ERANGE;
    return -1;
  }
  const ssize_t got = flistxattr(fd, names, size);
  if (got < 0) return got;
  std::memcpy(names + got, kAcl, sizeof kAcl);
  return got + static_cast<ssize_t>(sizeof kAcl);
}
// The save's calls with such access.
inline SaveFileCalls Calls() {
  SaveFileCalls calls = SystemSaveFileCalls();
  calls.access.listAttributes = ListAttributes;
  return calls;
}
}  // namespace foreign

}  // namespace qra::platform::savetest
