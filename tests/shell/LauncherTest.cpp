#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "TabSteps.h"
#include "TestHooks.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/Launcher.h"
#include "shell/MDI.h"
#include "shell/frmAbout.h"
#include "shell/frmNagScreen2.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;
using qra::shell::MDI;

std::vector<std::string>& Unloads() {
  static std::vector<std::string> unloads;
  return unloads;
}

// Stand-ins for calculator windows that are not input windows: a result
// window (shows the launcher page when it unloads) and a chart window (does not).
class frmResultLagna : public Form {
 protected:
  // Records first and then shows the page through the platform call rather than the fixture's
  // pointer, so it works whichever main window is loaded.
  void Form_Unload(bool&) override {
    Unloads().push_back("frmResultLagna");
    qra::platform::SetPicMainVisible(true);
  }
};
QRA_REGISTER_FORM(frmResultLagna)

class frmDisplayJanam : public Form {
 protected:
  void Form_Unload(bool&) override { Unloads().push_back("frmDisplayJanam"); }
};
QRA_REGISTER_FORM(frmDisplayJanam)

class LauncherTest : public ::testing::Test {
 protected:
  // Forms are unloaded before the screen override and the main window is fetched after it, so the
  // main window lays itself out on the fixed screen.
  void SetUp() override {
    qra::test::UnloadAllForms();
    qra::test::ResetQuitRequests();
    Unloads().clear();
    // At 96 dpi one pixel is 1440/96 = 15 twips, which the expected values below rely on; for
    // example 1024 pixels is 15360 twips.
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1024, 768, 96.0, 96.0});
    mdi = &Forms::Get<MDI>();
    mdi->Show();
  }
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::test::ResetQuitRequests();
    // Clearing the override keeps the fixed metrics from leaking into other test suites.
    qra::platform::SetScreenOverride(std::nullopt);
  }

  // The calculator windows (of the fourteen) that are loaded.
  static std::vector<std::string> LoadedCalculatorWindows() {
    // Names come in the order of kCalculatorWindows rather than load order, which is why tests
    // compare against single names or empty lists.
    std::vector<std::string> names;
    for (std::string_view name : qra::shell::kCalculatorWindows) {
      if (Forms::IsLoaded(name)) names.emplace_back(name);
    }
    return names;
  }

  // Sends a button-less move at (2,2) straight to the widget, so hover handling runs synchronously
  // without a real cursor.
  static void Move(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  }

  MDI* mdi = nullptr;
};

TEST_F(LauncherTest, EachEntryOpensItsInputWindowPlacedAndHidesTheLauncherPage) {
  for (int k = 0; k < 6; ++k) {
    for (const bool byCaption : {false, true}) {
      const auto& entry = qra::shell::kLaunchEntries[static_cast<std::size_t>(k)];
      // The previous launch hid the page, so it is shown again to test that this launch hides it.
      mdi->SetPicMainVisible(true);
      if (byCaption) {
        mdi->lblCaptions[static_cast<std::size_t>(k + 3)]->clicked();
      } else {
        mdi->cmdCallMainForm[static_cast<std::size_t>(k)]->click();
      }
      SCOPED_TRACE(std::string(entry.windowName) + (byCaption ? " by caption" : " by button"));
      Form* window = Forms::Find(entry.windowName);
      ASSERT_NE(window, nullptr);
      // Only this entry's window may be loaded, so the window from the previous round must have
      // been closed by this launch.
      EXPECT_EQ(LoadedCalculatorWindows(), std::vector<std::string>{std::string(entry.windowName)});
      EXPECT_EQ(window->Caption().toStdString(), std::string(entry.windowCaption));
      EXPECT_TRUE(window->Visible());
      EXPECT_EQ(window->SubWindow()->mdiArea(), mdi->mdiArea);
      EXPECT_FALSE(mdi->PicMainVisible());
      EXPECT_TRUE(mdi->Picture1->isVisible());  // the buttons stay
      // Centred in the area for child windows, which spans the main window.
      EXPECT_EQ(mdi->mdiArea->width(), mdi->width());
      // Left is in twips: (15360 - Width) / 2 for a 1024-pixel area. The tolerance of 15 twips is
      // one pixel.
      EXPECT_NEAR(window->Left(), (qra::platform::PixelsToTwipsX(mdi->mdiArea->width()) - window->Width()) / 2, 15.0);
      EXPECT_EQ(window->Top(), 0.0);
    }
  }
  EXPECT_EQ(mdi->cmdCallMainForm[2]->text(), QStringLiteral("Muhurtha"));
  EXPECT_EQ(mdi->lblCaptions[5]->text(), QStringLiteral("Quarvel Muhurtha"));
}

