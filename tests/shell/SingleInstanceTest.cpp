#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "AsOtherUser.h"
#include "FoldersForOthers.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"

namespace {

const QString kRefused = QStringLiteral("box: Application is already running\nquit\n");

// A copy of the program's start-up in a process of its own. `childSetup`
// runs in the new process before the program does.
std::unique_ptr<QProcess> Start(const QTemporaryDir& runtime, const QTemporaryDir& settings,
                                std::function<void()> childSetup = {}) {
  auto process = std::make_unique<QProcess>();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("QRA_PROBE_SETTINGS"), settings.path());
  process->setProcessEnvironment(environment);
  if (childSetup) process->setChildProcessModifier(childSetup);
  process->start(QStringLiteral(QRA_PROBE_PATH), QStringList());
  return process;
}

// True when the copy got past the start-up and runs on.
bool Runs(QProcess& process) {
  QString out = QStringLiteral("\n");
  while (!out.contains(QStringLiteral("\nrunning\n")) && process.waitForReadyRead(20000)) {
    out += QString::fromUtf8(process.readAllStandardOutput());
  }
  return out.contains(QStringLiteral("\nrunning\n")) && !out.contains(QStringLiteral("already running")) &&
         process.state() == QProcess::Running;
}

// The whole output of a copy that is to end by itself.
QString OutputOfEnded(QProcess& process) {
  if (!process.waitForFinished(20000)) return QStringLiteral("(still running)");
  return QString::fromUtf8(process.readAllStandardOutput());
}

void End(QProcess& process) {
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(20000));
}

// The lock file's name, as a running copy makes it in its runtime folder.
QString LockName() {
  static const QString name = [] {
    QTemporaryDir runtime;
    QTemporaryDir settings;
    std::unique_ptr<QProcess> copy = Start(runtime, settings);
    EXPECT_TRUE(Runs(*copy));
    const QStringList found = QDir(runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files);
    End(*copy);
    EXPECT_EQ(found.size(), 1) << found.join(QLatin1Char(' ')).toStdString();
    return found.value(0);
  }();
  return name;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The names of the lock file's places, for `user` (the test's own when none),
// as the program makes them; for the executable `program` when one is
// given, else for this test (each executable's names begin with its file
// name without extension).
std::vector<QString> LockFileNames(const std::optional<qra::test::OtherUser>& user, const QString& program = {}) {
  const auto names = [] {
    std::string joined;
    for (int place = 0; place < qra::platform::kSingleInstanceLockPlaces; ++place) {
      joined += QFileInfo(qra::platform::SingleInstanceLockPath(place)).fileName().toStdString() + '\n';
    }
    return joined;
  };
  std::string joined;
  if (user) {
    const qra::test::ChildAnswer answer = qra::test::RunAs(*user, 10, names);
    EXPECT_TRUE(answer.finished);
    joined = answer.text;
  } else {
    joined = names();
  }
  const QString ownName = qra::platform::SettingsApplicationName();
  std::vector<QString> result;
  for (QString name : QString::fromStdString(joined).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    EXPECT_TRUE(name.startsWith(ownName)) << name.toStdString();
    if (!program.isEmpty()) name.replace(0, ownName.size(), QFileInfo(program).completeBaseName());
    result.push_back(name);
  }
  EXPECT_EQ(result.size(), static_cast<std::size_t>(qra::platform::kSingleInstanceLockPlaces));
  return result;
}

// The temporary folder where `user`, having no runtime folder of their own,
// keeps the lock: TMPDIR names it, and the runtime folder Qt would make in
// it belongs to someone else, so none is used. Made by the superuser; it
// gets `mode` last, after `fill` has put things in.
struct SharedTemporaryFolder {
  qra::test::TemporaryDirOpenToOthers dir;
  QByteArray path;

  SharedTemporaryFolder(const qra::test::OtherUser& user, mode_t mode, const std::function<void(const QByteArray&)>& fill)
      : path(QFile::encodeName(dir.path())) {
    EXPECT_TRUE(dir.isValid());
    EXPECT_EQ(mkdir((path + "/runtime-" + QByteArray::fromStdString(user.name)).constData(), 0755), 0);
    if (fill) fill(path);
    EXPECT_EQ(chmod(path.constData(), mode), 0);
  }
  // In the child process that is the user.
  void Use() const {
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", path.constData(), 1);
  }
};

TEST(SingleInstance, ASecondCopySaysSoAndEndsWhileTheFirstRunsOn) {
  QTemporaryDir runtime;
  QTemporaryDir settings;
  ASSERT_TRUE(runtime.isValid() && settings.isValid());

  std::unique_ptr<QProcess> first = Start(runtime, settings);
  ASSERT_TRUE(first->waitForStarted(10000));
  EXPECT_TRUE(Runs(*first));

  std::unique_ptr<QProcess> second = Start(runtime, settings);
  EXPECT_EQ(OutputOfEnded(*second), kRefused);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(first->state(), QProcess::Running);

  // Once the first copy has ended, a new one starts normally.
  End(*first);
  std::unique_ptr<QProcess> third = Start(runtime, settings);
  EXPECT_TRUE(Runs(*third));
  End(*third);
}

