#pragma once
// The start-up routine: when another copy of the program runs (it holds the
// single-instance lock) it says "Application is already running" and ends;
// otherwise it runs the update reminder and shows the main window. Returns
// false when the process is to end at once.
#include <QDate>

namespace qra::shell {

// What the program sets on its application before any window: its style,
// whose check boxes and option buttons stand out on any desktop
// (platform/IndicatorStyle.h); it ends through the exit screen, not when a
// window closes; its icon; and the application-wide keys of every window
// (Enter presses the focused button, Alt and a menu's letter open the menu
// of the window in use). main() calls
// it, and the window tests' main() calls the same, so they run as the
// program does.
void SetUpApplication();

bool StartUp(QDate today = QDate::currentDate());

}  // namespace qra::shell
