// The program from the keyboard alone, across its windows: the program
// starts on its first program button; a calculator
// window opened from the launcher is ready for typing, on its name box; a
// calculator window that hands on to the next window (an input window to its
// result or chart) leaves the keyboard in the window it opens, not in the
// main window; and Alt with a menu's underlined letter opens the menu of the
// window in use: a calculator window's own File, View and Help while the
// focus is in it, the main window's while it is on the launcher page.
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AsOtherUser.h"
#include "ModalKeys.h"
#include "TabSteps.h"
#include "TestHooks.h"
#include "WindowViews.h"
#include "WindowSystem.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"
#include "platform/UrlOpener.h"
#include "shell/MDI.h"
#include "shell/Sites.h"
#include "shell/frmAbout.h"
#include "shell/ui/StartUp.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;
using qra::shell::MDI;

struct HandOn {
  int launcher;           // the launcher button that opens the input window
  const char* input;      // the input window
  std::vector<std::pair<const char*, const char*>> typed;   // text boxes and what is typed
  std::vector<std::pair<const char*, const char*>> picked;  // lists and the entry picked
  const char* calculate;  // the button that hands on
  const char* next;       // the window it opens
};

// 5 March 1980, 7:05 at New Delhi, as each window asks for it.
const HandOn kHandOns[] = {
    {0, "frmMainJanam",
     {{"txtName", "Ravi"}, {"txtLatDeg", "28"}, {"txtLatMin", "36"}, {"txtLonDeg", "77"}, {"txtLonMin", "12"},
      {"txtCity", "New Delhi"}, {"txtState", "Delhi"}, {"txtCountry", "India"}},
     {{"cboMonth", "March"}, {"cboDate", "5"}, {"cboYear", "1980"}, {"cboHour", "7"}, {"cboMinute", "5"},
      {"cboTimeZone", "Indian Time, IST, -5.3"}},
     "cmdCalculate", "frmDisplayJanam"},
    {1, "frmDivisionalMain",
     {{"txtName", "Ravi"}, {"txtLonD", "77"}, {"txtLonM", "12"}, {"txtLatD", "28"}, {"txtLatM", "6"},
      {"txtMCity", "New Delhi"}, {"txtMState", "Delhi"}, {"txtMCountry", "India"}},
     {{"cboMonth", "March"}, {"cboDate", "5"}, {"cboYear", "1980"}, {"cboHH", "7"}, {"cboMM", "5"},
      {"cmbTimeZone", "Indian Time, IST, -5.3"}},
     "cmdRashi", "frmDivisionalDisplay"},
    {3, "frmMainRashi",
     {{"txtName", "Ravi"}, {"txtZoneHour", "5"}, {"txtZoneMinute", "30"}, {"txtLonD", "77"}, {"txtLonM", "12"},
      {"txtLatD", "28"}, {"txtLatM", "36"}},
     {{"cboMonth", "March"}, {"cboDate", "5"}, {"cboYear", "1980"}, {"cboHH", "7"}, {"cboMM", "5"}},
     "cmdRashi", "frmResultRashi"},
    {4, "frmMainLagna",
     {{"txtName", "Ravi"}, {"txtZoneHour", "5"}, {"txtZoneMinute", "30"}, {"txtLonD", "77"}, {"txtLonM", "12"},
      {"txtLatD", "28"}, {"txtLatM", "36"}},
     {{"cboMonth", "March"}, {"cboDate", "5"}, {"cboYear", "1980"}, {"cboHH", "7"}, {"cboMM", "5"}},
     "cmdCalculate", "frmResultLagna"},
    {5, "frmMainNakshatra",
     {{"txtName", "Ravi"}, {"txtZoneHour", "5"}, {"txtZoneMinute", "30"}, {"txtLonD", "77"}, {"txtLonM", "12"},
      {"txtLatD", "28"}, {"txtLatM", "36"}},
     {{"cboMonth", "March"}, {"cboDate", "5"}, {"cboYear", "1980"}, {"cboHH", "7"}, {"cboMM", "5"}},
     "cmdRashi", "frmResultNakshatra"},
};

template <class T>
T* Child(const QObject* form, const char* name) {
  T* child = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// The menu bar that holds `action`, one of its menus or its plain commands.
QMenuBar* BarOf(QAction* action) {
  for (QObject* o : action->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
  }
  return nullptr;
}
QMenuBar* BarOf(QMenu* menu) { return BarOf(menu->menuAction()); }

// The menu of `bar` whose underlined letter is `letter`.
QAction* MenuOf(QMenuBar* bar, Qt::Key letter) {
  const QKeySequence mnemonic(QKeyCombination(Qt::AltModifier, letter));
  for (QAction* action : bar->actions()) {
    if (action->menu() && QKeySequence::mnemonic(action->text()) == mnemonic) return action;
  }
  return nullptr;
}

// On an X server: back once the program has had every event the server sent
// it so far (see WindowSystem.h). Offscreen there is nothing to wait for.
void CatchUp() {
  EXPECT_TRUE(qra::test::CatchUpWithTheWindowSystem()) << "the X server did not answer";
}

// The pointer moved to `at` in `widget` (on an X server the real pointer),
// once the window's layout has settled and the program has had all the
// server had to tell it; back once the program has had what the move caused.
void PointerTo(QWidget* widget, QPoint at) {
  QCoreApplication::sendPostedEvents();
  CatchUp();
  QCursor::setPos(widget->mapToGlobal(at));
  CatchUp();
}

// A key typed as a user types it, after all that came before: on the open
// menu, else on the focused widget, where Qt hands the keys; back once the
// program has had what it caused.
void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  CatchUp();
  QWidget* popup = QApplication::activePopupWidget();
  QWidget* to = popup ? popup : QApplication::focusWidget();
  EXPECT_NE(to, nullptr) << "nothing has the keyboard";
  if (to) QTest::keyClick(to, key, modifiers);
  CatchUp();
}