// Whatever lies under the lock's name, unless a running copy holds it, lets
// the first copy start and hold a lock (the lock file itself taken over, or
// one at the next place beside a wreck), so a second one is refused.
TEST(SingleInstance, WhateverLiesUnderTheLocksNameOnlyARunningCopyRefusesAStart) {
  const QString name = LockName();
  ASSERT_FALSE(name.isEmpty());

  QProcess ended;
  ended.start(QStringLiteral("/bin/true"), QStringList());
  ASSERT_TRUE(ended.waitForFinished(10000));
  const qint64 deadId = ended.processId() > 0 ? ended.processId() : 999999;
  QTemporaryDir elsewhere;
  const QString target = elsewhere.path() + QStringLiteral("/precious.txt");

  struct Case {
    const char* what;
    std::function<void(const QString& path)> make;
  };
  const std::vector<Case> cases = {
      {"an empty file", [](const QString& path) { WriteFile(path, {}); }},
      {"bytes that mean nothing", [](const QString& path) { WriteFile(path, QByteArray("\0\xff\xfe\n\n-17\n", 8)); }},
      {"the process id of a copy that ended",
       [deadId](const QString& path) { WriteFile(path, QByteArray::number(deadId) + "\nquarvel\nhost\n"); }},
      {"the process id of a running process that is no copy",
       [](const QString& path) { WriteFile(path, QByteArray::number(QCoreApplication::applicationPid()) + '\n'); }},
      {"a file this user cannot open",
       [](const QString& path) {
         WriteFile(path, "1\n");
         ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
         // The superuser opens anything: a file of another user stands in for it.
         if (geteuid() == 0) {
           ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
         }
       }},
      {"a FIFO of another user",
       [](const QString& path) {
         ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0444), 0);
         if (geteuid() == 0) {
           ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
         }
       }},
      {"a symbolic link to another file",
       [target](const QString& path) {
         WriteFile(target, "keep me");
         ASSERT_TRUE(QFile::link(target, path));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir runtime;
    QTemporaryDir settings;
    c.make(runtime.filePath(name));
    std::unique_ptr<QProcess> first = Start(runtime, settings);
    EXPECT_TRUE(Runs(*first));
    std::unique_ptr<QProcess> second = Start(runtime, settings);
    EXPECT_EQ(OutputOfEnded(*second), kRefused);
    End(*first);
  }
  QFile precious(target);
  ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
  EXPECT_EQ(precious.readAll(), QByteArray("keep me"));
}

// A copy that runs with its lock file at a later place, beside a wreck,
// keeps every later copy from starting when the wreck goes away: the later
// copy makes a lock file in the wreck's place but still meets the running
// copy's lock.
TEST(SingleInstance, AWreckRemovedWhileACopyRunsLetsNoSecondCopyStart) {
  const std::vector<QString> names = LockFileNames(std::nullopt, QStringLiteral(QRA_PROBE_PATH));
  ASSERT_GE(names.size(), 3U);
  QTemporaryDir runtime;
  QTemporaryDir settings;
  const QByteArray wreck = QFile::encodeName(runtime.filePath(names[0]));
  const QByteArray secondWreck = QFile::encodeName(runtime.filePath(names[1]));
  ASSERT_EQ(mkfifo(wreck.constData(), 0600), 0);
  ASSERT_EQ(mkfifo(secondWreck.constData(), 0600), 0);

  std::unique_ptr<QProcess> first = Start(runtime, settings);
  EXPECT_TRUE(Runs(*first));
  EXPECT_TRUE(QFileInfo(runtime.filePath(names[2])).isFile());
  ASSERT_EQ(::unlink(wreck.constData()), 0);
  std::unique_ptr<QProcess> second = Start(runtime, settings);
  EXPECT_EQ(OutputOfEnded(*second), kRefused);
  ASSERT_EQ(::unlink(secondWreck.constData()), 0);
  std::unique_ptr<QProcess> third = Start(runtime, settings);
  EXPECT_EQ(OutputOfEnded(*third), kRefused);
  End(*first);

  // Once the first copy has ended, the next one starts, at the first place.
  std::unique_ptr<QProcess> fourth = Start(runtime, settings);
  EXPECT_TRUE(Runs(*fourth));
  QFile lock(runtime.filePath(names[0]));
  EXPECT_TRUE(lock.open(QIODevice::ReadOnly));
  EXPECT_EQ(lock.readAll(), QByteArray::number(fourth->processId()) + '\n');
  std::unique_ptr<QProcess> fifth = Start(runtime, settings);
  EXPECT_EQ(OutputOfEnded(*fifth), kRefused);
  End(*fourth);
}

