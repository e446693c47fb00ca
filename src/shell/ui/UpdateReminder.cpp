#include "shell/ui/UpdateReminder.h"

#include "platform/MsgBox.h"
#include "platform/Settings.h"
#include "shell/Scrambler.h"
#include "shell/UpdateReminder.h"
#include "shell/ui/Openers.h"

namespace qra::shell {
namespace {

const QString kSection = QStringLiteral("Settings");
const QString kDurationKey = QStringLiteral("Duration");

QString Scrambled(const QString& text) { return QString::fromStdString(ScrambleText(text.toStdString())); }

}  // namespace

QString GetScrambledSetting(const QString& key) {
  const QString stored = platform::GetSetting(kSection, Scrambled(key));
  return QString::fromStdString(UnscrambleText(stored.toStdString()));
}

bool SaveScrambledSetting(const QString& key, const QString& value) {
  return platform::SaveSetting(kSection, Scrambled(key), Scrambled(value));
}

void CheckUpdateReminder(QDate today) {
  const CivilDate date{today.year(), today.month(), today.day()};
  const QString todayText = QString::fromStdString(FormatReminderDate(date));
  switch (DecideReminder(GetScrambledSetting(kDurationKey).toStdString(), date)) {
    case ReminderStep::Nothing:
      return;
    case ReminderStep::StoreToday:
      SaveScrambledSetting(kDurationKey, todayText);
      return;
    case ReminderStep::AskAndStore:
      break;
  }
  const platform::MsgAnswer answer = platform::MsgBox(
      QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"),
      platform::MsgIcon::Information, platform::MsgButtons::YesNo);
  // The reminder ends at a step that fails: a date that cannot be stored
  // opens no page either.
  if (!SaveScrambledSetting(kDurationKey, todayText)) return;
  if (answer == platform::MsgAnswer::Yes) GoToDownloadPage();
}

}  // namespace qra::shell