// A click of the left button on the window of `widget`, at `at` in `widget`,
// after all that came before; back once the program has had what it caused.
void ClickAt(QWidget* widget, QPoint at) {
  CatchUp();
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
  CatchUp();
}

std::string Name(QWidget* w) { return w ? w->objectName().toStdString() : std::string("(nothing)"); }

// The next keys a user types reach `control`: a text box takes the text, a
// button is pressed by Space.
void ExpectTheNextKeysReach(QWidget* control) {
  CatchUp();
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
    EXPECT_EQ(box->text(), QStringLiteral("Ravi"));
  } else {
    QSignalSpy clicked(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1) << "Space did not press " << Name(control);
  }
}

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
    StartAfresh();
  }
  void TearDown() override {
    CloseEverything();
    qra::platform::SetScreenOverride(std::nullopt);
  }

  // Every window and menu closed, and the main window alone open again and
  // active, for the next case of a test.
  void StartAfresh() {
    CloseEverything();
    mdi = &Forms::Get<MDI>();
    mdi->Show();
    qra::test::ActivateWindowOf(mdi);
  }
  static void CloseEverything() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    qra::test::UnloadAllForms();
    qra::test::FlushDeletes();
  }

  // The window `window` shown (on its page `page`, where given) with the
  // keyboard on its control `control`, as a user leaves it before going to
  // a menu; nullptr where a step failed.
  QWidget* ShownWithTheKeyboardOn(const char* window, const char* page, const char* control, Form** shown) {
    Form* form = *shown = Forms::Load(window);
    if (!form) return nullptr;
    form->Show();
    mdi->SetPicMainVisible(form == mdi);
    if (page) qra::test::ShowMuhurthaPage(*form, page);
    auto* focused = Child<QWidget>(form, control);
    if (!focused) return nullptr;
    focused->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == focused ? focused : nullptr;
  }

  // Alt+letter on the focused control; the menu that opened, closed again.
  static QMenu* OpenedBy(Qt::Key letter) {
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu) menu->close();
    return menu;
  }

  // The birth chart of kHandOns[0]'s typed data, opened from its input
  // window through the launcher; nullptr where a step failed.
  Form* OpenedJanamChart() {
    const HandOn& janam = kHandOns[0];
    mdi->cmdCallMainForm[0]->click();
    Form* input = Forms::Find(janam.input);
    if (!input) return nullptr;
    for (const auto& [box, text] : janam.typed) {
      QTest::keyClicks(Child<QLineEdit>(input, box), QString::fromLatin1(text));
    }
    for (const auto& [list, entry] : janam.picked) {
      auto* box = Child<QComboBox>(input, list);
      box->setCurrentIndex(box->findText(QString::fromLatin1(entry)));
    }
    Child<QPushButton>(input, janam.calculate)->click();
    qra::test::FlushDeletes();
    return Forms::Find(janam.next);
  }

  MDI* mdi = nullptr;
};

TEST_F(Keyboard, TheWindowOpenedTakesTheKeyboard) {
  for (const HandOn& c : kHandOns) {
    SCOPED_TRACE(c.input);
    mdi->cmdCallMainForm[static_cast<std::size_t>(c.launcher)]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Form* input = Forms::Find(c.input);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(Name(QApplication::focusWidget()), "txtName");
    for (const auto& [box, text] : c.typed) QTest::keyClicks(Child<QLineEdit>(input, box), QString::fromLatin1(text));
    for (const auto& [list, entry] : c.picked) {
      auto* box = Child<QComboBox>(input, list);
      ASSERT_GE(box->findText(QString::fromLatin1(entry)), 0) << list;
      box->setCurrentIndex(box->findText(QString::fromLatin1(entry)));
    }
    auto* calculate = Child<QPushButton>(input, c.calculate);
    calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calculate, Qt::Key_Return);
    qra::test::FlushDeletes();
    ASSERT_FALSE(Forms::IsLoaded(c.input) && Forms::Find(c.input)->Visible()) << "the input window is still open";
    Form* next = Forms::Find(c.next);
    ASSERT_NE(next, nullptr);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(next->isAncestorOf(focus)) << "the keyboard is on " << Name(focus);
    EXPECT_FALSE(mdi->PicMainVisible());
    // Tab goes on inside the window.
    if (next->isAncestorOf(focus) && qra::platform::FirstField(next) != nullptr) {
      EXPECT_TRUE(next->isAncestorOf(qra::test::PressTab())) << Name(QApplication::focusWidget());
    }
    StartAfresh();
  }
}