// Anyone may put a FIFO under the lock's name where the lock file lies in
// the shared temporary folder (no runtime folder of the user's own). Opening
// it must not wait for a writer, which would be a wait for ever: the child
// that takes the lock is ended after 10 s, plenty for a busy machine. A FIFO,
// of another user or of the user's own, is left as it is, and the lock is
// taken at the next place.
TEST(SingleInstance, AFifoUnderTheLocksNameHoldsNoUserUp) {
  const std::optional<qra::test::OtherUser> nobody = qra::test::Nobody();
  if (!nobody) GTEST_SKIP() << "becoming another user needs the superuser and the user nobody";

  qra::test::TemporaryDirOpenToOthers shared;
  ASSERT_TRUE(shared.isValid());
  const QByteArray folder = QFile::encodeName(shared.path());
  ASSERT_EQ(chmod(folder.constData(), 01777), 0);
  // The runtime folder the user would get there belongs to someone else, so
  // none is used.
  const QByteArray runtime = folder + "/runtime-" + QByteArray::fromStdString(nobody->name);
  ASSERT_EQ(mkdir(runtime.constData(), 0755), 0);
  const std::vector<QString> names = LockFileNames(nobody);
  ASSERT_GE(names.size(), 2U);
  const QByteArray lock = folder + '/' + QFile::encodeName(names[0]);
  const QByteArray next = folder + '/' + QFile::encodeName(names[1]);

  struct Case {
    const char* what;
    uid_t owner;
    std::string answer;  // the lock's state, and what lies under its name then
  };
  const std::vector<Case> cases = {
      {"a FIFO of another user", 0, "taken, fifo, lock file at the next place"},
      {"a FIFO of the user", nobody->uid, "taken, fifo, lock file at the next place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(mkfifo(lock.constData(), 0444), 0);
    ASSERT_EQ(chown(lock.constData(), c.owner, c.owner == 0 ? 0 : nobody->gid), 0);
    const qra::test::ChildAnswer answer = qra::test::RunAs(*nobody, 10, [&] {
      unsetenv("XDG_RUNTIME_DIR");
      setenv("TMPDIR", folder.constData(), 1);
      if (QFile::encodeName(qra::platform::SingleInstanceLockPath()) != lock) {
        return "lock elsewhere: " + qra::platform::SingleInstanceLockPath().toStdString();
      }
      std::string state;
      switch (qra::platform::TakeSingleInstanceLock()) {
        case qra::platform::InstanceLock::Taken: state = "taken"; break;
        case qra::platform::InstanceLock::HeldByAnotherCopy: state = "held"; break;
        case qra::platform::InstanceLock::Unavailable: state = "unavailable"; break;
      }
      struct stat entry {};
      const bool fifo = ::lstat(lock.constData(), &entry) == 0 && S_ISFIFO(entry.st_mode);
      const bool file = ::lstat(next.constData(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_uid == getuid();
      return state + (fifo ? ", fifo" : ", no fifo") + (file ? ", lock file at the next place" : "");
    });
    EXPECT_TRUE(answer.finished) << "blocked on the lock, or ended otherwise";
    EXPECT_EQ(answer.text, c.answer);
    ASSERT_EQ(::unlink(lock.constData()), 0);
    ::unlink(next.constData());
  }
}

// Where no lock can be made at all, every copy starts. Folders at all the
// places of the lock file stand for every such place: the superuser running
// the tests can write anywhere, and Qt moves away from a runtime folder with
// the wrong permissions by itself. (A folder the user cannot write into is
// tried below, as another user.)
TEST(SingleInstance, WhereNoLockCanBeMadeTheProgramStarts) {
  QTemporaryDir settings;
  QTemporaryDir runtime;
  const std::vector<QString> names = LockFileNames(std::nullopt, QStringLiteral(QRA_PROBE_PATH));
  ASSERT_EQ(names[0], LockName());
  for (const QString& name : names) ASSERT_TRUE(QDir(runtime.path()).mkdir(name));
  std::unique_ptr<QProcess> first = Start(runtime, settings);
  EXPECT_TRUE(Runs(*first));
  std::unique_ptr<QProcess> second = Start(runtime, settings);
  EXPECT_TRUE(Runs(*second));
  End(*first);
  End(*second);
}

// A temporary folder the user cannot write into: no lock file can be made,
// and the program starts without one; a lock file of the user's already
// there is used all the same.
TEST(SingleInstance, AFolderTheUserCannotWriteIntoGivesNoLockButUsesALockFileThere) {
  const std::optional<qra::test::OtherUser> nobody = qra::test::Nobody();
  if (!nobody) GTEST_SKIP() << "becoming another user needs the superuser and the user nobody";
  const std::vector<QString> names = LockFileNames(nobody);
  ASSERT_FALSE(names.empty());

  struct Case {
    const char* what;
    bool lockFileThere;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"nothing there", false, "unavailable"},
      {"a lock file left by a copy that ended", true, "taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SharedTemporaryFolder folder(*nobody, 0555, [&](const QByteArray& path) {
      if (!c.lockFileThere) return;
      const QByteArray lock = path + '/' + QFile::encodeName(names[0]);
      WriteFile(QFile::decodeName(lock), "999999\n");
      ASSERT_EQ(chown(lock.constData(), nobody->uid, nobody->gid), 0);
    });
    const QStringList before = QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const qra::test::ChildAnswer answer = qra::test::RunAs(*nobody, 5, [&] {
      folder.Use();
      switch (qra::platform::TakeSingleInstanceLock()) {
        case qra::platform::InstanceLock::Taken: return std::string("taken");
        case qra::platform::InstanceLock::HeldByAnotherCopy: return std::string("held");
        case qra::platform::InstanceLock::Unavailable: return std::string("unavailable");
      }
      return std::string("?");
    });
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.text, c.answer);
    EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
  }
}

