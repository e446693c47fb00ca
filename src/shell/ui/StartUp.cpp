#include "shell/ui/StartUp.h"

#include <QApplication>

#include "platform/IndicatorStyle.h"
#include "platform/MsgBox.h"
#include "platform/SingleInstance.h"
#include "shell/MDI.h"
#include "shell/ui/EnterKey.h"
#include "shell/ui/Icons.h"
#include "shell/ui/MenuKeys.h"
#include "shell/ui/Quit.h"
#include "shell/ui/UpdateReminder.h"

namespace qra::shell {

void SetUpApplication() {
  platform::UseIndicatorStyle();
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ProgramIcon());
  InstallEnterKeyForButtons();
  InstallMenuKeys();
}

bool StartUp(QDate today) {
  // Only a running copy keeps this one from starting; where no lock can be
  // made at all, the program starts without one.
  if (platform::TakeSingleInstanceLock() == platform::InstanceLock::HeldByAnotherCopy) {
    platform::MsgBox(QStringLiteral("Application is already running"), platform::MsgIcon::Information);
    QuitApplication();
    return false;
  }
  InstallMainWindow();
  try {
    CheckUpdateReminder(today);
  } catch (...) {
    // A failing reminder ends only the reminder; the main window still shows.
  }
  platform::Forms::Get<MDI>().Show();
  return true;
}

}  // namespace qra::shell