// A chart opened from a file in the chart window (File, Open, a saved chart,
// Enter) leaves the keyboard in the window that shows it: Alt+F then opens
// that window's File menu, not the main window's. The file dialog is a
// window of its own, as the program's is: it takes the activation from the
// main window and, once closed, gives the focus back to where it was; the
// main window is active again only when the system says so, after the chart
// has been opened.
TEST_F(Keyboard, AChartOpenedFromAFileKeepsTheKeyboard) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString saved = folder.filePath(QStringLiteral("ravi.vkd"));
  std::vector<qra::platform::FileDialogKind> dialogs;
  const qra::platform::FileDialogHook testHook = qra::platform::SetFileDialogHook(
      [&](const qra::platform::FileDialogRequest& request) {
        dialogs.push_back(request.kind);
        const qra::platform::FocusReturn back;
        QWidget dialog;
        dialog.setWindowTitle(request.title);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.hide();
        return saved;
      });
  const auto restoreHook = qScopeGuard([&testHook] { qra::platform::SetFileDialogHook(testHook); });

  Form* chart = OpenedJanamChart();
  ASSERT_NE(chart, nullptr);
  Child<QAction>(chart, "mnuSaveAs")->trigger();
  ASSERT_TRUE(QFile::exists(saved));
  ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
  ASSERT_TRUE(chart->isAncestorOf(QApplication::focusWidget())) << Name(QApplication::focusWidget());

  // Opened again from the File menu by its keys.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(file, nullptr);
  QTest::keyClick(file, Qt::Key_O);
  EXPECT_EQ(dialogs, (std::vector{qra::platform::FileDialogKind::Save, qra::platform::FileDialogKind::Open}));
  EXPECT_TRUE(qra::test::MessageLog::Texts().isEmpty()) << qra::test::MessageLog::Texts().join(u'|').toStdString();
  qra::test::FlushDeletes();
  chart = Forms::Find(kHandOns[0].next);
  ASSERT_NE(chart, nullptr);
  EXPECT_FALSE(Forms::IsLoaded(kHandOns[0].input));
  EXPECT_FALSE(mdi->PicMainVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(chart->isAncestorOf(focus)) << "the keyboard is on " << Name(focus);
  QMenu* menu = OpenedBy(Qt::Key_F);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(chart->isAncestorOf(BarOf(menu))) << "the menu of another window opened";
}

TEST_F(Keyboard, AltAndALetterOpenTheMenuOfTheWindowInUse) {
  const struct {
    const char* window;
    Qt::Key letter;
    const char* menu;
  } cases[] = {
      {"frmMainJanam", Qt::Key_F, "&File"},       {"frmMainJanam", Qt::Key_H, "&Help"},
      {"frmDisplayJanam", Qt::Key_F, "&File"},    {"frmDisplayJanam", Qt::Key_V, "&View"},
      {"frmDisplayJanam", Qt::Key_H, "&Help"},    {"frmDivisionalMain", Qt::Key_F, "&File"},
      {"frmMainLagna", Qt::Key_H, "&Help"},       {"frmResultNakshatra", Qt::Key_F, "&File"},
      {"frmMuhurthaMain", Qt::Key_F, "&File"},    {"frmMuhurthaMain", Qt::Key_H, "&Help"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.menu);
    Form* form = Forms::Load(c.window);
    ASSERT_NE(form, nullptr);
    form->Show();
    qra::platform::FocusFirstField(form);
    ASSERT_TRUE(form->isAncestorOf(QApplication::focusWidget()));
    QMenu* menu = OpenedBy(c.letter);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_EQ(menu->title(), QString::fromLatin1(c.menu));
    QMenuBar* bar = BarOf(menu);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(form->isAncestorOf(bar)) << "the menu of another window opened";
    Forms::Unload(*form);
    qra::test::FlushDeletes();
  }
  // On the launcher page: the main window's own menus.
  mdi->SetPicMainVisible(true);
  qra::platform::FocusFirstField(mdi->picMain);
  for (const auto& [letter, title] : {std::pair{Qt::Key_F, "&File"}, std::pair{Qt::Key_H, "&Help"}}) {
    QMenu* menu = OpenedBy(letter);
    ASSERT_NE(menu, nullptr) << title;
    EXPECT_EQ(menu->title(), QString::fromLatin1(title));
    EXPECT_EQ(BarOf(menu), mdi->findChild<QMenuBar*>()) << title;
  }
}