// The process starts as a shell under "ulimit -f" leaves it: the signal for
// a write past the file-size limit at its default action (ending the
// process), whatever the test itself does with it, and no byte to be written.
void FullDisk() {
  signal(SIGXFSZ, SIG_DFL);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// On a full disk (no byte can be written) the lock is still made and held,
// with an empty file: the program starts once.
TEST(SingleInstance, AFullDiskStillGivesOneRunningCopy) {
  QTemporaryDir runtime;
  QTemporaryDir settings;
  std::unique_ptr<QProcess> first = Start(runtime, settings, FullDisk);
  EXPECT_TRUE(Runs(*first));
  const QStringList locks = QDir(runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files);
  ASSERT_EQ(locks.size(), 1);
  EXPECT_EQ(QFileInfo(runtime.filePath(locks[0])).size(), 0);
  std::unique_ptr<QProcess> second = Start(runtime, settings, FullDisk);
  EXPECT_EQ(OutputOfEnded(*second), kRefused);
  End(*first);
}

// The program itself, as built, started under "ulimit -f 0": it gets as far
// as its main window with the launcher, holding the lock on an empty file.
// The offscreen platform tells when the main window is brought to the front
// ("This plugin does not support raise()"), which it is once shown.
TEST(SingleInstance, TheProgramStartsOnAFullDisk) {
  QTemporaryDir runtime;
  QTemporaryDir settings;
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.setChildProcessModifier(FullDisk);
  program.setReadChannel(QProcess::StandardError);
  program.start(QStringLiteral(QRA_PROGRAM_PATH), QStringList());
  ASSERT_TRUE(program.waitForStarted(10000));
  QString errors;
  while (!errors.contains(QStringLiteral("does not support raise()")) && program.waitForReadyRead(20000)) {
    errors += QString::fromLocal8Bit(program.readAllStandardError());
  }
  errors += QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_TRUE(errors.contains(QStringLiteral("does not support raise()"))) << errors.toStdString();
  EXPECT_EQ(program.state(), QProcess::Running)
      << (program.exitStatus() == QProcess::CrashExit ? "ended by a signal" : "ended") << ", exit code "
      << program.exitCode();

  const QStringList locks = QDir(runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files);
  ASSERT_EQ(locks.size(), 1) << locks.join(QLatin1Char(' ')).toStdString();
  const QString lock = runtime.filePath(locks[0]);
  EXPECT_EQ(QFileInfo(lock).size(), 0);
  // The lock is held: no one else can take it.
  const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);

  program.kill();
  program.waitForFinished(20000);
}

// Makes a process that the test forked end with the test, even when the test
// is killed (by ctest's time limit, the only clock of the tests below that
// start copies together): a copy stuck in its start-up never outlives it.
// Called in the child, with the test's process id taken before the fork.
void EndWithTheTest(pid_t test) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != test) _exit(1);
}

