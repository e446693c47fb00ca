// The program finds its windows by name only (the launcher never names a
// window class), so every window library must be linked into it whole. This
// test is linked the same way as the program.
#include <QFile>
#include <QMetaObject>
#include <gtest/gtest.h>

#include "TestHooks.h"
#include "platform/Form.h"
#include "shell/MDI.h"
#include "shell/browser/WebBrowserLibrary.h"
#include "shell/frmBrowser.h"
#include "shell/ui/PlaceSearch.h"

namespace {

TEST(ProgramWindows, EveryWindowIsRegistered) {
  const char* names[] = {"MDI",
                         "frmAbout",
                         "frmNagScreen2",
                         "frmBrowser",
                         "frmMainJanam",
                         "frmDisplayJanam",
                         "frmDivisionalMain",
                         "frmDivisionalDisplay",
                         "frmMainRashi",
                         "frmMainLagna",
                         "frmMainNakshatra",
                         "frmResultLagna",
                         "frmResultRashi",
                         "frmResultNakshatra",
                         "frmSaveLagna",
                         "frmSaveRashi",
                         "frmSaveNakshatra",
                         "frmMuhurthaMain",
                         "frmMuhurthaTimeZone"};
  for (const char* name : names) EXPECT_TRUE(qra::platform::Forms::IsRegistered(name)) << name;
}

TEST(ProgramWindows, LaunchingLoadsTheRealInputWindow) {
  for (const char* name : {"frmMainJanam", "frmDivisionalMain", "frmMuhurthaMain", "frmMainRashi", "frmMainLagna",
                           "frmMainNakshatra"}) {
    qra::platform::Form* form = qra::platform::Forms::Load(name);
    ASSERT_NE(form, nullptr) << name;
    EXPECT_TRUE(QString::fromLatin1(form->metaObject()->className()).endsWith(QLatin1String(name))) << name;
    qra::test::UnloadAllForms();
  }
}

// Whether a library whose file name contains `name` is loaded in this process.
bool Loaded(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The program carries no web engine (nor its OpenGL stack) until the first
// place search opens; then it finds the browser's library in the build tree.
TEST(ProgramWindows, TheWebEngineLoadsWithTheFirstPlaceSearch) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // test machines may allow it none
  qra::platform::Forms::Get<qra::shell::MDI>().Show();
  qra::platform::Forms::Get<qra::shell::MDI>().Launch(0);
  EXPECT_FALSE(Loaded("libQt6WebEngine"));
  EXPECT_FALSE(Loaded("libqra-webbrowser"));
  EXPECT_FALSE(Loaded("libQt6Quick"));

  qra::shell::ShowPlaceSearch();
  auto* browser = qra::platform::Forms::Find<qra::shell::frmBrowser>();
  ASSERT_NE(browser, nullptr);
  EXPECT_NE(browser->Browser(), nullptr) << qra::shell::WebBrowserProblem().toStdString();
  EXPECT_TRUE(Loaded("libqra-webbrowser.so"));
  EXPECT_TRUE(Loaded("libQt6WebEngineCore"));
  qra::test::UnloadAllForms();
}

}  // namespace
