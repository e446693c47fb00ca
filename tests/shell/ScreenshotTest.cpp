#include <QApplication>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "TestHooks.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"
#include "shell/frmAbout.h"
#include "shell/frmNagScreen2.h"
#include "shell/ui/Icons.h"

namespace {

using qra::platform::Forms;

// Draws the main window, the About window and the exit screen. With
// QRA_SCREENSHOTS naming a folder the pictures are saved there to look at.
TEST(Screens, MainWindowAboutAndExitScreenDraw) {
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1024, 768, 96.0, 96.0});
  QApplication::setWindowIcon(qra::shell::ProgramIcon());
  auto& mdi = Forms::Get<qra::shell::MDI>();
  mdi.setWindowState(Qt::WindowNoState);
  mdi.resize(1024, 740);
  mdi.Show();
  auto& about = Forms::Get<qra::shell::frmAbout>();
  about.ShowModal();
  auto& exitScreen = Forms::Get<qra::shell::frmNagScreen2>();
  exitScreen.Show();

  const QString folder = qEnvironmentVariable("QRA_SCREENSHOTS");
  const std::pair<QWidget*, const char*> shots[] = {{&mdi, "MDI"}, {&about, "frmAbout"}, {&exitScreen, "frmNagScreen2"}};
  for (const auto& [widget, name] : shots) {
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_GT(image.width(), 100) << name;
    if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
  }
  // A launched calculator window over the hidden launcher page.
  mdi.cmdCallMainForm[0]->click();
  QCoreApplication::processEvents();
  if (!folder.isEmpty()) mdi.grab().save(QDir(folder).filePath(QStringLiteral("MDI-launched.png")));
  qra::test::UnloadAllForms();
  qra::test::ResetQuitRequests();
  qra::platform::SetScreenOverride(std::nullopt);
}

}  // namespace
