// The program finds its windows by name only (the launcher never names a
// window class), so every window library must be linked into it whole. This
// test is linked the same way as the program.
#include <QMetaObject>
#include <gtest/gtest.h>

#include "TestHooks.h"
#include "platform/Form.h"
#include "shell/MDI.h"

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

}  // namespace