// Escape on a menu opened from a control (by its keys or with the mouse)
// closes the menu and gives the keys back to that control at once, so that
// the very next key reaches it (not the menu bar, which Qt leaves holding the
// keyboard until a second Escape). Escape in a submenu goes back to the menu
// above it first.
TEST_F(Keyboard, EscapeOnAMenuGivesTheKeysBackToTheControl) {
  const struct {
    const char* window;   // "MDI": the launcher
    const char* page;     // the Muhurtha page shown, or nullptr
    const char* control;  // the control that has the keyboard
    Qt::Key letter;       // Alt and this letter open the menu
    Qt::Key submenu;      // then this letter opens one of its submenus, or 0
    bool mouse = false;   // the menu is opened with a click on the bar instead
  } cases[] = {
      {"frmMainJanam", nullptr, "txtName", Qt::Key_F, Qt::Key(0)},
      {"frmMainJanam", nullptr, "txtName", Qt::Key_H, Qt::Key(0)},
      {"frmMainJanam", nullptr, "txtName", Qt::Key_F, Qt::Key(0), true},
      {"frmMainLagna", nullptr, "txtName", Qt::Key_H, Qt::Key(0)},
      {"frmMuhurthaMain", "picBirthDetails", "txtBirthName", Qt::Key_F, Qt::Key(0)},
      {"frmDisplayJanam", nullptr, "cmdNorth", Qt::Key_V, Qt::Key(0)},
      {"frmDisplayJanam", nullptr, "cmdNorth", Qt::Key_F, Qt::Key_S},  // File, Save As Text File
      {"MDI", nullptr, "cmdCallMainForm_0", Qt::Key_H, Qt::Key(0)},
      {"MDI", nullptr, "cmdCallMainForm_0", Qt::Key_F, Qt::Key(0)},
      {"MDI", nullptr, "cmdCallMainForm_0", Qt::Key_H, Qt::Key(0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.control + (c.mouse ? " click on " : " Alt+") +
                 QKeySequence(c.letter).toString().toStdString());
    Form* form = nullptr;
    QWidget* control = ShownWithTheKeyboardOn(c.window, c.page, c.control, &form);
    ASSERT_NE(control, nullptr);

    if (c.mouse) {
      auto* bar = form->findChild<QMenuBar*>();
      ASSERT_NE(bar, nullptr);
      QAction* menu = MenuOf(bar, c.letter);
      ASSERT_NE(menu, nullptr);
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
    } else {
      QTest::keyClick(QApplication::focusWidget(), c.letter, Qt::AltModifier);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    if (c.submenu) {
      QTest::keyClick(menu, c.submenu);
      auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(submenu, nullptr);
      ASSERT_NE(submenu, menu) << "no submenu opened";
      QTest::keyClick(submenu, Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), menu) << "Escape in the submenu closed more than the submenu";
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Name(QApplication::focusWidget()), c.control);

    ExpectTheNextKeysReach(control);
    StartAfresh();
  }
}

// The arrow keys along a menu bar, from an open menu onto the bar's plain
// command "Donate" (Right from Help; Left from File, which wraps round),
// leave the keyboard with the bar, as the menu bar of a plain Qt main window
// keeps it: Return then runs Donate (not the control that had the keys), Left
// opens Help again, whose Escape gives the keys back, and Escape on the bar
// or a click elsewhere gives them back to that control. The bar is done with
// then: the pointer passing over it opens no menu, and the next key reaches
// the control. The main window's bar on the launcher and the calculator
// windows' own bars, with the menu opened by its keys or with the mouse. On
// an X server only (test_program_windows_on_x): offscreen, the window that
// was active is no longer so once a menu has closed and the events have run.
TEST_F(Keyboard, TheArrowKeysOntoTheMenuBarsPlainCommandKeepTheKeyboardInTheBar) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "needs an X server: test_program_windows_on_x runs it on one";
  }
  enum class Then { Return, Left, Escape, Click };
  const struct {
    const char* window;   // "MDI": the launcher
    const char* page;     // the Muhurtha page shown, or nullptr
    const char* control;  // the control that has the keyboard
    Qt::Key letter;       // the menu opened, by Alt and its letter
    Qt::Key arrow;        // the key that goes on to Donate
    bool mouse = false;   // the menu is opened with a click on the bar instead
  } cases[] = {
      {"MDI", nullptr, "cmdCallMainForm_0", Qt::Key_H, Qt::Key_Right},
      {"MDI", nullptr, "cmdCallMainForm_0", Qt::Key_F, Qt::Key_Left},
      {"MDI", nullptr, "cmdCallMainForm_0", Qt::Key_H, Qt::Key_Right, true},
      {"frmDisplayJanam", nullptr, "cmdNorth", Qt::Key_H, Qt::Key_Right},
      {"frmMainLagna", nullptr, "txtName", Qt::Key_F, Qt::Key_Left},
      {"frmMuhurthaMain", "picBirthDetails", "txtBirthName", Qt::Key_H, Qt::Key_Right},
      {"frmMainJanam", nullptr, "txtName", Qt::Key_F, Qt::Key_Left, true},
  };
  const QString donatePage = QString::fromStdString(qra::shell::PageAddress(qra::shell::Page::Donate));
  for (const auto& c : cases) {
    for (const Then then : {Then::Return, Then::Left, Then::Escape, Then::Click}) {
      SCOPED_TRACE(std::string(c.window) + " " + c.control + (c.mouse ? " click on " : " Alt+") +
                   QKeySequence(c.letter).toString().toStdString() + ", " +
                   QKeySequence(c.arrow).toString().toStdString() + ", then " +
                   (then == Then::Return ? "Return"
                    : then == Then::Left ? "Left"
                    : then == Then::Escape ? "Escape"
                                           : "a click elsewhere"));
      qra::test::UrlLog::Clear();
      Form* form = nullptr;
      QWidget* control = ShownWithTheKeyboardOn(c.window, c.page, c.control, &form);
      ASSERT_NE(control, nullptr);
      auto* donate = Child<QAction>(form, "mnuDonate");
      ASSERT_NE(donate, nullptr);
      QMenuBar* bar = BarOf(donate);
      ASSERT_NE(bar, nullptr);
      ASSERT_EQ(bar->actions().back(), donate);

      QAction* opened = MenuOf(bar, c.letter);
      ASSERT_NE(opened, nullptr);
      if (c.mouse) {
        CatchUp();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(opened).center());
        CatchUp();
      } else {
        Type(c.letter, Qt::AltModifier);
      }
      ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu opened";
      ASSERT_EQ(QApplication::activePopupWidget(), opened->menu());
      Type(c.arrow);
      ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu is still open";
      ASSERT_EQ(bar->activeAction(), donate) << "Donate is not selected";
      EXPECT_EQ(QApplication::focusWidget(), bar) << "the keyboard is on " << Name(QApplication::focusWidget());

      switch (then) {
        case Then::Return:
          Type(Qt::Key_Return);
          EXPECT_EQ(qra::test::UrlLog::Urls().join(u' ').toStdString(), donatePage.toStdString()) << "Donate did not run";
          EXPECT_EQ(bar->activeAction(), nullptr);
          break;
        case Then::Left: {
          Type(Qt::Key_Left);
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          ASSERT_NE(menu, nullptr) << "no menu opened";
          EXPECT_EQ(menu->title(), QStringLiteral("&Help"));
          EXPECT_EQ(BarOf(menu), bar);
          Type(Qt::Key_Escape);
          EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
          break;
        }
        case Then::Escape:
          Type(Qt::Key_Escape);
          break;
        case Then::Click: {
          // On the main window's bottom left corner, where nothing takes the
          // keyboard, as the window system tells the window.
          QCoreApplication::sendPostedEvents();
          const QPoint corner(2, mdi->height() - 3);
          QWidget* elsewhere = QApplication::widgetAt(mdi->mapToGlobal(corner));
          ASSERT_NE(elsewhere, nullptr);
          ASSERT_EQ(elsewhere->focusPolicy(), Qt::NoFocus) << Name(elsewhere);
          ClickAt(mdi, corner);
          EXPECT_EQ(bar->activeAction(), nullptr);
          break;
        }
      }
      EXPECT_EQ(Name(QApplication::focusWidget()), c.control);
      if (then != Then::Return) {
        EXPECT_TRUE(qra::test::UrlLog::Urls().isEmpty()) << qra::test::UrlLog::Urls().join(u' ').toStdString();
      }

      // The pointer over the bar's first menu: the bar marks it, but opens it
      // only at a click; the mark goes with the pointer.
      QAction* first = bar->actions().front();
      PointerTo(bar, bar->actionGeometry(first).center());
      EXPECT_TRUE(QTest::qWaitFor([&] { return bar->activeAction() == first; })) << "the bar never saw the pointer";
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the pointer opened a menu";
      PointerTo(control, control->rect().center());
      EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->activeAction(); })) << "the pointer never left the bar";
      ExpectTheNextKeysReach(control);
      StartAfresh();
    }
  }
}

