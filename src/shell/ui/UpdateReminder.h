#pragma once
// The program's settings and the update reminder. Key names and values are
// stored scrambled (ScrambleText) in section "Settings" of the settings
// store. CheckUpdateReminder runs once at start-up; its clock is the argument.
#include <QDate>
#include <QString>

namespace qra::shell {

// UnscrambleText of the stored value of ScrambleText(key); "" when none.
QString GetScrambledSetting(const QString& key);
// Stores ScrambleText(value) under ScrambleText(key); false on failure.
bool SaveScrambledSetting(const QString& key, const QString& value);

void CheckUpdateReminder(QDate today = QDate::currentDate());

}  // namespace qra::shell