// Holds the lock of a folder in a process of its own for as long as it
// lives, as a copy stopped halfway through an older start-up would.
class FolderLockHolder {
 public:
  explicit FolderLockHolder(const QByteArray& folder) {
    int ready[2];
    int end[2];
    if (pipe(ready) != 0 || pipe(end) != 0) return;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(end[1]);
      EndWithTheTest(parent);
      const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      const char byte = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'L' : '-';
      if (::write(ready[1], &byte, 1) != 1) _exit(1);
      char ignored;
      while (::read(end[0], &ignored, 1) < 0 && errno == EINTR) {
      }
      _exit(0);
    }
    ::close(ready[1]);
    ::close(end[0]);
    end_ = end[1];
    char byte = 0;
    while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    holds_ = byte == 'L';
  }
  ~FolderLockHolder() {
    if (end_ >= 0) ::close(end_);
    if (pid_ > 0) {
      int status = 0;
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  FolderLockHolder(const FolderLockHolder&) = delete;
  FolderLockHolder& operator=(const FolderLockHolder&) = delete;
  bool Holds() const { return holds_; }

 private:
  pid_t pid_ = -1;
  int end_ = -1;
  bool holds_ = false;
};

// Copies of this process that take the lock at the same moment: forked,
// each runs `setUp` and then waits until all are released together through
// a pipe. They hold what they took until EndAll().
struct CopiesAnswers {
  std::string answers;  // one letter a copy: T taken, H held by another copy, U unavailable
  pid_t winner = 0;     // the copy that answered T (the last one, if several did)
  std::vector<pid_t> copies;
  int end = -1;

  // Ends the copies; false when one of them did not end well.
  bool EndAll() {
    ::close(end);
    bool well = true;
    for (const pid_t copy : copies) {
      int status = 0;
      while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
      }
      well = well && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    copies.clear();
    return well;
  }
};

// The number of rounds of copies started together for a test that runs
// `rounds` of them in a plain build: half of them in a sanitized one,
// whose copies start several times slower, so that each test stays well
// within its time limit on a busy machine too.
constexpr int Rounds(int rounds) {
#ifdef QRA_SANITIZED
  return (rounds + 1) / 2;
#else
  return rounds;
#endif
}

// Leaves this process with no thread but the test's own before it forks
// copies. A copy forked while another thread is inside the sanitizers'
// allocator (which knows nothing of fork) finds its lock held for ever. The
// only other threads are the global pool's, which painted the program's
// icon at the start and end by themselves after a while idle: just then,
// if not ended first.
void EndOtherThreads() { QThreadPool::globalInstance()->waitForDone(); }

CopiesAnswers TakeTheLockTogether(int count, const std::function<void()>& setUp) {
  CopiesAnswers result;
  int start[2];
  int answers[2];
  int end[2];
  if (pipe(start) != 0 || pipe(answers) != 0 || pipe(end) != 0) return result;
  const pid_t parent = getpid();
  for (int i = 0; i < count; ++i) {
    const pid_t copy = fork();
    if (copy == 0) {
      ::close(start[1]);
      ::close(answers[0]);
      ::close(end[1]);
      setUp();
      // After setUp: a change of user drops the parent's death signal.
      EndWithTheTest(parent);
      char byte;
      while (::read(start[0], &byte, 1) < 0 && errno == EINTR) {
      }
      char answer = '?';
      switch (qra::platform::TakeSingleInstanceLock()) {
        case qra::platform::InstanceLock::Taken: answer = 'T'; break;
        case qra::platform::InstanceLock::HeldByAnotherCopy: answer = 'H'; break;
        case qra::platform::InstanceLock::Unavailable: answer = 'U'; break;
      }
      const pid_t self = getpid();
      char record[1 + sizeof self];
      record[0] = answer;
      std::memcpy(record + 1, &self, sizeof self);
      if (::write(answers[1], record, sizeof record) != static_cast<ssize_t>(sizeof record)) _exit(1);
      // Held until every copy has answered.
      while (::read(end[0], &byte, 1) < 0 && errno == EINTR) {
      }
      _exit(0);
    }
    if (copy > 0) result.copies.push_back(copy);
  }
  ::close(start[0]);
  ::close(answers[1]);
  ::close(end[0]);
  result.end = end[1];
  ::close(start[1]);  // all copies go

  // No time limit: on a busy machine the copies answer late, not never. A
  // copy that never answers (stuck in its start-up) holds the test up until
  // ctest's time limit; meanwhile a note tells which copies are waited for.
  std::vector<pid_t> answered;
  char record[1 + sizeof(pid_t)];
  for (std::size_t got = 0; result.answers.size() < result.copies.size();) {
    pollfd waiting{answers[0], POLLIN, 0};
    if (::poll(&waiting, 1, 30000) == 0) {
      std::string note = "note: no answer for 30 s from";
      for (const pid_t copy : result.copies) {
        if (std::find(answered.begin(), answered.end(), copy) != answered.end()) continue;
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(copy));
        note += " " + std::to_string(copy) + " (" +
                (wchan.open(QIODevice::ReadOnly) ? wchan.readAll().toStdString() : std::string("?")) + ")";
      }
      std::cerr << note << std::endl;
      continue;
    }
    const ssize_t n = ::read(answers[0], record + got, sizeof record - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
    if (got < sizeof record) continue;
    got = 0;
    result.answers += record[0];
    pid_t copy = 0;
    std::memcpy(&copy, record + 1, sizeof copy);
    answered.push_back(copy);
    if (record[0] == 'T') result.winner = copy;
  }
  ::close(answers[0]);
  while (result.answers.size() < static_cast<std::size_t>(count)) result.answers += '-';  // no answer
  return result;
}

// Where the copies of the harness below take the lock.
enum class LockFolder {
  Runtime,                    // the user's runtime folder
  RuntimeHeld,                // the same, its own lock held by another process all along
  UnreadableTemporary,        // the temporary folder of mode 0333, as the user nobody
  UnreadableTemporaryFilled,  // the same, another process of nobody's filling it meanwhile
};

// Another process of the user, as any process of the account may be that
// reads the folder's name from the copies' environment: it fills the folder
// with entries of its own (folders, files, symbolic links, some of them to
// the lock's name) and, once they are all there, goes on making and removing
// some more until it is stopped.
class FolderFiller {
 public:
  FolderFiller(const qra::test::OtherUser& user, const QByteArray& folder, const QByteArray& lockName) {
    constexpr int kKept = 12;
    constexpr int kComingAndGoing = 4;
    std::vector<QByteArray> entries;  // folder, file and link of each number
    for (int i = 0; i < kKept + kComingAndGoing; ++i) {
      for (const char* kind : {"/d", "/f", "/l"}) entries.push_back(folder + kind + QByteArray::number(i));
    }
    int ready[2];
    if (pipe(ready) != 0) {
      why_ = std::string("no pipe: ") + std::strerror(errno);
      return;
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      if (!qra::test::Become(user)) _exit(120);
      EndWithTheTest(parent);
      for (int i = 0;; ++i) {
        const int number = i < kKept ? i : kKept + i % kComingAndGoing;
        const QByteArray& directory = entries[static_cast<std::size_t>(3 * number)];
        const QByteArray& file = entries[static_cast<std::size_t>(3 * number + 1)];
        const QByteArray& link = entries[static_cast<std::size_t>(3 * number + 2)];
        if (mkdir(directory.constData(), 0700) != 0) rmdir(directory.constData());
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
        else ::unlink(file.constData());
        if (symlink(number % 2 ? lockName.constData() : "/", link.constData()) != 0) ::unlink(link.constData());
        if (i == kKept - 1 && ::write(ready[1], "R", 1) != 1) _exit(1);
      }
    }
    const int forkError = errno;
    ::close(ready[1]);
    char byte = 0;
    if (pid_ > 0) {
      while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
      }
    }
    ::close(ready[0]);
    if (pid_ < 0) {
      why_ = std::string("no process: ") + std::strerror(forkError);
    } else if (byte != 'R') {
      int status = 0;
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      pid_ = -1;
      why_ = "it ended before it was ready, status " + std::to_string(status);
    }
  }
  ~FolderFiller() { Stop(); }
  FolderFiller(const FolderFiller&) = delete;
  FolderFiller& operator=(const FolderFiller&) = delete;

  // Empty once the first entries are all there; else why they are not.
  const std::string& WhyNotReady() const { return why_; }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string why_;
};