// With the mouse pointer resting on the menu bar, as it rests after a click
// opened one of the bar's menus or wherever it happens to be when Alt and a
// letter (or Alt alone) take the keys to the bar, the arrow keys along the
// bar do what they do with the pointer elsewhere: Right from Help, or Left
// from File, lands on Donate, and the keyboard stays with the bar on Donate
// once the window system has told all it has to tell. Return or Space then
// runs Donate and nothing else: on a machine where no web browser can be
// started its message shows at once, the program's own message box. Closed
// with Return, as a user closes it, the message gives the keys back to the
// control that had them before the bar, and the next characters typed
// reach that control. On an X server of its own without a web browser only
// (test_program_windows_donate_on_x): the real message box and the real
// pointer.
TEST_F(Keyboard, ThePointerOnTheBarChangesNothingAlongItAndDonatesMessageGivesTheKeysBack) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "needs an X server: test_program_windows_donate_on_x runs it on one";
  }
  ASSERT_TRUE(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() && qgetenv("BROWSER").isEmpty())
      << "this machine could start a web browser: on_x_display --without-web-browser runs the test without one";
  enum class Open { Click, Keys, AltAlone };
  enum class Run { Return, Space, Click };
  const struct {
    const char* window;   // "MDI": the launcher
    const char* page;     // the Muhurtha page shown, or nullptr
    const char* control;  // the control that has the keyboard
    Open open;            // how the keys get to the bar
    Qt::Key letter;       // the menu opened (clicked, or by Alt and its letter)
    Qt::Key pointer;      // the menu of the bar the pointer rests on
    Qt::Key arrow;        // the key that goes on to Donate
    Run run;              // how Donate is run
  } cases[] = {
      {"MDI", nullptr, "cmdCallMainForm_0", Open::Click, Qt::Key_H, Qt::Key_H, Qt::Key_Right, Run::Return},
      {"MDI", nullptr, "cmdCallMainForm_0", Open::Click, Qt::Key_F, Qt::Key_F, Qt::Key_Left, Run::Return},
      {"MDI", nullptr, "cmdCallMainForm_0", Open::Keys, Qt::Key_H, Qt::Key_H, Qt::Key_Right, Run::Return},
      {"MDI", nullptr, "cmdCallMainForm_0", Open::Keys, Qt::Key_F, Qt::Key_H, Qt::Key_Left, Run::Space},
      {"MDI", nullptr, "cmdCallMainForm_0", Open::AltAlone, Qt::Key_F, Qt::Key_F, Qt::Key_Left, Run::Click},
      {"frmMainJanam", nullptr, "txtName", Open::Click, Qt::Key_H, Qt::Key_H, Qt::Key_Right, Run::Return},
      {"frmMainJanam", nullptr, "txtName", Open::Click, Qt::Key_F, Qt::Key_F, Qt::Key_Left, Run::Space},
      {"frmMainJanam", nullptr, "txtName", Open::Keys, Qt::Key_H, Qt::Key_F, Qt::Key_Right, Run::Return},
      {"frmMainJanam", nullptr, "txtName", Open::AltAlone, Qt::Key_H, Qt::Key_H, Qt::Key_Right, Run::Return},
      {"frmMuhurthaMain", "picBirthDetails", "txtBirthName", Open::Click, Qt::Key_H, Qt::Key_H, Qt::Key_Right,
       Run::Return},
      {"frmMuhurthaMain", "picBirthDetails", "txtBirthName", Open::Click, Qt::Key_F, Qt::Key_F, Qt::Key_Left,
       Run::Return},
      {"frmMuhurthaMain", "picBirthDetails", "txtBirthName", Open::Keys, Qt::Key_H, Qt::Key_H, Qt::Key_Right,
       Run::Space},
      {"frmMuhurthaMain", "picBirthDetails", "txtBirthName", Open::Keys, Qt::Key_F, Qt::Key_H, Qt::Key_Left,
       Run::Click},
      {"frmDisplayJanam", nullptr, "cmdNorth", Open::Keys, Qt::Key_F, Qt::Key_V, Qt::Key_Left, Run::Return},
  };
  // The program's own message box and address opener, as main() has them.
  const qra::platform::MsgBoxHook boxHook = qra::platform::SetMsgBoxHook({});
  const qra::platform::UrlOpenerHook urlHook = qra::platform::SetUrlOpenerHook({});
  const auto restoreHooks = qScopeGuard([&] {
    qra::platform::SetMsgBoxHook(boxHook);
    qra::platform::SetUrlOpenerHook(urlHook);
  });
  const QString message = QStringLiteral("No web browser could be started to open this address:\n\n") +
                          QString::fromStdString(qra::shell::PageAddress(qra::shell::Page::Donate));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.control +
                 (c.open == Open::Click  ? " click on "
                  : c.open == Open::Keys ? " Alt+"
                                         : " Alt alone onto ") +
                 QKeySequence(c.letter).toString().toStdString() + " with the pointer on " +
                 QKeySequence(c.pointer).toString().toStdString() + ", " +
                 QKeySequence(c.arrow).toString().toStdString() +
                 (c.run == Run::Return ? ", Return" : c.run == Run::Space ? ", Space" : ", a click on Donate"));
    // Each case in a step of its own, so that a case that fails leaves the
    // others to run.
    [&] {
      Form* form = nullptr;
      QWidget* control = ShownWithTheKeyboardOn(c.window, c.page, c.control, &form);
      ASSERT_NE(control, nullptr);
      auto* donate = Child<QAction>(form, "mnuDonate");
      ASSERT_NE(donate, nullptr);
      QMenuBar* bar = BarOf(donate);
      ASSERT_NE(bar, nullptr);
      QAction* opened = MenuOf(bar, c.letter);
      QAction* pointed = MenuOf(bar, c.pointer);
      ASSERT_NE(opened, nullptr);
      ASSERT_NE(pointed, nullptr);

      // The pointer comes from the control onto the bar, which marks the menu
      // under it.
      PointerTo(control, control->rect().center());
      ASSERT_TRUE(QTest::qWaitFor([&] { return control->underMouse(); })) << "the control never saw the pointer";
      PointerTo(bar, bar->actionGeometry(pointed).center());
      ASSERT_TRUE(QTest::qWaitFor([&] { return bar->activeAction() == pointed; })) << "the bar never saw the pointer";

      switch (c.open) {
        case Open::Click:
          ClickAt(bar, bar->actionGeometry(opened).center());
          ASSERT_EQ(QApplication::activePopupWidget(), opened->menu()) << "the click opened no menu";
          break;
        case Open::Keys:
          Type(c.letter, Qt::AltModifier);
          ASSERT_EQ(QApplication::activePopupWidget(), opened->menu()) << "Alt and the letter opened no menu";
          break;
        case Open::AltAlone:
          CatchUp();
          QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
          QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
          CatchUp();
          ASSERT_EQ(QApplication::focusWidget(), bar)
              << "Alt took the keyboard to " << Name(QApplication::focusWidget());
          ASSERT_EQ(bar->activeAction(), opened);
          break;
      }
      // Each key and click once the window system has told all it has to
      // tell about what came before, as for a user, and the outcome looked at
      // once it has told all the key caused.
      Type(c.arrow);
      ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
      ASSERT_EQ(bar->activeAction(), donate)
          << "the bar is on " << (bar->activeAction() ? bar->activeAction()->text().toStdString() : "nothing");
      ASSERT_EQ(QApplication::focusWidget(), bar) << "the keyboard is on " << Name(QApplication::focusWidget());

      qra::test::PressWhenModalIsActive closeIt(Qt::Key_Return);
      if (c.run == Run::Click) {
        const QPoint at = bar->actionGeometry(donate).center();
        PointerTo(bar, at);
        ClickAt(bar, at);
      } else {
        Type(c.run == Run::Return ? Qt::Key_Return : Qt::Key_Space);
      }
      EXPECT_FALSE(closeIt.gaveUp) << "the message never had the keyboard";
      EXPECT_EQ(closeIt.shown, "QMessageBox") << "Donate's message did not show";
      EXPECT_EQ(closeIt.text.toStdString(), message.toStdString());
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }))
          << "the keyboard is on " << Name(QApplication::focusWidget());
      EXPECT_EQ(bar->activeAction(), nullptr);
      ExpectTheNextKeysReach(control);
    }();
    StartAfresh();
  }
}

