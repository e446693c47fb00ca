#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "AsOtherUser.h"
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

// Whatever lies under the lock's name, unless a running copy holds it, is
// taken over: the copy starts and holds the lock, so a second one is refused.
TEST(SingleInstance, ALockFileNoRunningCopyHoldsIsTakenOver) {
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

// Anyone may put a FIFO under the lock's name where the lock file lies in
// the shared temporary folder (no runtime folder of the user's own). Opening
// it must not wait for a writer: the lock is decided within a second. A FIFO
// the user can remove is taken over; one of another user in a folder with
// the sticky bit cannot be, and the program starts without a lock.
TEST(SingleInstance, AFifoUnderTheLocksNameHoldsNoUserUp) {
  const std::optional<qra::test::OtherUser> nobody = qra::test::Nobody();
  if (!nobody) GTEST_SKIP() << "becoming another user needs the superuser and the user nobody";

  QTemporaryDir shared;
  ASSERT_TRUE(shared.isValid());
  const QByteArray folder = QFile::encodeName(shared.path());
  ASSERT_EQ(chmod(folder.constData(), 01777), 0);
  // The runtime folder the user would get there belongs to someone else, so
  // none is used.
  const QByteArray runtime = folder + "/runtime-" + QByteArray::fromStdString(nobody->name);
  ASSERT_EQ(mkdir(runtime.constData(), 0755), 0);
  const QByteArray lock = folder + '/' +
                          QFile::encodeName(qra::platform::SettingsApplicationName() + QLatin1Char('-') +
                                            QString::fromStdString(nobody->name)) +
                          ".lock";

  struct Case {
    const char* what;
    uid_t owner;
    std::string answer;  // the lock's state, and what lies under its name then
  };
  const std::vector<Case> cases = {
      {"a FIFO of another user", 0, "unavailable, fifo"},
      {"a FIFO of the user", nobody->uid, "taken, file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(mkfifo(lock.constData(), 0444), 0);
    ASSERT_EQ(chown(lock.constData(), c.owner, c.owner == 0 ? 0 : nobody->gid), 0);
    const qra::test::ChildAnswer answer = qra::test::RunAs(*nobody, 1, [&] {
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
      return state + (fifo ? ", fifo" : ", file");
    });
    EXPECT_TRUE(answer.finished) << "blocked on the lock, or ended otherwise";
    EXPECT_EQ(answer.text, c.answer);
    ASSERT_EQ(::unlink(lock.constData()), 0);
  }
}

// Where no lock can be made at all, every copy starts. A folder under the
// lock's name stands for every such place: the superuser running the tests
// can write anywhere, and Qt moves away from a runtime folder with the wrong
// permissions by itself.
TEST(SingleInstance, WhereNoLockCanBeMadeTheProgramStarts) {
  const QString name = LockName();
  ASSERT_FALSE(name.isEmpty());
  QTemporaryDir settings;

  QTemporaryDir runtime;
  ASSERT_TRUE(QDir(runtime.path()).mkdir(name));  // a folder under the lock's name
  std::unique_ptr<QProcess> first = Start(runtime, settings);
  EXPECT_TRUE(Runs(*first));
  std::unique_ptr<QProcess> second = Start(runtime, settings);
  EXPECT_TRUE(Runs(*second));
  End(*first);
  End(*second);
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

// Several copies that take the lock at the same moment, forked from this
// process and released together through a pipe: exactly one of them takes
// the lock and the others find it held by another copy, whatever lay under
// the lock's name before. The winner's fresh lock file is then under the
// name, with its process id, and nothing else is left in the folder.
TEST(SingleInstance, OfCopiesStartedTogetherExactlyOneTakesTheLock) {
  constexpr int kCopies = 4;
  constexpr int kRounds = 100;
  const bool superuser = geteuid() == 0;
  const QString name = QFileInfo(qra::platform::SingleInstanceLockPath()).fileName();
  const QByteArray notes("the user's notes\n");

  struct Case {
    const char* what;
    std::function<void(const QByteArray& path, const QString& folder)> make;
    bool needsSuperuser = false;  // to give a file to another user
  };
  const std::vector<Case> cases = {
      {"a FIFO", [](const QByteArray& path, const QString&) { ASSERT_EQ(mkfifo(path.constData(), 0600), 0); }},
      {"a socket",
       [](const QByteArray& path, const QString&) {
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(socket, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(path.size(), static_cast<qsizetype>(sizeof address.sun_path));
         std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
         ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(socket);
       }},
      {"a file of another user",
       [](const QByteArray& path, const QString&) {
         WriteFile(QFile::decodeName(path), "1\n");
         ASSERT_EQ(chown(path.constData(), 65534, 65534), 0);
       },
       true},
      {"a lock file left by a copy that ended",
       [](const QByteArray& path, const QString&) { WriteFile(QFile::decodeName(path), "999999\n"); }},
      {"a hard link to a file of the user's",
       [&notes](const QByteArray& path, const QString& folder) {
         const QString other = folder + QStringLiteral("/notes.txt");
         WriteFile(other, notes);
         ASSERT_EQ(link(QFile::encodeName(other).constData(), path.constData()), 0);
       }},
  };
  for (const Case& c : cases) {
    if (c.needsSuperuser && !superuser) continue;
    SCOPED_TRACE(c.what);
    int failedRounds = 0;
    std::string firstFailure;
    for (int round = 0; round < kRounds; ++round) {
      QTemporaryDir runtime;
      ASSERT_TRUE(runtime.isValid());
      const QByteArray path = QFile::encodeName(runtime.filePath(name));
      c.make(path, runtime.path());
      if (::testing::Test::HasFatalFailure()) break;

      int start[2];
      int answers[2];
      int end[2];
      ASSERT_EQ(pipe(start), 0);
      ASSERT_EQ(pipe(answers), 0);
      ASSERT_EQ(pipe(end), 0);
      std::vector<pid_t> copies;
      for (int i = 0; i < kCopies; ++i) {
        const pid_t copy = fork();
        if (copy == 0) {
          ::close(start[1]);
          ::close(answers[0]);
          ::close(end[1]);
          alarm(20);
          setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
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
        if (copy > 0) copies.push_back(copy);
      }
      ::close(start[0]);
      ::close(answers[1]);
      ::close(end[0]);
      ::close(start[1]);  // all copies go

      std::string outcomes;
      pid_t winner = 0;
      char record[1 + sizeof(pid_t)];
      for (std::size_t got = 0;;) {
        const ssize_t n = ::read(answers[0], record + got, sizeof record - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
        if (got < sizeof record) continue;
        got = 0;
        outcomes += record[0];
        if (record[0] == 'T') std::memcpy(&winner, record + 1, sizeof winner);
        if (outcomes.size() == copies.size()) break;
      }

      std::string fault;
      std::string sorted = outcomes;
      std::sort(sorted.begin(), sorted.end());
      if (copies.size() != kCopies || sorted != "HHHT") fault = "copies answered " + outcomes;
      struct stat entry {};
      if (fault.empty() && (::lstat(path.constData(), &entry) != 0 || !S_ISREG(entry.st_mode) ||
                            entry.st_uid != geteuid() || entry.st_nlink != 1)) {
        fault = "under the name no lone regular file of the user's";
      }
      QFile lock(QFile::decodeName(path));
      if (fault.empty() && (!lock.open(QIODevice::ReadOnly) || lock.readAll() != QByteArray::number(winner) + '\n')) {
        fault = "the lock file does not hold the winner's process id";
      }
      QStringList expected{name};
      if (QFile::exists(runtime.filePath(QStringLiteral("notes.txt")))) {
        expected << QStringLiteral("notes.txt");
        QFile other(runtime.filePath(QStringLiteral("notes.txt")));
        if (fault.empty() && (!other.open(QIODevice::ReadOnly) || other.readAll() != notes)) {
          fault = "the linked file was written";
        }
      }
      expected.sort();
      const QStringList present = QDir(runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                 QDir::NoDotAndDotDot, QDir::Name);
      if (fault.empty() && present != expected) fault = "the folder holds " + present.join(' ').toStdString();

      ::close(answers[0]);
      ::close(end[1]);  // the copies end
      for (const pid_t copy : copies) {
        int status = 0;
        while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
        }
        if (fault.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) fault = "a copy did not end well";
      }
      if (!fault.empty() && failedRounds++ == 0) firstFailure = "round " + std::to_string(round) + ": " + fault;
    }
    EXPECT_EQ(failedRounds, 0) << firstFailure;
  }
}

}  // namespace