// A second click on button 4 replaces its window rather than reusing it. The old pointer goes
// null, yet a window of that name stays loaded.
TEST_F(LauncherTest, RelaunchGivesAFreshWindow) {
  mdi->cmdCallMainForm[4]->click();
  QPointer<Form> first(Forms::Find("frmMainLagna"));
  ASSERT_FALSE(first.isNull());
  mdi->cmdCallMainForm[4]->click();
  // The old window is only gone once pending deletes have run, so the null check must follow this
  // flush.
  qra::test::FlushDeletes();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(Forms::IsLoaded("frmMainLagna"));
  EXPECT_FALSE(mdi->PicMainVisible());
}

TEST_F(LauncherTest, LaunchClosesEveryOtherCalculatorWindowInOrder) {
  mdi->cmdCallMainForm[1]->click();               // frmDivisionalMain
  Forms::Find("frmDivisionalMain")->SetVisible(false);  // hidden, still loaded
  Forms::Get<frmResultLagna>();
  Forms::Get<frmDisplayJanam>();
  // frmResultLagna's unload shows the page during the launch, so the final check proves the launch
  // hides it after closing the others.
  mdi->SetPicMainVisible(false);

  mdi->lblCaptions[6]->clicked();  // Quarvel Rashi
  EXPECT_EQ(Unloads(), (std::vector<std::string>{"frmResultLagna", "frmDisplayJanam"}));
  EXPECT_EQ(LoadedCalculatorWindows(), std::vector<std::string>{"frmMainRashi"});
  EXPECT_FALSE(mdi->PicMainVisible());
}

// Captions 0, 1, 2 and 9 are not links. Clicking one closes all calculator windows and opens none,
// and each round starts with button 0's window plus frmDisplayJanam.
TEST_F(LauncherTest, CaptionsWithoutALinkOnlyClear) {
  for (int caption : {0, 1, 2, 9}) {
    mdi->cmdCallMainForm[0]->click();
    Forms::Get<frmDisplayJanam>();
    mdi->lblCaptions[static_cast<std::size_t>(caption)]->clicked();
    EXPECT_TRUE(LoadedCalculatorWindows().empty()) << caption;
    EXPECT_TRUE(mdi->PicMainVisible()) << caption;  // shown again by the input window's unload
  }
}