// Several copies that take the lock at the same moment, forked from this
// process and released together through a pipe: exactly one of them takes
// the lock and the others find it held by another copy, whatever lay under
// the lock's name before. Nothing there, or a lock file left over, is used
// as the lock file; any other thing is left as it was and the lock file is
// made at the next place. The winner's lock file holds its process id, and
// nothing else is made in the folder: in a folder open to others, nothing
// else of the user's under the program's name. What others put there is
// theirs, whatever its name, and stays as it is (a file of another user
// named as the program's last lock file).
void ExpectExactlyOneCopyTakesTheLock(LockFolder where, int rounds) {
  constexpr int kCopies = 8;
  EndOtherThreads();
  std::optional<qra::test::OtherUser> user;
  if (where == LockFolder::UnreadableTemporary || where == LockFolder::UnreadableTemporaryFilled) {
    user = qra::test::Nobody();
    if (!user) GTEST_SKIP() << "becoming another user needs the superuser and the user nobody";
  }
  const uid_t owner = user ? user->uid : geteuid();
  const gid_t group = user ? user->gid : getegid();
  // Someone else, whose files the copies may read but must leave alone.
  const std::optional<uid_t> stranger =
      user ? std::optional<uid_t>(0) : (geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt);
  const std::vector<QString> names = LockFileNames(user);
  ASSERT_GE(names.size(), 2U);
  const QByteArray notes("the user's notes\n");

  struct Case {
    const char* what;
    std::function<void(const QByteArray& path, const QByteArray& folder)> make;
    int place;  // where the lock file is to be
    std::function<std::string(const QByteArray& path)> left;  // what was there, unchanged; empty when so
    bool needsStranger = false;
  };
  const auto kind = [](const QByteArray& path, bool (*is)(mode_t)) {
    struct stat entry {};
    return ::lstat(path.constData(), &entry) == 0 && is(entry.st_mode) ? std::string() : "it was changed";
  };
  const auto fileHolds = [](const QByteArray& path, const QByteArray& bytes) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes ? std::string() : "the file was written";
  };
  const std::vector<Case> cases = {
      {"nothing", [](const QByteArray&, const QByteArray&) {}, 0, {}},
      {"a lock file left by a copy that ended",
       [&](const QByteArray& path, const QByteArray&) {
         WriteFile(QFile::decodeName(path), "999999\n");
         ASSERT_EQ(chown(path.constData(), owner, group), 0);
       },
       0, {}},
      {"a FIFO of the user's",
       [&](const QByteArray& path, const QByteArray&) {
         ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
         ASSERT_EQ(chown(path.constData(), owner, group), 0);
       },
       1, [&](const QByteArray& path) { return kind(path, [](mode_t mode) { return S_ISFIFO(mode); }); }},
      {"a socket of the user's",
       [&](const QByteArray& path, const QByteArray&) {
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(socket, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(path.size(), static_cast<qsizetype>(sizeof address.sun_path));
         std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
         ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(socket);
         ASSERT_EQ(chown(path.constData(), owner, group), 0);
       },
       1, [&](const QByteArray& path) { return kind(path, [](mode_t mode) { return S_ISSOCK(mode); }); }},
      {"a file of another user",
       [&](const QByteArray& path, const QByteArray&) {
         WriteFile(QFile::decodeName(path), "1\n");
         ASSERT_EQ(chmod(path.constData(), 0644), 0);
         ASSERT_EQ(chown(path.constData(), *stranger, *stranger), 0);
       },
       1, [&](const QByteArray& path) { return fileHolds(path, "1\n"); }, true},
      {"a hard link to a file of the user's",
       [&](const QByteArray& path, const QByteArray& folder) {
         const QByteArray other = folder + "/notes.txt";
         WriteFile(QFile::decodeName(other), notes);
         ASSERT_EQ(chown(other.constData(), owner, group), 0);
         ASSERT_EQ(link(other.constData(), path.constData()), 0);
       },
       1, [&](const QByteArray& path) { return fileHolds(path, notes); }},
  };
  for (const Case& c : cases) {
    if (c.needsStranger && !stranger) continue;
    SCOPED_TRACE(c.what);
    int failedRounds = 0;
    int roundsNotOneTaken = 0;
    std::string firstFailure;
    for (int round = 0; round < rounds; ++round) {
      std::unique_ptr<QTemporaryDir> runtime;
      std::unique_ptr<SharedTemporaryFolder> shared;
      QByteArray folder;
      // In a folder open to others, a file of someone else's that happens to
      // be named as the program's last lock file: theirs, left as it is.
      const QByteArray lookAlike = QFile::encodeName(names.back());
      const QByteArray lookAlikeBytes("someone else's\n");
      const auto make = [&](const QByteArray& in) {
        c.make(in + '/' + QFile::encodeName(names[0]), in);
        if (!user) return;
        WriteFile(QFile::decodeName(in + '/' + lookAlike), lookAlikeBytes);
        ASSERT_EQ(chown((in + '/' + lookAlike).constData(), 0, 0), 0);
      };
      if (user) {
        shared = std::make_unique<SharedTemporaryFolder>(*user, 0333, make);
        folder = shared->path;
      } else {
        runtime = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(runtime->isValid());
        folder = QFile::encodeName(runtime->path());
        make(folder);
      }
      if (::testing::Test::HasFatalFailure()) return;
      std::optional<FolderLockHolder> holder;
      if (where == LockFolder::RuntimeHeld) {
        holder.emplace(folder);
        ASSERT_TRUE(holder->Holds());
      }
      std::optional<FolderFiller> filler;
      if (where == LockFolder::UnreadableTemporaryFilled) {
        filler.emplace(*user, folder, QFile::encodeName(names[0]));
        ASSERT_EQ(filler->WhyNotReady(), "") << "the process filling the folder";
      }

      CopiesAnswers answers = TakeTheLockTogether(kCopies, [&] {
        if (user) {
          if (!qra::test::Become(*user)) _exit(120);
          shared->Use();
        } else {
          setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
        }
      });
      if (filler) filler->Stop();
      const std::string& outcomes = answers.answers;
      const pid_t winner = answers.winner;

      std::string fault;
      std::string sorted = outcomes;
      std::sort(sorted.begin(), sorted.end());
      if (sorted != std::string(kCopies - 1, 'H') + 'T') {
        fault = "copies answered " + outcomes;
        ++roundsNotOneTaken;
      }
      const QByteArray lockPath = folder + '/' + QFile::encodeName(names[static_cast<std::size_t>(c.place)]);
      struct stat entry {};
      if (fault.empty() && (::lstat(lockPath.constData(), &entry) != 0 || !S_ISREG(entry.st_mode) ||
                            entry.st_uid != owner || entry.st_nlink != 1)) {
        fault = "no lone regular file of the user's at place " + std::to_string(c.place);
      }
      if (fault.empty() && !fileHolds(lockPath, QByteArray::number(winner) + '\n').empty()) {
        fault = "the lock file does not hold the winner's process id";
      }
      if (fault.empty() && c.left) {
        const std::string left = c.left(folder + '/' + QFile::encodeName(names[0]));
        if (!left.empty()) fault = "under the lock's name: " + left;
      }
      // The program's entries: in the user's runtime folder, every one; in a
      // folder open to others, the user's own under the program's name (what
      // others put there is theirs, whatever its name).
      const auto ownedByTheUser = [&](const QString& name) {
        struct stat entry {};
        return ::lstat((folder + '/' + QFile::encodeName(name)).constData(), &entry) == 0 && entry.st_uid == owner;
      };
      QStringList expected{names[static_cast<std::size_t>(c.place)]};
      // What lay under the lock's name was the user's, or someone else's.
      if (c.place > 0 && !(user && c.needsStranger)) expected << names[0];
      if (!user && QFile::exists(QFile::decodeName(folder) + QStringLiteral("/notes.txt"))) {
        expected << QStringLiteral("notes.txt");
      }
      expected.sort();
      QStringList present;
      for (const QString& name : QDir(QFile::decodeName(folder))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name)) {
        if (!user || (name.startsWith(qra::platform::SettingsApplicationName()) && ownedByTheUser(name))) {
          present << name;
        }
      }
      if (fault.empty() && user &&
          (!fileHolds(folder + '/' + lookAlike, lookAlikeBytes).empty() ||
           ownedByTheUser(QFile::decodeName(lookAlike)))) {
        fault = "someone else's file named as the program's was changed";
      }
      if (fault.empty() && present != expected) fault = "the folder holds " + present.join(' ').toStdString();

      const bool endedWell = answers.EndAll();
      if (fault.empty() && !endedWell) fault = "a copy did not end well";
      if (!fault.empty() && failedRounds++ == 0) firstFailure = "round " + std::to_string(round) + ": " + fault;
    }
    EXPECT_EQ(roundsNotOneTaken, 0) << "rounds in which not exactly one copy took the lock, of " << rounds;
    EXPECT_EQ(failedRounds, 0) << firstFailure;
  }
}

