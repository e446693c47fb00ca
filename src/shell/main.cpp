// Quarvel Revoz Astrology: start-up. One copy per user; the update reminder;
// then the main window with its launcher until the exit screen ends the run.
#include <QApplication>

#include "platform/ProcessSetUp.h"
#include "shell/ui/StartUp.h"

int main(int argc, char** argv) {
  qra::platform::SetUpProcess();
  QApplication app(argc, argv);
  // Quitting through the exit screen, the icon, the keys of every window.
  qra::shell::SetUpApplication();
  if (!qra::shell::StartUp()) return 0;
  return QApplication::exec();
}