// The keyboard reaches every link of the main window where it stands: the
// forum line, the launcher buttons, the six program captions (not the
// captions that are no links), the advert and Exit; Enter on a program
// caption opens its window, and when the window goes the launcher page comes
// back with the focus on its first program caption.
TEST_F(LauncherTest, TabReachesEveryLinkInReadingOrder) {
  // The window must be active for focus changes and Tab presses to be delivered.
  qra::test::ActivateWindowOf(mdi);
  mdi->lblURL->setFocus(Qt::OtherFocusReason);
  std::vector<QWidget*> expected = {mdi->lblURL};
  for (QPushButton* button : mdi->cmdCallMainForm) expected.push_back(button);
  for (int i = 3; i <= 8; ++i) expected.push_back(mdi->lblCaptions[static_cast<std::size_t>(i)]);
  expected.push_back(mdi->lblFullBrand);
  expected.push_back(mdi->cmdExit);
  // The start is the current focus, followed by one Tab per remaining item. Comparing joined names
  // prints the whole order on mismatch, with no focus shown as "(none)".
  std::vector<QWidget*> reached = {QApplication::focusWidget()};
  for (std::size_t i = 1; i < expected.size(); ++i) reached.push_back(qra::test::PressTab());
  const auto names = [](const std::vector<QWidget*>& widgets) {
    std::string text;
    for (QWidget* w : widgets) text += (w ? w->objectName().toStdString() : std::string("(none)")) + " ";
    return text;
  };
  EXPECT_EQ(names(reached), names(expected));
  // Non-link captions stay out of the tab chain through NoFocus.
  for (int i : {0, 1, 2, 9}) {
    EXPECT_EQ(mdi->lblCaptions[static_cast<std::size_t>(i)]->focusPolicy(), Qt::NoFocus) << i;
  }
  // A focused caption and the focused advert on the dark bar, to look at.
  const QString folder = qEnvironmentVariable("QRA_SCREENSHOTS");
  // Screenshots are saved only when the variable names a folder; they assert nothing.
  if (!folder.isEmpty()) {
    for (QWidget* link : std::initializer_list<QWidget*>{mdi->lblCaptions[5], mdi->lblFullBrand}) {
      link->setFocus(Qt::TabFocusReason);
      mdi->grab().save(QDir(folder).filePath(QStringLiteral("MDI_focus_%1.png").arg(link->objectName())));
    }
  }

  // Both keys must activate caption 5. Each round unloads the window, so the next one starts from
  // the launcher page.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Space");
    QWidget* muhurtha = mdi->lblCaptions[5];
    muhurtha->setFocus(Qt::TabFocusReason);
    QTest::keyClick(muhurtha, key);
    EXPECT_EQ(LoadedCalculatorWindows(), std::vector<std::string>{"frmMuhurthaMain"});
    EXPECT_FALSE(mdi->PicMainVisible());
    mdi->lblURL->setFocus(Qt::OtherFocusReason);  // the focus away from the launcher page
    Forms::Unload("frmMuhurthaMain");
    EXPECT_TRUE(mdi->PicMainVisible());
    EXPECT_EQ(QApplication::focusWidget(), mdi->lblCaptions[3]);
  }
}

// Underlines build up as the pointer crosses captions 3 then 4, without clearing 3, and a move
// onto picMain clears them all.
TEST_F(LauncherTest, HoverUnderlinesLinksUntilThePageIsCrossed) {
  auto underlined = [this] {
    std::vector<int> on;
    for (int i = 0; i < 10; ++i) {
      if (mdi->lblCaptions[static_cast<std::size_t>(i)]->Underline()) on.push_back(i);
    }
    return on;
  };
  Move(mdi->lblCaptions[3]);
  Move(mdi->lblCaptions[4]);
  Move(mdi->lblCaptions[0]);  // not a link: nothing
  EXPECT_EQ(underlined(), (std::vector<int>{3, 4}));
  Move(mdi->picMain);
  EXPECT_TRUE(underlined().empty());
}

TEST_F(LauncherTest, ItemsAreCentredOnTheWindowsOwnWidth) {
  // On a screen 1024 pixels (15360 twips) wide, in a main window of 1024 and
  // of 990 pixels, and again after growing to 1366: the bar items follow the
  // window, and the Exit button's left edge stays 2000 twips from its right.
  for (const int width : {1024, 990, 1366}) {
    // The window is put back in the normal state so that resize sets the exact width, and
    // processing events lets the layout follow.
    mdi->setWindowState(Qt::WindowNoState);
    mdi->resize(width, 700);
    QCoreApplication::processEvents();
    ASSERT_EQ(mdi->width(), width);
    // For 1024 this is 15360 - 2000 = 13360 twips, about 890.7 pixels, rounded as TwipsToPixelsX
    // rounds.
    EXPECT_EQ(mdi->cmdExit->x(), qra::platform::TwipsToPixelsX(width * 15.0 - 2000)) << width;
    EXPECT_LE(mdi->cmdExit->geometry().right(), mdi->Picture2->width()) << width;
    EXPECT_LT(mdi->lblFullBrand->geometry().right(), mdi->cmdExit->x()) << width;
    for (QWidget* item : std::initializer_list<QWidget*>{mdi->lblHeading, mdi->lblURL, mdi->fraContainer,
                                                         mdi->lblCaptions[0], mdi->lblCaptions[1],
                                                         mdi->lblCaptions[9]}) {
      // One pixel of slack covers the half pixel left when width minus item width is odd.
      EXPECT_NEAR(item->x(), (width - item->width()) / 2.0, 1.0) << item->objectName().toStdString() << " " << width;
      EXPECT_GE(item->x(), 0) << item->objectName().toStdString() << " " << width;
    }
  }
  // Each height is its twips divided by 15.
  EXPECT_EQ(mdi->Picture1->height(), 104);  // 1560 twips
  EXPECT_EQ(mdi->picMain->height(), 561);   // 8415 twips
  EXPECT_EQ(mdi->Picture2->height(), 40);   // 600 twips
}