TEST(SingleInstance, OfCopiesStartedTogetherExactlyOneTakesTheLock) {
  ExpectExactlyOneCopyTakesTheLock(LockFolder::Runtime, Rounds(50));
}

// No lock of the folder is waited for: copies started while another process
// holds it (for longer than any of them would wait) still give exactly one
// running copy.
TEST(SingleInstance, OfCopiesStartedTogetherWhileTheFolderIsLockedExactlyOneTakesTheLock) {
  ExpectExactlyOneCopyTakesTheLock(LockFolder::RuntimeHeld, Rounds(30));
}

// A user without a runtime folder gets the temporary folder; one that the
// user may write into and search but not read (mode 0333) cannot be locked
// or listed, and still exactly one copy takes the lock.
TEST(SingleInstance, OfCopiesStartedTogetherInAnUnreadableTemporaryFolderExactlyOneTakesTheLock) {
  ExpectExactlyOneCopyTakesTheLock(LockFolder::UnreadableTemporary, Rounds(30));
}

// The same while another process of the user fills that folder with
// entries of its own and keeps changing them: they neither change the
// outcome nor are taken for the program's.
TEST(SingleInstance, OfCopiesStartedTogetherInAnUnreadableTemporaryFolderBeingFilledExactlyOneTakesTheLock) {
  ExpectExactlyOneCopyTakesTheLock(LockFolder::UnreadableTemporaryFilled, Rounds(10));
}

