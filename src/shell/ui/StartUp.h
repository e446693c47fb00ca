#pragma once
// The start-up routine: when another copy of the program runs (it holds the
// single-instance lock) it says "Application is already running" and ends;
// otherwise it runs the update reminder and shows the main window. Returns
// false when the process is to end at once.
#include <QDate>

namespace qra::shell {

bool StartUp(QDate today = QDate::currentDate());

}  // namespace qra::shell