// A window that had the keyboard and closes (by File, Exit, its close box or
// Ctrl+W) leaves it in the program: on the window beneath, on the launcher
// page when that comes back, and otherwise, where nothing else would take
// it, on the program button of the calculator the window belonged to,
// showing it there, so that a Space opens that calculator again. The
// launcher page stays hidden where the window's closing does not show it.
TEST_F(Keyboard, AWindowThatClosesLeavesTheKeyboardInTheProgram) {
  enum class Close { ExitMenu, CloseBox, CtrlW };
  const struct {
    int launcher;       // the calculator (kHandOns by launcher button)
    bool report;        // its report window, over the result window, closes
    Close how;
    const char* takes;  // the control that has the keyboard afterwards
  } cases[] = {
      {0, false, Close::ExitMenu, "cmdCallMainForm_0"}, {0, false, Close::CloseBox, "cmdCallMainForm_0"},
      {0, false, Close::CtrlW, "cmdCallMainForm_0"},    {1, false, Close::CloseBox, "cmdCallMainForm_1"},
      {1, false, Close::CtrlW, "cmdCallMainForm_1"},    {3, false, Close::CloseBox, "lblCaptions_3"},
      {5, true, Close::CtrlW, "TS"},
  };
  for (const auto& c : cases) {
    const auto* handOn = std::find_if(std::begin(kHandOns), std::end(kHandOns),
                                      [&c](const HandOn& h) { return h.launcher == c.launcher; });
    ASSERT_NE(handOn, std::end(kHandOns));
    SCOPED_TRACE(std::string(handOn->next) + (c.report ? " report" : "") + " closed by " +
                 (c.how == Close::ExitMenu ? "File, Exit" : c.how == Close::CloseBox ? "its close box" : "Ctrl+W"));
    mdi->cmdCallMainForm[static_cast<std::size_t>(c.launcher)]->click();
    Form* input = Forms::Find(handOn->input);
    ASSERT_NE(input, nullptr);
    for (const auto& [box, text] : handOn->typed) {
      QTest::keyClicks(Child<QLineEdit>(input, box), QString::fromLatin1(text));
    }
    for (const auto& [list, entry] : handOn->picked) {
      auto* box = Child<QComboBox>(input, list);
      box->setCurrentIndex(box->findText(QString::fromLatin1(entry)));
    }
    Child<QPushButton>(input, handOn->calculate)->click();
    qra::test::FlushDeletes();
    Form* closing = Forms::Find(handOn->next);
    ASSERT_NE(closing, nullptr);
    if (c.report) {
      Child<QPushButton>(closing, "cmdSave")->click();
      closing = Forms::Find(QString::fromLatin1(handOn->next).replace("frmResult", "frmSave").toStdString());
      ASSERT_NE(closing, nullptr);
    }
    qra::test::ActivateWindowOf(mdi);
    ASSERT_TRUE(closing->isAncestorOf(QApplication::focusWidget())) << Name(QApplication::focusWidget());
    const std::string closed = closing->Name().toStdString();

    switch (c.how) {
      case Close::ExitMenu:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
        break;
      case Close::CloseBox:
        closing->SubWindow()->close();
        break;
      case Close::CtrlW:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        break;
    }
    ASSERT_FALSE(Forms::IsLoaded(closed));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(Name(focus), c.takes);
    EXPECT_EQ(mdi->PicMainVisible(), std::string_view(c.takes).starts_with("lblCaptions")) << "the launcher page";
    if (focus && std::string_view(c.takes).starts_with("cmdCallMainForm")) {
      EXPECT_TRUE(qra::test::ShowsItsFocus(focus, mdi->cmdExit));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      EXPECT_TRUE(Forms::IsLoaded(handOn->input)) << "Space did not open the calculator again";
    }
    StartAfresh();
  }
}

