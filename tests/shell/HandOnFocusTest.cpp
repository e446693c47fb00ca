// A calculator window opened from the launcher is ready for typing, on its
// name box. A calculator window that hands on to the next window (an input
// window to its result or chart) leaves the keyboard in the window it opens,
// not in the main window: Enter on the calculate button, then Tab, goes on
// inside the new window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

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

std::string Name(QWidget* w) { return w ? w->objectName().toStdString() : std::string("(nothing)"); }

class HandOnFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
    mdi = &Forms::Get<MDI>();
    mdi->Show();
    qra::test::ActivateWindowOf(mdi);
  }
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(std::nullopt);
  }
  MDI* mdi = nullptr;
};

TEST_F(HandOnFocus, TheWindowOpenedTakesTheKeyboard) {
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
    qra::test::UnloadAllForms();
    qra::test::FlushDeletes();
    mdi = &Forms::Get<MDI>();
    mdi->Show();
    qra::test::ActivateWindowOf(mdi);
  }
}

}  // namespace
