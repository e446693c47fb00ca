// Quarvel Revoz Astrology: start-up. One copy per user; the update reminder;
// then the main window with its launcher until the exit screen ends the run.
#include <QApplication>

#include "platform/ProcessSetUp.h"
#include "shell/ui/EnterKey.h"
#include "shell/ui/Icons.h"
#include "shell/ui/MenuKeys.h"
#include "shell/ui/StartUp.h"

int main(int argc, char** argv) {
  qra::platform::SetUpProcess();
  QApplication app(argc, argv);
  // The process ends through the exit screen, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(qra::shell::ProgramIcon());
  // In every window Enter presses the focused button, as Space does.
  qra::shell::InstallEnterKeyForButtons();
  // Alt and a letter open the menus of the window the user is in.
  qra::shell::InstallMenuKeys();
  if (!qra::shell::StartUp()) return 0;
  return QApplication::exec();
}