// A window of its own shown modal (About, as the Help menus show it) gives
// the keyboard back, when it closes, to the control it was opened from,
// where that control is still there to take it: in a calculator window,
// with the main window active again. Where that control is gone, hidden or
// disabled meanwhile, the keyboard stays in the program all the same, not
// nowhere: on the main window's own control where it has one to show (the
// launcher page, back once the calculator window closed, on its first
// field; the next field, which took the window's focus from the disabled
// one), else on the program button of the calculator in use (the first
// before any launch). Offscreen, and on an X server without a window
// manager (test_program_windows_on_x), where nothing else makes the main
// window active again.
TEST_F(Keyboard, AModalWindowGivesTheKeyboardBackWhereItCan) {
  enum class Then { Nothing, Gone, Hidden, Disabled };
  const struct {
    const char* what;
    Then then;          // what becomes of the control while About is open
    const char* takes;  // the control that has the keyboard afterwards
  } cases[] = {
      {"the control there", Then::Nothing, "txtName"},
      {"the control's window closed", Then::Gone, "lblCaptions_3"},
      {"the control hidden", Then::Hidden, "cmdCallMainForm_0"},
      {"the control disabled", Then::Disabled, "cboDate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    [&] {
      Form* form = nullptr;
      QWidget* control = ShownWithTheKeyboardOn("frmMainJanam", nullptr, "txtName", &form);
      ASSERT_NE(control, nullptr);
      Form& about = Forms::Get<qra::shell::frmAbout>();
      about.ShowModal();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
      ASSERT_TRUE(about.isAncestorOf(QApplication::focusWidget())) << Name(QApplication::focusWidget());
      switch (c.then) {
        case Then::Nothing:
          break;
        case Then::Gone:
          Forms::Unload(*form);
          qra::test::FlushDeletes();
          break;
        case Then::Hidden:
          control->hide();
          break;
        case Then::Disabled:
          control->setEnabled(false);
          break;
      }
      Type(Qt::Key_Return);  // its OK button
      ASSERT_FALSE(Forms::IsLoaded<qra::shell::frmAbout>()) << "About did not close";
      EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::activeWindow() == mdi && Name(QApplication::focusWidget()) == c.takes;
      })) << "the keyboard is on " << Name(QApplication::focusWidget()) << " in "
          << Name(QApplication::activeWindow());
    }();
    StartAfresh();
  }
}