TEST_F(LauncherTest, MenusAndLinksOpenTheirPages) {
  // Each case pairs one action with the single address it must log; the log is cleared before each
  // case so extra opens would show.
  struct Case {
    std::function<void()> action;
    const char* address;
  };
  const Case cases[] = {
      {[this] { mdi->mnuOnline->trigger(); },
       "http://www.quarvel-revoz.example/quarvel-vedic-astrology/quarvel-vedic-astrology-help.html"},
      {[this] { mdi->mnuVisit->trigger(); }, "http://www.quarvel-revoz.example"},
      {[this] { emit mdi->lblURL->clicked(); }, "http://www.quarvel-revoz.example"},
      {[this] { mdi->mnuUpdate->trigger(); },
       "http://www.quarvel-revoz.example/quarvel-vedic-astrology/download-quarvel-vedic-astrology.html"},
      {[this] { mdi->mnuDonate->trigger(); }, "http://help.quarvel-revoz.example/donate.html"},
      {[this] { emit mdi->lblFullBrand->clicked(); }, "http://help.quarvel-revoz.example/fully-branded.html"},
  };
  for (const Case& c : cases) {
    qra::test::UrlLog::Clear();
    c.action();
    EXPECT_EQ(qra::test::UrlLog::Urls(), QStringList{QString::fromLatin1(c.address)});
  }
  // About opens application-modal and visible instead of logging an address.
  mdi->mnuAbout->trigger();
  ASSERT_TRUE(Forms::IsLoaded<qra::shell::frmAbout>());
  EXPECT_TRUE(Forms::Get<qra::shell::frmAbout>().isVisible());
  EXPECT_EQ(Forms::Get<qra::shell::frmAbout>().windowModality(), Qt::ApplicationModal);
}

TEST_F(LauncherTest, EveryWayOutShowsTheExitScreenAndTheProcessGoesOn) {
  // The three ways are the Exit button, the Exit menu and closing the window.
  const std::vector<std::function<void(MDI&)>> ways = {
      [](MDI& m) { m.cmdExit->click(); },
      [](MDI& m) { m.mnuExit->trigger(); },
      [](MDI& m) { m.close(); },
  };
  for (std::size_t way = 0; way < ways.size(); ++way) {
    SCOPED_TRACE(way);
    // The previous way unloaded the main window, so it is fetched and shown again.
    if (way > 0) {
      qra::test::UnloadAllForms();
      qra::test::ResetQuitRequests();
      mdi = &Forms::Get<MDI>();
      mdi->Show();
    }
    mdi->cmdCallMainForm[0]->click();
    Forms::Get<frmDisplayJanam>();
    // Clearing the log after setup keeps only unloads caused by leaving; button 0's window does
    // not log, so only frmDisplayJanam should appear.
    Unloads().clear();
    ways[way](*mdi);
    EXPECT_FALSE(Forms::IsLoaded<MDI>());
    EXPECT_EQ(Unloads(), std::vector<std::string>{"frmDisplayJanam"});
    EXPECT_TRUE(LoadedCalculatorWindows().empty());
    ASSERT_TRUE(Forms::IsLoaded<qra::shell::frmNagScreen2>());
    auto& exitScreen = Forms::Get<qra::shell::frmNagScreen2>();
    EXPECT_TRUE(exitScreen.isVisible());
    EXPECT_TRUE(exitScreen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // No quit is requested: the exit screen stays up on top and the process goes on.
    EXPECT_EQ(qra::test::QuitRequests(), 0);
  }
}

}  // namespace
