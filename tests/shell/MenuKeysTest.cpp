// Alt and a menu's underlined letter open the menu of the window the user is
// in: a calculator window's own File, View and Help menus while the focus is
// in it, the main window's while the focus is on the launcher page.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "TabSteps.h"
#include "TestHooks.h"
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;
using qra::shell::MDI;

// The menu bar that holds `menu`.
QMenuBar* BarOf(QMenu* menu) {
  for (QObject* o : menu->menuAction()->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
  }
  return nullptr;
}

class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
    mdi = &Forms::Get<MDI>();
    mdi->Show();
    qra::test::ActivateWindowOf(mdi);
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(std::nullopt);
  }

  // Alt+letter on the focused control; the menu that opened, closed again.
  static QMenu* OpenedBy(Qt::Key letter) {
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu) menu->close();
    return menu;
  }

  MDI* mdi = nullptr;
};

TEST_F(MenuKeys, AltAndALetterOpenTheMenuOfTheWindowInUse) {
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

}  // namespace
