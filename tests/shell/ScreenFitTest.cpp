// Every calculator window lies wholly inside the main window's area for
// child windows on a 1366x768 and a 1024x768 screen, with the main window
// maximised or restored to a smaller size: its frame never leaves the area,
// and a window larger than the area keeps its size inside scroll bars that
// reach all of it. With QRA_SCREENSHOT_DIR (or QRA_SCREENSHOTS) naming a
// folder, the main window is saved there with each window in it.
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <string>

#include "TestHooks.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/Launcher.h"
#include "shell/MDI.h"
#include "signstar/SignStarInput.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;
using qra::shell::MDI;

QString ShotFolder() {
  QString folder = qEnvironmentVariable("QRA_SCREENSHOT_DIR");
  if (folder.isEmpty()) folder = qEnvironmentVariable("QRA_SCREENSHOTS");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

void ExpectInsideTheArea(MDI& mdi, Form& form, const std::string& what) {
  SCOPED_TRACE(what);
  QMdiSubWindow* frame = form.SubWindow();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  const QRect area = mdi.mdiArea->viewport()->rect();
  EXPECT_TRUE(area.contains(frame->geometry())) << "frame " << frame->x() << "," << frame->y() << " "
                                                << frame->width() << "x" << frame->height() << " area "
                                                << area.width() << "x" << area.height();
  // The form keeps its own size, and the scroll bars reach all of it.
  auto* scroller = qobject_cast<QScrollArea*>(frame->widget());
  ASSERT_NE(scroller, nullptr);
  const QSize natural = form.sizeHint();
  EXPECT_GE(form.width(), natural.width());
  EXPECT_GE(form.height(), natural.height());
  EXPECT_GE(scroller->viewport()->width() + scroller->horizontalScrollBar()->maximum(), form.width());
  EXPECT_GE(scroller->viewport()->height() + scroller->verticalScrollBar()->maximum(), form.height());
}

TEST(ScreenFit, EveryWindowLiesInsideTheMainWindowsArea) {
  // The Lagna, Rashi and Nakshatra records, as after a calculation.
  using qra::signstar::SignStarKind;
  qra::signstar::BirthInputValues birth{8, 15, 1975, 10, 30, 5, 30, 77, 13, 28, 39, true, false, false};
  for (SignStarKind kind : {SignStarKind::Lagna, SignStarKind::Rashi, SignStarKind::Nakshatra}) {
    qra::signstar::RunSignStarCalculation(kind, birth);
  }
  const QString folder = ShotFolder();
  const struct {
    int width, height;
  } screens[] = {{1366, 768}, {1024, 768}};
  for (const auto& screen : screens) {
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{screen.width, screen.height, 96.0, 96.0});
    // Maximised under a title bar and above a task bar, and restored smaller.
    const struct {
      const char* name;
      QSize size;
    } mains[] = {{"maximised", QSize(screen.width, screen.height - 70)},
                 {"restored", QSize(screen.width * 3 / 4, screen.height - 250)}};
    for (const auto& main : mains) {
      qra::test::UnloadAllForms();
      MDI& mdi = Forms::Get<MDI>();
      mdi.setWindowState(Qt::WindowNoState);
      mdi.resize(main.size);
      mdi.Show();
      QCoreApplication::processEvents();
      const std::string setting =
          std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " + main.name;
      EXPECT_LE(mdi.width(), screen.width) << setting;
      // The launcher's buttons and Exit lie inside the main window.
      EXPECT_GE(mdi.fraContainer->x(), 0) << setting;
      EXPECT_LE(mdi.fraContainer->geometry().right(), mdi.width()) << setting;
      EXPECT_LE(mdi.cmdExit->geometry().right(), mdi.width()) << setting;

      for (std::string_view name : qra::shell::kCalculatorWindows) {
        const std::string what = setting + " " + std::string(name);
        // Input windows as the launcher opens them, the others as the
        // window before them hands over.
        int launch = -1;
        for (std::size_t k = 0; k < qra::shell::kLaunchEntries.size(); ++k) {
          if (qra::shell::kLaunchEntries[k].windowName == name) launch = static_cast<int>(k);
        }
        if (launch >= 0) {
          mdi.Launch(launch);
        } else {
          Form* form = Forms::Load(name);
          ASSERT_NE(form, nullptr) << what;
          form->Show();
          mdi.SetPicMainVisible(false);
        }
        QCoreApplication::processEvents();
        Form* form = Forms::Find(name);
        ASSERT_NE(form, nullptr) << what;
        ExpectInsideTheArea(mdi, *form, what);
        if (!folder.isEmpty()) {
          mdi.grab().save(QDir(folder).filePath(QStringLiteral("fit-%1x%2-%3-%4.png")
                                                    .arg(screen.width)
                                                    .arg(screen.height)
                                                    .arg(QString::fromLatin1(main.name))
                                                    .arg(QString::fromUtf8(name.data(), static_cast<int>(name.size())))));
        }
        Forms::Unload(*form);
        qra::test::FlushDeletes();
      }
    }
  }
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(std::nullopt);
}

// The windows of their own (About, exit screen) are smaller than the screen,
// title bar included, and placed on it.
TEST(ScreenFit, TopLevelWindowsFitTheScreen) {
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1024, 768, 96.0, 96.0});
  for (const char* name : {"frmAbout", "frmNagScreen2"}) {
    Form* form = Forms::Load(name);
    ASSERT_NE(form, nullptr) << name;
    form->Show();
    constexpr int kTitleBar = 32;
    EXPECT_GE(form->Frame()->x(), 0) << name;
    EXPECT_GE(form->Frame()->y(), 0) << name;
    EXPECT_LE(form->Frame()->geometry().right(), 1024) << name;
    EXPECT_LE(form->Frame()->geometry().bottom() + kTitleBar, 768) << name;
  }
  qra::test::UnloadAllForms();
  qra::test::ResetQuitRequests();
  qra::platform::SetScreenOverride(std::nullopt);
}

// A window stays inside the area when the main window shrinks under it and
// gets its whole size back when the main window grows again.
TEST(ScreenFit, WindowsFollowTheMainWindowsSize) {
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
  qra::test::UnloadAllForms();
  MDI& mdi = Forms::Get<MDI>();
  mdi.setWindowState(Qt::WindowNoState);
  mdi.resize(1366, 698);
  mdi.Show();
  mdi.Launch(5);  // Nakshatra
  QCoreApplication::processEvents();
  Form* form = Forms::Find("frmMainNakshatra");
  ASSERT_NE(form, nullptr);
  const QSize natural = form->SubWindow()->sizeHint();

  mdi.resize(1000, 520);
  QCoreApplication::processEvents();
  ExpectInsideTheArea(mdi, *form, "shrunk");
  EXPECT_LT(form->SubWindow()->height(), natural.height());

  mdi.resize(1366, 900);
  QCoreApplication::processEvents();
  ExpectInsideTheArea(mdi, *form, "grown");
  EXPECT_EQ(form->SubWindow()->size(), natural);
  // Moved by code beyond the area, it stays inside.
  form->Move(40000, 20000);
  ExpectInsideTheArea(mdi, *form, "moved");
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(std::nullopt);
}

}  // namespace
