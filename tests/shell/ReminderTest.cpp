#include <QFile>
#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "TestHooks.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "shell/Scrambler.h"
#include "shell/ui/UpdateReminder.h"

namespace {

using qra::platform::MsgAnswer;
using qra::shell::CheckUpdateReminder;
using qra::shell::GetScrambledSetting;
using qra::shell::SaveScrambledSetting;
using qra::test::MessageLog;

const QString kQuestion =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");
const QString kDownload =
    QStringLiteral("http://www.quarvel-revoz.example/quarvel-vedic-astrology/download-quarvel-vedic-astrology.html");

QString Scrambled(const QString& text) { return QString::fromStdString(qra::shell::ScrambleText(text.toStdString())); }

TEST(UpdateReminder, AsksOnlyBeyondFourteenDaysAndStoresTodayScrambled) {
  const QDate today(2009, 11, 10);
  struct Case {
    QString stored;  // plain; "-" for nothing stored
    bool asks;
    QString after;
  };
  const Case cases[] = {
      {"-", false, "2009-11-10"},          // first run
      {"2009-10-27", false, "2009-10-27"},  // 14 days ago: nothing written
      {"2009-10-26", true, "2009-11-10"},   // 15 days ago
      {"2009-11-24", false, "2009-11-24"},  // 14 days ahead
      {"2009-11-30", true, "2009-11-10"},   // 20 days ahead: the clock was set back
      {"11/10/2009", false, "2009-11-10"},  // unreadable: treated as missing
      {"2009-11-10", false, "2009-11-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    MessageLog::Clear();
    qra::platform::SaveSetting("Settings", Scrambled("Duration"), c.stored == "-" ? QString() : Scrambled(c.stored));
    CheckUpdateReminder(today);
    EXPECT_EQ(MessageLog::Texts(), c.asks ? QStringList{kQuestion} : QStringList());
    if (c.asks) {
      EXPECT_EQ(MessageLog::Boxes()[0].buttons, qra::platform::MsgButtons::YesNo);
      EXPECT_EQ(MessageLog::Boxes()[0].icon, qra::platform::MsgIcon::Information);
    }
    EXPECT_EQ(GetScrambledSetting("Duration"), c.after);
    EXPECT_EQ(qra::platform::GetSetting("Settings", Scrambled("Duration")), Scrambled(c.after));
  }
  EXPECT_TRUE(qra::test::UrlLog::Urls().empty());  // every question answered No
}

TEST(UpdateReminder, YesOpensTheDownloadPageAfterWriting) {
  SaveScrambledSetting("Duration", "2009-01-01");
  QString storedWhenOpened;
  QStringList opened;
  const auto previous = qra::platform::SetUrlOpenerHook([&](const QString& address) {
    storedWhenOpened = GetScrambledSetting("Duration");
    opened << address;
  });
  MessageLog::QueueAnswer(MsgAnswer::Yes);
  CheckUpdateReminder(QDate(2009, 11, 10));
  qra::platform::SetUrlOpenerHook(previous);
  EXPECT_EQ(opened, QStringList{kDownload});
  EXPECT_EQ(storedWhenOpened, QStringLiteral("2009-11-10"));
}

TEST(UpdateReminder, EndsAtAFailedWriteSoYesOpensNothing) {
  SaveScrambledSetting("Duration", "2009-01-01");
  QFile store(qra::platform::SettingsFilePath());
  ASSERT_TRUE(store.open(QIODevice::ReadOnly));
  const QByteArray before = store.readAll();
  store.close();
  ASSERT_FALSE(before.isEmpty());

  MessageLog::QueueAnswer(MsgAnswer::Yes);
  {
    const qra::test::FileSizeLimit limit(8);  // the store is read, but cannot be written
    ASSERT_TRUE(limit.Active());
    CheckUpdateReminder(QDate(2009, 11, 10));
  }
  EXPECT_EQ(MessageLog::Texts(), QStringList{kQuestion});
  EXPECT_TRUE(qra::test::UrlLog::Urls().empty());
  ASSERT_TRUE(store.open(QIODevice::ReadOnly));
  EXPECT_EQ(store.readAll(), before);
}

}  // namespace
