// The Muhurtha window offscreen.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "DialogHooks.h"
#include "TestHooks.h"
#include "muhurtha/frmMuhurthaMain.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"

namespace {

using qra::platform::Forms;

void Shot(QWidget* widget, const QString& name) {
  QCoreApplication::processEvents();
  const QString folder = qEnvironmentVariable("QRA_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

TEST(MuhurthaWindowScreens, EveryPageAt1366x768) {
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
  auto& mdi = Forms::Get<qra::shell::MDI>();
  mdi.setWindowState(Qt::WindowNoState);
  mdi.resize(1366, 738);
  mdi.Show();
  mdi.cmdCallMainForm[2]->click();
  auto* window = Forms::Find<frmMuhurthaMain>();
  ASSERT_NE(window, nullptr);
  Shot(&mdi, QStringLiteral("muhurtha_activity"));
  window->BringToFront(window->picSearchMode);
  Shot(&mdi, QStringLiteral("muhurtha_chosen"));
  window->BringToFront(window->picBirthDetails);
  Shot(&mdi, QStringLiteral("muhurtha_birth"));
  window->BringToFront(window->picMessage);
  Shot(&mdi, QStringLiteral("muhurtha_wait"));
  window->BringToFront(window->picMuhurthaResult);
  Shot(&mdi, QStringLiteral("muhurtha_result_birth"));
  window->BringToFront(window->picMuhurthaDetails);
  Shot(&mdi, QStringLiteral("muhurtha_result_details"));
  window->BringToFront(window->picResultMuhurtha);
  Shot(&mdi, QStringLiteral("muhurtha_result_analysis"));
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(std::nullopt);
}

}  // namespace