// A wreck that comes and goes at the lock's name just while copies start
// (a FIFO made and removed over and over by another process, which stops
// once a lock file is there): the copies may see different first places,
// and still no two of them run.
TEST(SingleInstance, AWreckComingAndGoingWhileCopiesStartNeverLetsTwoRun) {
  constexpr int kCopies = 8;
  constexpr int kRounds = Rounds(200);
  EndOtherThreads();
  const QByteArray name = QFile::encodeName(QFileInfo(qra::platform::SingleInstanceLockPath()).fileName());
  int roundsSeveralTaken = 0;
  std::string firstFailure;
  for (int round = 0; round < kRounds; ++round) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray folder = QFile::encodeName(runtime.path());
    const QByteArray wreck = folder + '/' + name;
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    ASSERT_EQ(fcntl(stop[0], F_SETFL, O_NONBLOCK), 0);
    const pid_t parent = getpid();
    const pid_t toggler = fork();
    if (toggler == 0) {
      ::close(stop[1]);
      EndWithTheTest(parent);
      char byte;
      // Only a FIFO it has just made is removed: never a lock file.
      while (::read(stop[0], &byte, 1) < 0 && errno == EAGAIN) {
        if (mkfifo(wreck.constData(), 0600) != 0) {
          if (errno == EEXIST) break;
          continue;
        }
        ::unlink(wreck.constData());
      }
      _exit(0);
    }
    ::close(stop[0]);
    CopiesAnswers answers = TakeTheLockTogether(kCopies, [&] {
      ::close(stop[1]);
      setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
    });
    ::close(stop[1]);
    int status = 0;
    while (waitpid(toggler, &status, 0) < 0 && errno == EINTR) {
    }
    const bool endedWell = answers.EndAll();
    const auto taken = std::count(answers.answers.begin(), answers.answers.end(), 'T');
    std::string fault;
    if (taken > 1 || answers.answers.find_first_not_of("TH") != std::string::npos) {
      fault = "copies answered " + answers.answers;
      ++roundsSeveralTaken;
    }
    if (fault.empty() && !endedWell) fault = "a copy did not end well";
    if (!fault.empty() && firstFailure.empty()) firstFailure = "round " + std::to_string(round) + ": " + fault;
  }
  EXPECT_EQ(roundsSeveralTaken, 0) << "rounds in which several copies took the lock, of " << kRounds;
  EXPECT_TRUE(firstFailure.empty()) << firstFailure;
}

// The program as built, four copies started together, again and again: one
// shows its main window and the others only say that the application is
// already running (and wait for their OK), whether the lock's name is free
// or holds a FIFO while another process holds the folder's lock. The windows
// are told by a style plugin loaded into the program.
TEST(SingleInstance, OfProgramsStartedTogetherOneShowsTheMainWindowAndTheOthersSayItIsAlreadyRunning) {
  constexpr int kPrograms = 4;
  const QString mainWindow = QStringLiteral("shown: MDI | Quarvel Revoz Astrology v1.95");
  const QString refused = QStringLiteral("shown:  | Quarvel Revoz Astrology | Application is already running");
  const std::vector<QString> names = LockFileNames(std::nullopt, QStringLiteral(QRA_PROGRAM_PATH));
  ASSERT_FALSE(names.empty());
  struct Case {
    const char* what;
    bool fifoAndHeldFolder;
    int starts;
  };
  const std::vector<Case> cases = {{"nothing under the lock's name", false, 5},
                                   {"a FIFO under it, the folder's lock held", true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int start = 0; start < c.starts; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      QTemporaryDir runtime;
      QTemporaryDir settings;
      ASSERT_TRUE(runtime.isValid() && settings.isValid());
      std::optional<FolderLockHolder> holder;
      if (c.fifoAndHeldFolder) {
        ASSERT_EQ(mkfifo(QFile::encodeName(runtime.filePath(names[0])).constData(), 0600), 0);
        holder.emplace(QFile::encodeName(runtime.path()));
        ASSERT_TRUE(holder->Holds());
      }
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
      environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QRA_TEST_PLUGIN_PATH));
      environment.insert(QStringLiteral("QT_STYLE_OVERRIDE"), QStringLiteral("qra-window-reporter"));
      QProcess programs[kPrograms];
      for (QProcess& program : programs) {
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
      }
      for (QProcess& program : programs) program.start(QStringLiteral(QRA_PROGRAM_PATH), QStringList());
      // Each copy's first window: the main window or the message box.
      QString errors[kPrograms];
      for (int i = 0; i < kPrograms; ++i) {
        ASSERT_TRUE(programs[i].waitForStarted(10000));
        while (!errors[i].contains(QStringLiteral("shown: ")) && programs[i].waitForReadyRead(30000)) {
          errors[i] += QString::fromLocal8Bit(programs[i].readAllStandardError());
        }
      }
      QStringList shown;
      for (const QString& text : errors) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
          if (line.startsWith(QStringLiteral("shown: "))) shown << line;
        }
      }
      shown.sort();
      QStringList expected{mainWindow};
      while (expected.size() < kPrograms) expected << refused;
      expected.sort();
      EXPECT_EQ(shown, expected) << QStringList(std::begin(errors), std::end(errors)).join(QLatin1Char('\n')).toStdString();
      if (c.fifoAndHeldFolder) {
        struct stat entry {};
        EXPECT_TRUE(::lstat(QFile::encodeName(runtime.filePath(names[0])).constData(), &entry) == 0 &&
                    S_ISFIFO(entry.st_mode));
        EXPECT_TRUE(QFileInfo(runtime.filePath(names[1])).isFile());
      }
      for (QProcess& program : programs) {
        program.kill();
        program.waitForFinished(20000);
      }
    }
  }
}
}  // namespace
