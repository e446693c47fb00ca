#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QProcess* Start(const QTemporaryDir& runtime, const QTemporaryDir& settings) {
  auto* process = new QProcess;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("QRA_PROBE_SETTINGS"), settings.path());
  process->setProcessEnvironment(environment);
  process->start(QStringLiteral(QRA_PROBE_PATH), QStringList());
  return process;
}

QString ReadUntil(QProcess& process, const QString& line, int ms) {
  QString out;
  while (!out.contains(line) && process.waitForReadyRead(ms)) out += QString::fromUtf8(process.readAllStandardOutput());
  return out;
}

TEST(SingleInstance, ASecondCopySaysSoAndEndsWhileTheFirstRunsOn) {
  QTemporaryDir runtime;
  QTemporaryDir settings;
  ASSERT_TRUE(runtime.isValid() && settings.isValid());

  std::unique_ptr<QProcess> first(Start(runtime, settings));
  ASSERT_TRUE(first->waitForStarted(10000));
  EXPECT_TRUE(ReadUntil(*first, QStringLiteral("running"), 20000).contains(QStringLiteral("running")));

  std::unique_ptr<QProcess> second(Start(runtime, settings));
  ASSERT_TRUE(second->waitForFinished(20000));
  const QString secondOut = QString::fromUtf8(second->readAllStandardOutput());
  EXPECT_EQ(secondOut, QStringLiteral("box: Application is already running\nquit\n"));
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(first->state(), QProcess::Running);

  // Once the first copy has ended, a new one starts normally.
  first->closeWriteChannel();
  ASSERT_TRUE(first->waitForFinished(20000));
  std::unique_ptr<QProcess> third(Start(runtime, settings));
  EXPECT_TRUE(ReadUntil(*third, QStringLiteral("running"), 20000).contains(QStringLiteral("running")));
  third->closeWriteChannel();
  EXPECT_TRUE(third->waitForFinished(20000));
}

}  // namespace