// A save or an export of the chart that fails leaves the keys in the window
// that saved once its message is closed: the keyboard goes back to the
// control it was on before the file dialog, in the main window made active
// again, and Tab goes on from there. The file dialog closes, the save
// fails, and the message opens while the window system has not yet made
// the main window active again. The name chosen is a named pipe (the file
// dialog asks first whether to replace it), or, where the test runs as the
// superuser, another user's link in a sticky folder anyone may write (a
// link the save refuses to follow). The real file dialog and message box,
// answered with keys; on an X server without a window manager too
// (test_program_windows_on_x), where nothing but the program makes a window
// active again.
TEST_F(Keyboard, AFailedSavesMessageGivesTheKeysBackToTheWindowThatSaved) {
  enum class Target { NamedPipe, OthersLink };
  const struct {
    const char* command;
    Qt::Key menu;           // the key of the command on the File menu
    Qt::Key item;           // and on its submenu, where it has one
    const char* name;       // the file name typed
    Target target;
    const char* failure;    // how the message starts
  } cases[] = {
      {"Save As", Qt::Key_S, Qt::Key_A, "ravi.vkd", Target::NamedPipe, "The chart could not be saved to"},
      {"Export", Qt::Key_E, Qt::Key_unknown, "ravi.txt", Target::NamedPipe, "The chart could not be exported to"},
      {"Save As", Qt::Key_S, Qt::Key_A, "ravi.vkd", Target::OthersLink, "The chart could not be saved to"},
      {"Export", Qt::Key_E, Qt::Key_unknown, "ravi.txt", Target::OthersLink, "The chart could not be exported to"},
  };
  const std::optional<qra::test::OtherUser> other = qra::test::Nobody();
  // The program's own file dialog and message box, as main() has them.
  const qra::platform::MsgBoxHook boxHook = qra::platform::SetMsgBoxHook({});
  const qra::platform::FileDialogHook fileHook = qra::platform::SetFileDialogHook({});
  const auto restoreHooks = qScopeGuard([&] {
    qra::platform::SetMsgBoxHook(boxHook);
    qra::platform::SetFileDialogHook(fileHook);
  });
  for (const auto& c : cases) {
    const bool pipe = c.target == Target::NamedPipe;
    SCOPED_TRACE(std::string(c.command) + (pipe ? " to a named pipe" : " through another user's link"));
    if (!pipe && !other) {
      std::cout << "[   NOTE   ] another user's link needs the superuser: left out\n";
      continue;
    }
    [&] {
      QTemporaryDir folder;
      ASSERT_TRUE(folder.isValid());
      const QString path = folder.filePath(QString::fromLatin1(c.name));
      const QByteArray native = QFile::encodeName(path);
      if (pipe) {
        ASSERT_EQ(::mkfifo(native.constData(), 0600), 0) << errno;
      } else {
        // The folder is the superuser's, the link another user's, to a
        // file that is not there yet.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0) << errno;
        ASSERT_EQ(::symlink("elsewhere", native.constData()), 0) << errno;
        ASSERT_EQ(::lchown(native.constData(), other->uid, other->gid), 0) << errno;
      }

      Form* chart = OpenedJanamChart();
      ASSERT_NE(chart, nullptr);
      auto* control = Child<QWidget>(chart, "cmdNorth");
      ASSERT_NE(control, nullptr);
      control->setFocus(Qt::OtherFocusReason);
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }));

      // The name typed into the file dialog, Return; Yes to replace the
      // pipe; Return on the save's message.
      using Answers = std::vector<qra::test::AnswerModalsInTurn::Answer>;
      const QString typed = QDir::toNativeSeparators(path);
      const Answers answers = pipe ? Answers{{typed, Qt::Key_Return}, {{}, Qt::Key_Y}, {{}, Qt::Key_Return}}
                                   : Answers{{typed, Qt::Key_Return}, {{}, Qt::Key_Return}};
      qra::test::AnswerModalsInTurn answer(answers);
      Type(Qt::Key_F, Qt::AltModifier);
      ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+F opened no menu";
      Type(c.menu);
      if (c.item != Qt::Key_unknown) Type(c.item);
      EXPECT_FALSE(answer.gaveUp) << "a modal window never had the keyboard";
      ASSERT_EQ(answer.shown.size(), answers.size());
      EXPECT_EQ(answer.shown.front(), "QFileDialog");
      EXPECT_EQ(answer.shown.back(), "QMessageBox");
      ASSERT_FALSE(answer.texts.isEmpty());
      EXPECT_TRUE(answer.texts.back().startsWith(QString::fromLatin1(c.failure))) << answer.texts.back().toStdString();
      const QString reason = pipe ? QStringLiteral("Is a named pipe, not a file")
                                  : QStringLiteral("such a link is not followed");
      EXPECT_TRUE(answer.texts.back().endsWith(reason)) << answer.texts.back().toStdString();

      EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::activeWindow() == mdi && QApplication::focusWidget() == control;
      })) << "the keyboard is on " << Name(QApplication::focusWidget()) << " in " << Name(QApplication::activeWindow());
      CatchUp();
      EXPECT_EQ(Name(qra::test::PressTab()), "cmdSouth");
      CatchUp();
      EXPECT_EQ(QApplication::activeWindow(), mdi);
    }();
    StartAfresh();
  }
}

// The program as main() starts it: the main window opens with the keyboard on
// its first program button, showing it, so that a first Enter opens the
// birth-chart input window, not the forum's web page.
TEST(StartUp, TheMainWindowOpensOnItsFirstProgramButton) {
  qra::test::UnloadAllForms();
  // The single-instance lock of this test alone, apart from any other copy
  // of the test programs that runs at the same time.
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
  setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
  ASSERT_TRUE(qra::shell::StartUp(QDate(2009, 11, 10)));
  MDI* mdi = Forms::Find<MDI>();
  ASSERT_NE(mdi, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
  QWidget* first = mdi->cmdCallMainForm[0];
  EXPECT_TRUE(QTest::qWaitFor([first] { return QApplication::focusWidget() == first; }))
      << "the keyboard is on " << Name(QApplication::focusWidget());
  EXPECT_TRUE(qra::test::ShowsItsFocus(first, mdi->cmdCallMainForm[1]));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(Forms::IsLoaded("frmMainJanam"));
  EXPECT_TRUE(qra::test::UrlLog::Urls().isEmpty()) << qra::test::UrlLog::Urls().join(u' ').toStdString();
  qra::test::UnloadAllForms();
  if (oldRuntime.isNull()) {
    unsetenv("XDG_RUNTIME_DIR");
  } else {
    setenv("XDG_RUNTIME_DIR", oldRuntime.constData(), 1);
  }
}

}  // namespace
