// The Lagna, Rashi and Nakshatra windows, offscreen: the input windows'
// start values, checks and key filter, the hand-over to the result windows,
// their pages, pictures and Back command, and the report windows' text,
// saving and printing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "DialogHooks.h"
#include "FileSizeLimit.h"
#include "FolderFlushFailure.h"
#include "PageRecorder.h"
#include "TabSteps.h"
#include "TestHooks.h"
#include "engine/Engine.h"
#include "engine/Instances.h"
#include "platform/Form.h"
#include "platform/RtfWriter.h"
#include "platform/Screen.h"
#include "shell/ui/PlaceSearch.h"
#include "signstar/NakshatraInformation.h"
#include "signstar/SignInformation.h"
#include "signstar/SignStarReport.h"
#include "signstar/ui/Pictures.h"
#include "signstar/ui/SignStarResultForm.h"
#include "signstar/ui/TabStrip.h"

namespace qra::signstar {
namespace {

using platform::Form;
using platform::Forms;
using platform::MsgIcon;
using test::MessageLog;

// One calculator's window and control names, looked up with findChild, with the captions and the
// save dialog title the tests expect of it. A single table row lets each test run unchanged over
// all three calculators.
struct Calculator {
  const char* input;
  const char* caption;
  const char* calculate;
  const char* calculateCaption;
  const char* linkLabel;
  const char* result;
  const char* report;
  const char* dialogTitle;
};

// The Rashi and Nakshatra input windows share the button name cmdRashi and the link label Label5,
// so only their window names and captions tell these two rows apart. Lagna uses cmdCalculate and
// Label12.
const Calculator kLagna{"frmMainLagna", "Quarvel Lagna", "cmdCalculate", "Find My Lagna", "Label12",
                        "frmResultLagna", "frmSaveLagna", "Save Your Lagna Details"};
const Calculator kRashi{"frmMainRashi", "Quarvel Rashi", "cmdRashi", "Find My Rashi", "Label5",
                        "frmResultRashi", "frmSaveRashi", "Save Your Rashi Details"};
const Calculator kNakshatra{"frmMainNakshatra", "Quarvel Nakshatra", "cmdRashi", "Find My Nakshatra", "Label5",
                            "frmResultNakshatra", "frmSaveNakshatra", "Save Your Nakshatra Details"};
// Loops over this array visit Lagna, Rashi and Nakshatra in that order, each once.
const Calculator* const kCalculators[] = {&kLagna, &kRashi, &kNakshatra};

// Looks a child up by object name, read as Latin-1. When the form is null or has no such child, it
// records a non-fatal failure naming the child and returns nullptr, so the test's output shows
// which name was missing.
template <class T>
T* Child(const QObject* form, const char* name) {
  T* child = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Tries a single-line box first, then a multi-line one, so a test can read a value whichever kind
// of box the window uses for it. If a QLineEdit and a QPlainTextEdit share a name, the QLineEdit
// wins. With neither, it records a failure and returns an empty string.
QString Text(const Form* form, const char* box) {
  if (auto* line = form->findChild<QLineEdit*>(QString::fromLatin1(box))) return line->text();
  if (auto* multi = form->findChild<QPlainTextEdit*>(QString::fromLatin1(box))) return multi->toPlainText();
  ADD_FAILURE() << "no box " << box;
  return {};
}

// Reads the record's std::string as UTF-8, as QString::fromStdString does, so it can be compared
// with what a box shows.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Gives "(nothing)" for a null widget, so a focus check prints a readable name rather than
// dereferencing null when no widget has the focus.
std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("(nothing)"); }

class SignStarWindows : public ::testing::Test {
 protected:
  // Each test starts with no windows loaded, whatever the test before it left.
  void SetUp() override {
    test::UnloadAllForms();
    // The launcher picture starts hidden, as when a calculator has started. A test that expects it
    // shown again therefore sees a change the windows made.
    platform::SetPicMainVisible(false);
  }
  // Unloads every window, so windows from this test cannot answer a later test's Find or IsLoaded.
  void TearDown() override { test::UnloadAllForms(); }

  // Opens an input window as the launcher does and fills it with the birth
  // data of 15 August 1975, 10:30 at New Delhi (zone 5:30 east).
  Form* OpenFilled(const Calculator& calculator) {
    Form* input = Forms::Load(calculator.input);
    EXPECT_NE(input, nullptr) << calculator.input;
    // A failed load has already been recorded above; callers get nullptr and stop at their own
    // check.
    if (!input) return nullptr;
    // The month list starts with January at index 0, so index 7 is August.
    Child<QComboBox>(input, "cboMonth")->setCurrentIndex(7);
    // setCurrentText on a list that is not editable picks the item with that text. Here that is
    // day 15, year 1975 and the time 10:30.
    Child<QComboBox>(input, "cboDate")->setCurrentText(QStringLiteral("15"));
    Child<QComboBox>(input, "cboYear")->setCurrentText(QStringLiteral("1975"));
    Child<QComboBox>(input, "cboHH")->setCurrentText(QStringLiteral("10"));
    Child<QComboBox>(input, "cboMM")->setCurrentText(QStringLiteral("30"));
    // Name, zone 5:30, longitude 77°13′ and latitude 28°39′. The city, state and country boxes
    // stay empty, and the options keep their defaults of East and North.
    const std::pair<const char*, const char*> typed[] = {
        {"txtName", "Asha"},    {"txtZoneHour", "5"}, {"txtZoneMinute", "30"}, {"txtLonD", "77"},
        {"txtLonM", "13"},      {"txtLatD", "28"},    {"txtLatM", "39"},
    };
    // Typed as key presses rather than set, so the digits pass through the coordinate boxes' key
    // filter as a user's typing would.
    for (const auto& [box, text] : typed) QTest::keyClicks(Child<QLineEdit>(input, box), QString::fromLatin1(text));
    return input;
  }

  // Fills the input window, runs the calculation and returns the result window, or nullptr when
  // none opened.
  Form* Calculate(const Calculator& calculator) {
    Form* input = OpenFilled(calculator);
    Child<QPushButton>(input, calculator.calculate)->click();
    // Calculating unloads the input window, so deferred deletions are run before the result is
    // looked up and before any IsLoaded check.
    test::FlushDeletes();
    return Forms::Find(calculator.result);
  }
};

// ---- input windows ------------------------------------------------------------

TEST_F(SignStarWindows, InputWindowsStartWithTheirListsAndOptions) {
  // Each input window is loaded fresh and checked as it first appears.
  for (const Calculator* calculator : kCalculators) {
    Form* input = Forms::Load(calculator->input);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Caption(), QString::fromLatin1(calculator->caption));
    EXPECT_EQ(Child<QPushButton>(input, calculator->calculate)->text(), QString::fromLatin1(calculator->calculateCaption));
    // The returned label is not used. The call only fails the test when the link label is absent.
    Child<QLabel>(input, calculator->linkLabel);
    // The expected lists: 1900 to 2050 inclusive is 2050 − 1900 + 1 = 151 years, hours run 0 to 23
    // (24 items), and minutes and seconds run 0 to 59 (60 items).
    const struct {
      const char* name;
      int count;
      const char* first;
      const char* last;
    } lists[] = {{"cboMonth", 12, "January", "December"}, {"cboDate", 31, "1", "31"}, {"cboYear", 151, "1900", "2050"},
                 {"cboHH", 24, "0", "23"},                {"cboMM", 60, "0", "59"}, {"cboSS", 60, "0", "59"}};
    for (const auto& list : lists) {
      auto* combo = Child<QComboBox>(input, list.name);
      EXPECT_FALSE(combo->isEditable()) << list.name;
      EXPECT_EQ(combo->count(), list.count) << list.name;
      // Every list starts on its first item, so a fresh window shows January 1, 1900 at 0:00:00.
      EXPECT_EQ(combo->currentIndex(), 0) << list.name;
      EXPECT_EQ(combo->itemText(0), QString::fromLatin1(list.first)) << list.name;
      EXPECT_EQ(combo->itemText(list.count - 1), QString::fromLatin1(list.last)) << list.name;
    }
    for (const char* box : {"txtName", "txtZoneHour", "txtZoneMinute", "txtLonD", "txtLonM", "txtLatD", "txtLatM",
                            "txtMCity", "txtMState", "txtMCountry"}) {
      EXPECT_TRUE(Child<QLineEdit>(input, box)->text().isEmpty()) << box;
    }
    // The zone hour box takes up to three characters, the zone minute box two.
    EXPECT_EQ(Child<QLineEdit>(input, "txtZoneHour")->maxLength(), 3);
    EXPECT_EQ(Child<QLineEdit>(input, "txtZoneMinute")->maxLength(), 2);
    // Option _0 of each pair is East for longitude and North for latitude. Both are chosen at the
    // start, and daylight saving is off.
    EXPECT_TRUE(Child<QRadioButton>(input, "optLong_0")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(input, "optLat_0")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(input, "chkDST")->isChecked());
    // In a Qt button text a single "&" marks a shortcut letter, so "&&" is how the caption shows
    // one "&".
    EXPECT_EQ(Child<QPushButton>(input, "cmdBrowser")->text(), QStringLiteral("Click Here To Find Latitude && Longitude"));
    // Unloaded before the next calculator, so each window is checked as newly loaded.
    Forms::Unload(*input);
  }
}

// Each case spoils one box of an otherwise full input window and expects one message, a focus and
// no result window.
TEST_F(SignStarWindows, RefusedInputShowsItsMessageAndStays) {
  struct Case {
    const Calculator* calculator;
    const char* box;
    const char* text;
    const char* message;
    MsgIcon icon;
    const char* focus;  // nullptr: the focus does not move
  };
  // Blanks alone count as no name. An empty zone minute puts the focus on the zone hour box, while
  // a non-number there keeps it on the minute box, though both give the same message.
  const Case cases[] = {
      {&kLagna, "txtName", "   ", "Please Enter Name", MsgIcon::Critical, "txtName"},
      {&kRashi, "txtZoneMinute", "", "Please Enter Hour and Minute of Time Zone", MsgIcon::Critical, "txtZoneHour"},
      {&kNakshatra, "txtZoneMinute", "x", "Please Enter Hour and Minute of Time Zone", MsgIcon::Critical,
       "txtZoneMinute"},
      {&kLagna, "txtLatM", "", "Please Enter Minute of Latitude", MsgIcon::Critical, "txtLatM"},
  };
  for (const Case& c : cases) {
    MessageLog::Clear();
    Form* input = OpenFilled(*c.calculator);
    // The focus starts on the longitude box, so a focus on the expected box afterwards shows the
    // check moved it.
    Child<QLineEdit>(input, "txtLonD")->setFocus();
    // setText bypasses the key filter, so blanks and letters like "x" reach the check.
    Child<QLineEdit>(input, c.box)->setText(QString::fromLatin1(c.text));
    Child<QPushButton>(input, c.calculator->calculate)->click();
    // An ASSERT, so the first box read below is sure to exist.
    ASSERT_EQ(MessageLog::Texts(), QStringList{QString::fromLatin1(c.message)}) << c.box;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, c.icon);
    EXPECT_EQ(input->focusWidget()->objectName(), QString::fromLatin1(c.focus));
    // A refused calculation leaves the input window loaded and opens no result window.
    EXPECT_TRUE(Forms::IsLoaded(c.calculator->input));
    EXPECT_FALSE(Forms::IsLoaded(c.calculator->result));
    Forms::Unload(*input);
  }

  // An impossible date: information icon, the focus stays where it was.
  MessageLog::Clear();
  Form* input = OpenFilled(kNakshatra);
  // Index 1 is February. 1900 is divisible by 100 but not by 400, so it is not a leap year, and 29
  // February 1900 does not exist.
  Child<QComboBox>(input, "cboMonth")->setCurrentIndex(1);
  Child<QComboBox>(input, "cboDate")->setCurrentText(QStringLiteral("29"));
  Child<QComboBox>(input, "cboYear")->setCurrentText(QStringLiteral("1900"));
  // The focus is put on the city box to show that this message, unlike the ones above, does not
  // move it.
  Child<QLineEdit>(input, "txtMCity")->setFocus();
  Child<QPushButton>(input, "cmdRashi")->click();
  ASSERT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter Correct Date Or Month!")});
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);
  EXPECT_EQ(input->focusWidget()->objectName(), QStringLiteral("txtMCity"));
  EXPECT_FALSE(Forms::IsLoaded("frmResultNakshatra"));
}

// A place or zone that cannot exist is refused with a message naming the
// field's range and the focus in the field, in every window, and the engine
// never runs with it.
TEST_F(SignStarWindows, ImpossiblePlacesAndZonesNeverReachTheEngine) {
  // Each case gives one box a value out of its range, or no number, with the message and the focus
  // expected.
  struct Case {
    const char* box;
    const char* text;
    const char* message;
    const char* focus;
  };
  // Each range case sits just past the end of its range, or well past it: 90 for a latitude of 0
  // to 89, 180 for a longitude of 0 to 179, 60 for minutes of 0 to 59, and 14 for zone hours of 0
  // to 13. The last two cases are not numbers and get the missing-value message instead.
  const Case cases[] = {
      {"txtLatD", "95", "Please Enter Value Between 0 And 89 in the Degree of Latitude", "txtLatD"},
      {"txtLatD", "90", "Please Enter Value Between 0 And 89 in the Degree of Latitude", "txtLatD"},
      {"txtLonD", "180", "Please Enter Value Between 0 And 179 in the Degree of Longitude", "txtLonD"},
      {"txtLonM", "60", "Please Enter Value Between 0 And 59 in the Minute of Longitude", "txtLonM"},
      {"txtLatM", "75", "Please Enter Value Between 0 And 59 in the Minute of Latitude", "txtLatM"},
      {"txtZoneHour", "14", "Please Enter Value Between 0 And 13 in the Hour of Time Zone", "txtZoneHour"},
      {"txtZoneMinute", "99", "Please Enter Value Between 0 And 59 in the Minute of Time Zone", "txtZoneMinute"},
      // Not numbers: the field's own message.
      {"txtLatM", "", "Please Enter Minute of Latitude", "txtLatM"},
      {"txtZoneMinute", "x", "Please Enter Hour and Minute of Time Zone", "txtZoneMinute"},
  };
  // Each calculator is paired with the function that returns its own engine instance, so the
  // marker is checked on the engine that window would run.
  const std::pair<const Calculator*, engine::Engine& (*)()> calculators[] = {
      {&kLagna, &engine::modLagnaEphemeris},
      {&kRashi, &engine::modRashiEphemeris},
      {&kNakshatra, &engine::modEphemeris}};
  for (const auto& [calculator, engineOf] : calculators) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(calculator->input) + " " + c.box + " " + c.text);
      MessageLog::Clear();
      engine::Engine& engine = engineOf();
      // Marker values are set before the window opens. A latitude degree of -1 lies outside 0 to
      // 89, so finding it unchanged after the click shows the refused input wrote nothing to the
      // engine.
      engine.intLatDeg = -1;  // a marker: the engine inputs are not written
      engine.varAscendantText = "marker";
      Form* input = OpenFilled(*calculator);
      Child<QLineEdit>(input, c.box)->setText(QString::fromLatin1(c.text));
      // The focus is put on the name box, which no case names, so the expected focus proves the
      // check moved it.
      Child<QLineEdit>(input, "txtName")->setFocus();
      Child<QPushButton>(input, calculator->calculate)->click();
      ASSERT_EQ(MessageLog::Texts(), QStringList{QString::fromLatin1(c.message)});
      EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
      EXPECT_EQ(input->focusWidget()->objectName(), QString::fromLatin1(c.focus));
      EXPECT_EQ(engine.intLatDeg, -1);
      EXPECT_EQ(engine.varAscendantText, "marker");
      EXPECT_FALSE(Forms::IsLoaded(calculator->result));
      // The result window never opened, so unloading the input window is enough before the next
      // case.
      Forms::Unload(*input);
    }
  }
}

// The hemisphere options reach the engine as picked, each pair on its own.
TEST_F(SignStarWindows, HemisphereOptionsReachTheEngine) {
  // The same pairing of window and engine instance as in the test above.
  const std::pair<const Calculator*, engine::Engine& (*)()> calculators[] = {
      {&kLagna, &engine::modLagnaEphemeris},
      {&kRashi, &engine::modRashiEphemeris},
      {&kNakshatra, &engine::modEphemeris}};
  // The four combinations of longitude and latitude options, each with the East and South flags
  // the engine should receive. Option _1 is West or South.
  const struct {
    const char* longitude;
    const char* latitude;
    bool east;
    bool south;
  } picks[] = {{"optLong_1", "optLat_1", false, true},  // West, South
               {"optLong_0", "optLat_1", true, true},   // East, South
               {"optLong_1", "optLat_0", false, false},  // West, North
               {"optLong_0", "optLat_0", true, false}};  // East, North
  for (const auto& [calculator, engineOf] : calculators) {
    for (const auto& pick : picks) {
      SCOPED_TRACE(std::string(calculator->input) + " " + pick.longitude + " " + pick.latitude);
      Form* input = OpenFilled(*calculator);
      // Options are clicked as a user would click them, so the window's own handling of the click
      // runs before the calculation.
      Child<QRadioButton>(input, pick.longitude)->click();
      Child<QRadioButton>(input, pick.latitude)->click();
      Child<QPushButton>(input, calculator->calculate)->click();
      test::FlushDeletes();
      ASSERT_TRUE(Forms::IsLoaded(calculator->result));
      const engine::Engine& engine = engineOf();
      // The engine flags are compared as nonzero, so any true value counts, whatever integer type
      // holds them.
      EXPECT_EQ(engine.bEastLongitude != 0, pick.east);
      EXPECT_EQ(engine.bSouthLatitude != 0, pick.south);
      // The degrees typed by OpenFilled (28 north or south, 77 east or west) arrive whichever
      // options are picked.
      EXPECT_EQ(engine.intLatDeg, 28);
      EXPECT_EQ(engine.intLonDeg, 77);
      // Unloads the result window, so the next pick calculates from a fresh input window.
      test::UnloadAllForms();
    }
  }
}

// Tab reaches each pair of options at the chosen one, whichever it is and
// however it was chosen, in every input window, then goes on to the next
// field.
TEST_F(SignStarWindows, TabStopsAtTheChosenOptionOfEachPair) {
  // For each option pair, the box before it and the box after it in tab order.
  struct Pair {
    const char* before;
    const char* options[2];
    const char* after;
  };
  const Pair pairs[] = {{"txtLonM", {"optLong_0", "optLong_1"}, "txtLatD"},
                        {"txtLatM", {"optLat_0", "optLat_1"}, "txtMCity"}};
  // Set first, as a fresh window is, then with the mouse.
  const std::pair<int, test::Choice> choices[] = {
      {1, test::Choice::Set}, {0, test::Choice::Set}, {1, test::Choice::Click}, {0, test::Choice::Click}};
  for (const Calculator* calculator : kCalculators) {
    // The window is shown and activated, because Tab moves the focus only within an active,
    // visible window.
    Form* input = Forms::Load(calculator->input);
    input->Show();
    test::ActivateWindowOf(input);
    for (const Pair& pair : pairs) {
      QAbstractButton* const options[2] = {Child<QRadioButton>(input, pair.options[0]),
                                           Child<QRadioButton>(input, pair.options[1])};
      // The four choices alternate between the options, first set in code and then clicked, so
      // each step lands on an option other than the one chosen before. The helper does the tabbing
      // and the checks.
      for (const auto& [chosen, how] : choices) {
        SCOPED_TRACE(std::string(calculator->input) + " " + pair.options[chosen] +
                     (how == test::Choice::Click ? " clicked" : " set"));
        test::ExpectTabStopAtChosenOption(Child<QWidget>(input, pair.before), options, chosen, how,
                                          Child<QWidget>(input, pair.after));
      }
    }
    Forms::Unload(*input);
  }
}

// Only the four coordinate boxes filter keys. The Rashi window stands in for the others here; the
// test below covers all three.
TEST_F(SignStarWindows, CoordinateBoxesTakeOnlyDigits) {
  Form* input = Forms::Load("frmMainRashi");
  for (const char* name : {"txtLatD", "txtLatM", "txtLonD", "txtLonM"}) {
    MessageLog::Clear();
    auto* box = Child<QLineEdit>(input, name);
    // In "1a2" the letter is refused with one message and the digits are kept, giving "12".
    QTest::keyClicks(box, QStringLiteral("1a2"));
    EXPECT_EQ(box->text(), QStringLiteral("12")) << name;
    ASSERT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Only Numbers Are Accepted")}) << name;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
    // Backspace passes the filter: it deletes a digit and adds no message, so the count stays at
    // one.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1")) << name;
    EXPECT_EQ(MessageLog::Texts().size(), 1);
  }
  // The name, zone and place boxes have no filter.
  QTest::keyClicks(Child<QLineEdit>(input, "txtZoneHour"), QStringLiteral("-5"));
  // The zone hour box has no filter, so a minus sign is kept.
  EXPECT_EQ(Child<QLineEdit>(input, "txtZoneHour")->text(), QStringLiteral("-5"));
}

// Editing keys and shortcuts, with the control characters a keyboard reports
// for them, edit the box without a message in every one of the windows.
TEST_F(SignStarWindows, EditingKeysAndShortcutsPassTheCoordinateFilter) {
  // Builds the key event by hand, so it carries the exact text given, such as "\x01" for Ctrl+A. A
  // filter that looks at the event text sees these control characters.
  auto press = [](QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(box, &event);
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  for (const Calculator* calculator : kCalculators) {
    Form* input = Forms::Load(calculator->input);
    for (const char* name : {"txtLatD", "txtLatM", "txtLonD", "txtLonM"}) {
      SCOPED_TRACE(std::string(calculator->input) + " " + name);
      MessageLog::Clear();
      auto* box = Child<QLineEdit>(input, name);
      // Emptied first, so each box starts from the same text in every window.
      box->clear();
      QTest::keyClicks(box, QStringLiteral("123"));
      press(box, Qt::Key_Home, Qt::NoModifier, {});
      // Home then Delete removes the first digit: "123" becomes "23".
      press(box, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
      EXPECT_EQ(box->text(), QStringLiteral("23"));
      // Ctrl+A selects the whole "23", Ctrl+C copies it, End moves the cursor past it without a
      // selection, and Ctrl+V pastes it there, giving "2323".
      press(box, Qt::Key_A, ctrl, QStringLiteral("\x01"));
      EXPECT_EQ(box->selectedText(), QStringLiteral("23"));
      press(box, Qt::Key_C, ctrl, QStringLiteral("\x03"));
      press(box, Qt::Key_End, Qt::NoModifier, {});
      press(box, Qt::Key_V, ctrl, QStringLiteral("\x16"));
      EXPECT_EQ(box->text(), QStringLiteral("2323"));
      // Ctrl+Z undoes the paste, leaving "23".
      press(box, Qt::Key_Z, ctrl, QStringLiteral("\x1a"));
      EXPECT_EQ(box->text(), QStringLiteral("23"));
      press(box, Qt::Key_Left, Qt::NoModifier, {});
      // Tab may move the focus on. Only the absence of a message is checked.
      press(box, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
      // Any messages are joined with "|", so a failure lists them all.
      EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join(u'|').toStdString();
    }
    Forms::Unload(*input);
  }
}

TEST_F(SignStarWindows, PlaceSearchNeedsCityStateAndCountry) {
  Form* input = Forms::Load("frmMainLagna");
  auto* button = Child<QPushButton>(input, "cmdBrowser");
  // With every place box empty, the first check names the city and puts the focus there.
  button->click();
  ASSERT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter City")});
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);
  EXPECT_EQ(input->focusWidget()->objectName(), QStringLiteral("txtMCity"));
  // With a city and a state but no country, the search still does not open.
  Child<QLineEdit>(input, "txtMCity")->setText(QStringLiteral(" Pune "));
  Child<QLineEdit>(input, "txtMState")->setText(QStringLiteral("Maharashtra"));
  button->click();
  // The log was not cleared, so the latest message is the last one rather than the only one.
  EXPECT_EQ(MessageLog::Texts().last(), QStringLiteral("Please Enter Country"));
  EXPECT_FALSE(Forms::IsLoaded("frmBrowser"));

  MessageLog::Clear();
  Child<QLineEdit>(input, "txtMCountry")->setText(QStringLiteral("India"));
  button->click();
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  // Leading and trailing spaces are cut from the city before it is handed to the search.
  EXPECT_EQ(shell::strSearchCity, QStringLiteral("Pune"));
  // Only blanks are cut off.
  Child<QLineEdit>(input, "txtMCity")->setText(QStringLiteral(" \tPune\t "));
  button->click();
  EXPECT_EQ(shell::strSearchCity, QStringLiteral("\tPune\t"));
  EXPECT_EQ(shell::strSearchState, QStringLiteral("Maharashtra"));
  EXPECT_EQ(shell::strSearchCountry, QStringLiteral("India"));
  EXPECT_TRUE(Forms::IsLoaded("frmBrowser"));
  EXPECT_TRUE(Forms::IsLoaded("frmMainLagna"));
}

// ---- from typed input to the result pages and the report ---------------------------

TEST_F(SignStarWindows, LagnaFromInputToResultPages) {
  // With 15 August 1975, 10:30 at New Delhi, zone 5:30 east, the ascendant comes out as Virgo.
  Form* result = Calculate(kLagna);
  ASSERT_NE(result, nullptr);
  // Calculating replaces the input window, and the launcher picture stays hidden.
  EXPECT_FALSE(Forms::IsLoaded("frmMainLagna"));
  EXPECT_FALSE(platform::PicMainVisible());
  EXPECT_EQ(result->Caption(), QStringLiteral("Quarvel Lagna"));

  // Virgo rises: Kanya.
  EXPECT_EQ(Child<QLabel>(result, "lblRevozName")->text(), QStringLiteral("Kanya"));
  // English name, planet, symbol, body part and gemstone are checked against fixed texts. Nature
  // is compared with the loaded record instead, being too long to write out.
  EXPECT_EQ(Text(result, "txtEnglishName"), QStringLiteral("Virgo"));
  EXPECT_EQ(Text(result, "txtRullingPlanet"), QStringLiteral("Mercury"));
  EXPECT_EQ(Text(result, "txtSymbol"), QStringLiteral("The Virgin"));
  EXPECT_EQ(Text(result, "txtPartOfTheBody"), QStringLiteral("Abdomen"));
  EXPECT_EQ(Text(result, "txtNature"), Q(CurrentSignInformation().Nature));
  EXPECT_EQ(Text(result, "txtLuckyGemstone"), QStringLiteral("Emerald"));
  // These labels carry the Revoz name of the sign found.
  EXPECT_EQ(Child<QLabel>(result, "lblLuckyDays")->text(), QStringLiteral("Lucky Days for Kanya"));
  EXPECT_EQ(Child<QLabel>(result, "lblBestPeriodOfActivity")->text(),
            QStringLiteral("Best Period Of Activity for Kanya"));
  // Values are shown read-only in both single-line and multi-line boxes.
  EXPECT_TRUE(Child<QLineEdit>(result, "txtEnglishName")->isReadOnly());
  EXPECT_TRUE(Child<QPlainTextEdit>(result, "txtLooks")->isReadOnly());

  auto* TS = Child<ui::TabStrip>(result, "TS");
  // Seven sign pages and an About page. Tab 6 carries the Revoz name, and the pages are named
  // Frame1 to Frame8 after their position plus one.
  ASSERT_EQ(TS->count(), 8);
  EXPECT_EQ(TS->tabText(0), QStringLiteral("Sign Characteristics"));
  EXPECT_EQ(TS->tabText(6), QStringLiteral("Lucky for Kanya"));
  EXPECT_EQ(TS->tabText(7), QStringLiteral("About Software"));
  EXPECT_EQ(TS->currentIndex(), 0);
  EXPECT_EQ(TS->currentWidget()->objectName(), QStringLiteral("Frame1"));

  auto* picture = Child<QLabel>(result, "picRashi");
  EXPECT_FALSE(picture->pixmap().isNull());
  // The picture must equal the Lagna set's Virgo picture scaled as the label shows it: fitted into
  // the label's contents with its aspect kept and smooth scaling. It is compared as images, so the
  // pixels decide.
  EXPECT_EQ(picture->pixmap().toImage(),
            SignPicture(SignPictureSet::Lagna, QStringLiteral("Virgo"))
                .scaled(picture->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .toImage());
}

TEST_F(SignStarWindows, ResultPagesTurnWithNextBackAndTheAboutMenu) {
  Form* result = Calculate(kRashi);
  ASSERT_NE(result, nullptr);
  auto* TS = Child<ui::TabStrip>(result, "TS");
  // Page 1 offers only Next, the About page only Back.
  EXPECT_EQ(result->findChild<QPushButton*>(QStringLiteral("cmdBack1")), nullptr);
  // The last page has no Next button, as the first has no Back.
  EXPECT_EQ(result->findChild<QPushButton*>(QStringLiteral("cmdNext8")), nullptr);
  // Next on page N, named cmdNextN, shows page N+1, which is tab index N and widget FrameN+1.
  for (int page = 1; page < 8; ++page) {
    // The temporary Latin-1 bytes live until the end of the full expression, which covers the
    // lookup that copies the name.
    Child<QPushButton>(result, QStringLiteral("cmdNext%1").arg(page).toLatin1().constData())->click();
    EXPECT_EQ(TS->currentIndex(), page);
    EXPECT_EQ(TS->currentWidget()->objectName(), QStringLiteral("Frame%1").arg(page + 1));
  }
  // Back on page 8 shows page 7, and Back on page 7 shows page 6, at tab index 5.
  Child<QPushButton>(result, "cmdBack8")->click();
  EXPECT_EQ(TS->currentWidget()->objectName(), QStringLiteral("Frame7"));
  Child<QPushButton>(result, "cmdBack7")->click();
  EXPECT_EQ(TS->currentIndex(), 5);

  // A click on a tab shows its page; the About menu item the About page.
  QTest::mouseClick(TS, Qt::LeftButton, {}, TS->tabRect(2).center());
  // A click on the third tab shows Frame3.
  EXPECT_EQ(TS->currentWidget()->objectName(), QStringLiteral("Frame3"));
  // The About menu item turns to the About page inside this window (index 7), rather than opening
  // a separate frmAbout window. The page shows the calculator's caption.
  Child<QAction>(result, "mnuAbout")->trigger();
  EXPECT_EQ(TS->currentIndex(), 7);
  EXPECT_EQ(Child<QLabel>(result, "Label22")->text(), QStringLiteral("Quarvel Rashi"));
  EXPECT_FALSE(Forms::IsLoaded("frmAbout"));
}

// Every page brought by its neighbour's Next or Back, in every result window,
// has the focus on its first field, with the mouse and with the keyboard (Tab
// to the button, then Enter), so that a key pressed next does not turn the
// page again; a page chosen on the tab strip keeps the focus on the strip.
TEST_F(SignStarWindows, TurnedPagesTakeTheFocusOnTheirFirstField) {
  // The first field of each page, left column first, top down; the About
  // page starts with its link.
  const std::vector<const char*> signPages = {"txtTypeOfSign", "txtPhysique",  "txtNature",
                                              "txtCareerAndFinance", "txtLoveAndDomesticLife", "txtHealth",
                                              "txtLuckyDays", "Label24"};
  // The Nakshatra window has five pages and About. Like the sign pages, its About page starts with
  // the link Label24.
  const std::vector<const char*> starPages = {"txtNature", "txtGeneralAndPhysicalFeatures", "txtPositiveHumanTraits",
                                              "txtNegativeHumanTraits", "txtBestCareerOptions", "Label24"};
  // The Lagna and Rashi windows share the sign pages' first fields, and the Nakshatra window uses
  // its own.
  const std::pair<const Calculator*, const std::vector<const char*>*> windows[] = {
      {&kLagna, &signPages}, {&kRashi, &signPages}, {&kNakshatra, &starPages}};
  enum class Way { Mouse, TabAndEnter };
  // Clears the screen override when the test ends, including an early return by a failed ASSERT.
  const auto noOverride = qScopeGuard([] { platform::SetScreenOverride(std::nullopt); });
  // Both widths are tried, each with every window.
  for (const int width : {1366, 1024}) {
    platform::SetScreenOverride(platform::ScreenMetrics{width, 768, 96.0, 96.0});
    for (const auto& [calculator, firstFields] : windows) {
      // The main window maximised under a title bar and above a task bar.
      QWidget* main = platform::MainWindow().MainWidget();
      // The main window is taken out of any maximised state before resizing, so the size below
      // takes effect. The height is 768 less 70 for the title and task bars.
      main->setWindowState(Qt::WindowNoState);
      main->resize(width, 768 - 70);
      Form* result = Calculate(*calculator);
      ASSERT_NE(result, nullptr);
      // Activated, so focus changes in the result window take effect.
      test::ActivateWindowOf(result);
      auto* TS = Child<ui::TabStrip>(result, "TS");
      const int pages = static_cast<int>(firstFields->size());
      // The tab count must match the list of first fields: 8 for a sign window, 6 for the
      // Nakshatra window.
      ASSERT_EQ(TS->count(), pages);
      // Presses a page button by mouse, or by tabbing to it and pressing Return.
      const auto turn = [&](QPushButton* button, Way way) {
        if (way == Way::Mouse) {
          QTest::mouseClick(button, Qt::LeftButton);
          return;
        }
        // Tab from the page's first field until the button has the focus.
        for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != button; ++tabs) test::PressTab();
        // At most 20 Tab presses. If the button was never reached, the test stops here rather than
        // pressing Return on another widget.
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      };
      for (const Way way : {Way::Mouse, Way::TabAndEnter}) {
        SCOPED_TRACE(std::string(calculator->result) + " " + std::to_string(width) + "x768" +
                     (way == Way::Mouse ? " mouse" : " Tab and Enter"));
        // Each pass starts from the first field of page 1, so Tab reaches that page's Next button.
        Child<QWidget>(result, (*firstFields)[0])->setFocus(Qt::OtherFocusReason);
        // Next on the page before brings each page from 2 to the last, and its first field must
        // then hold the focus.
        for (int page = 2; page <= pages; ++page) {
          SCOPED_TRACE("Next to page " + std::to_string(page));
          turn(Child<QPushButton>(result, QStringLiteral("cmdNext%1").arg(page - 1).toLatin1().constData()), way);
          ASSERT_EQ(TS->currentIndex(), page - 1);
          EXPECT_EQ(Name(QApplication::focusWidget()), (*firstFields)[static_cast<std::size_t>(page - 1)]);
        }
        // Back from the page after brings each page from the last but one down to page 1.
        for (int page = pages - 1; page >= 1; --page) {
          SCOPED_TRACE("Back to page " + std::to_string(page));
          turn(Child<QPushButton>(result, QStringLiteral("cmdBack%1").arg(page + 1).toLatin1().constData()), way);
          ASSERT_EQ(TS->currentIndex(), page - 1);
          EXPECT_EQ(Name(QApplication::focusWidget()), (*firstFields)[static_cast<std::size_t>(page - 1)]);
          // A Space that follows stays on the page.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
          // Had the focus stayed on the Back button, Space would press it again and turn the page.
          // With the focus on the first field the page stays.
          EXPECT_EQ(TS->currentIndex(), page - 1);
        }
      }
      // The About page reached by the menu also puts the focus on its link.
      Child<QAction>(result, "mnuAbout")->trigger();
      EXPECT_EQ(Name(QApplication::focusWidget()), "Label24");
      // With the focus on the tab strip, Left picks the previous tab (index pages − 2) and the
      // focus stays on the strip.
      TS->setFocus(Qt::TabFocusReason);
      QTest::keyClick(TS, Qt::Key_Left);
      EXPECT_EQ(TS->currentIndex(), pages - 2);
      EXPECT_EQ(QApplication::focusWidget(), TS);
      // Unloaded, so the next window and width start from a fresh calculation.
      test::UnloadAllForms();
    }
  }
}

// The same birth data gives Anuradha as the nakshatra.
TEST_F(SignStarWindows, NakshatraFromInputToResultPages) {
  Form* result = Calculate(kNakshatra);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(Forms::IsLoaded("frmMainNakshatra"));
  EXPECT_EQ(Child<QLabel>(result, "lblNakshatra")->text(), QStringLiteral("Anuradha"));
  auto* TS = Child<ui::TabStrip>(result, "TS");
  // Five pages and About. Tab 0 carries the nakshatra name, tab 4 a fixed title.
  ASSERT_EQ(TS->count(), 6);
  EXPECT_EQ(TS->tabText(0), QStringLiteral("More About Anuradha Nakshatra"));
  EXPECT_EQ(TS->tabText(4), QStringLiteral("Career And Health And Domestic"));
  EXPECT_EQ(TS->currentIndex(), 0);

  const NakshatraInformation& record = CurrentNakshatraInformation();
  // Each box must show its field of the loaded record exactly, the multi-line ones included.
  for (const auto& [box, value] : std::initializer_list<std::pair<const char*, const std::string*>>{
           {"txtRullingDeva", &record.RulingDeva},
           {"txtRullingPlanet", &record.RulingPlanet},
           {"txtAstronomicalName", &record.AstronomicalName},
           {"txtTemperaments", &record.Temperaments},
           {"txtPositiveHumanTraits", &record.PositiveHumanTraits},
           {"txtHealth", &record.Health}}) {
    EXPECT_EQ(Text(result, box), Q(*value)) << box;
  }
  // A fixed value as well, so a record that came out wrong is caught along with a box that shows
  // it wrongly.
  EXPECT_EQ(Text(result, "txtRullingDeva"), QStringLiteral("Mitra"));

  // Next on page 5 shows Frame6, the About page, which has no Next of its own and shows the
  // calculator's caption.
  Child<QPushButton>(result, "cmdNext5")->click();
  EXPECT_EQ(TS->currentWidget()->objectName(), QStringLiteral("Frame6"));
  EXPECT_EQ(result->findChild<QPushButton*>(QStringLiteral("cmdNext6")), nullptr);
  EXPECT_EQ(Child<QLabel>(result, "Label23")->text(), QStringLiteral("Quarvel Nakshatra"));
  EXPECT_EQ(Child<QLabel>(result, "picNakshatra")->pixmap().size().isEmpty(), false);
}

// A name with no picture of its own keeps the box's first picture: none in
// the Rashi window, the initial ones in the Lagna and Nakshatra windows.
TEST_F(SignStarWindows, PictureWithoutExactKeyKeepsTheInitialOne) {
  // A record whose only field is a lowercase "leo" matches no picture name exactly: pictures are
  // looked up by names such as "Virgo".
  CurrentSignInformation() = SignInformation{};
  CurrentSignInformation().EnglishName = "leo";
  Form* rashi = Forms::Load("frmResultRashi");
  // The Rashi window's picture box has no initial picture, so it stays empty.
  EXPECT_TRUE(Child<QLabel>(rashi, "picRashi")->pixmap().isNull());
  Form* lagna = Forms::Load("frmResultLagna");
  auto* picture = Child<QLabel>(lagna, "picRashi");
  // The Lagna window keeps its initial picture, scaled to the label as a found picture would be.
  EXPECT_EQ(picture->pixmap().toImage(),
            InitialLagnaResultPicture()
                .scaled(picture->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .toImage());

  // With an empty nakshatra record the title keeps both spaces around the missing name, as "More
  // About " + "" + " Nakshatra" gives.
  CurrentNakshatraInformation() = NakshatraInformation{};
  Form* nakshatra = Forms::Load("frmResultNakshatra");
  EXPECT_EQ(Child<ui::TabStrip>(nakshatra, "TS")->tabText(0), QStringLiteral("More About  Nakshatra"));
  auto* star = Child<QLabel>(nakshatra, "picNakshatra");
  EXPECT_EQ(star->pixmap().toImage(),
            InitialNakshatraPicture()
                .scaled(star->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .toImage());
}

TEST_F(SignStarWindows, BackOpensAFreshInputWindow) {
  for (const Calculator* calculator : kCalculators) {
    Form* result = Calculate(*calculator);
    ASSERT_NE(result, nullptr);
    // Back unloads the result window and loads a fresh input window once deferred deletions have
    // run.
    Child<QPushButton>(result, "cmdBack")->click();
    test::FlushDeletes();
    EXPECT_FALSE(Forms::IsLoaded(calculator->result));
    Form* input = Forms::Find(calculator->input);
    ASSERT_NE(input, nullptr);
    // The new window starts empty and on its first year, 1900, rather than with the earlier input.
    EXPECT_TRUE(Child<QLineEdit>(input, "txtName")->text().isEmpty());
    EXPECT_EQ(Child<QComboBox>(input, "cboYear")->currentText(), QStringLiteral("1900"));
    EXPECT_FALSE(platform::PicMainVisible());
    // Exactly two windows remain, so Back leaves neither the result window nor a second input
    // window.
    EXPECT_EQ(Forms::LoadedForms().size(), 2u);  // the input window and the main window
    Forms::Unload(*input);
    // Hides the launcher picture again, so each calculator starts as SetUp left things.
    platform::SetPicMainVisible(false);
  }
  // Closing a result window by its close box shows the launcher page again.
  Form* result = Calculate(kLagna);
  ASSERT_NE(result, nullptr);
  // Closing through the window frame unloads the result window without opening the input window,
  // and shows the launcher picture again.
  result->Frame()->close();
  test::FlushDeletes();
  EXPECT_FALSE(Forms::IsLoaded("frmResultLagna"));
  EXPECT_FALSE(Forms::IsLoaded("frmMainLagna"));
  EXPECT_TRUE(platform::PicMainVisible());
}

// ---- report windows -------------------------------------------------------------

TEST_F(SignStarWindows, ReportWindowShowsTheColouredReport) {
  // The report window opens over the result window, which stays loaded.
  Form* result = Calculate(kNakshatra);
  ASSERT_NE(result, nullptr);
  Child<QPushButton>(result, "cmdSave")->click();
  Form* report = Forms::Find("frmSaveNakshatra");
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(Forms::IsLoaded("frmResultNakshatra"));
  EXPECT_EQ(report->Caption(), QStringLiteral("Quarvel Nakshatra"));
  auto* RTB = Child<QTextBrowser>(report, "RTB");
  EXPECT_TRUE(RTB->isReadOnly());
  // The window's plain text must equal the report built from the current record, headings, labels
  // and empty lines included.
  const std::string expected = BuildNakshatraReport(CurrentNakshatraInformation()).PlainText();
  EXPECT_EQ(RTB->toPlainText(), Q(expected));

  // The heading is bold purple, the label teal, the value black.
  QTextCursor cursor(RTB->document());
  // The format at a cursor position is that of the character just before it, so position 1 reads
  // the "C" of the "Common: " heading.
  cursor.setPosition(1);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(128, 0, 128));
  // "Common: \nN" is 10 characters, so position 10 reads the "N" of the "Nakshatra: " label. A
  // paragraph break counts as one position, as "\n" does.
  cursor.setPosition(static_cast<int>(QStringLiteral("Common: \nN").size()));
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
  EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 128, 128));
  // "Common: \nNakshatra: A" is 21 characters, so position 21 reads the first letter of the value.
  cursor.setPosition(static_cast<int>(QStringLiteral("Common: \nNakshatra: A").size()));
  EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 0));

  // Closed and opened again, the report is built afresh, not appended.
  Forms::Unload(*report);
  // Deferred deletion is run, so the menu item below must load a new report window rather than
  // find the old one.
  test::FlushDeletes();
  // The Save menu item opens the report like the button does. Equal text shows it was rebuilt, not
  // appended to.
  Child<QAction>(result, "mnuSave")->trigger();
  EXPECT_EQ(Child<QTextBrowser>(Forms::Find("frmSaveNakshatra"), "RTB")->toPlainText(), Q(expected));
}

TEST_F(SignStarWindows, LagnaAndRashiReportsOfOneSignAreTheSame) {
  // Both windows read the same loaded record, so their texts must match. The Lagna report also
  // keeps the "Lucky For....Rashi" heading.
  LoadRashiInformation("Meena");
  Form* rashi = Forms::Load("frmSaveRashi");
  Form* lagna = Forms::Load("frmSaveLagna");
  const QString text = Child<QTextBrowser>(rashi, "RTB")->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Lucky For....Rashi: ")));
  EXPECT_EQ(Child<QTextBrowser>(lagna, "RTB")->toPlainText(), text);
  EXPECT_EQ(lagna->Caption(), QStringLiteral("Quarvel Lagna"));
  EXPECT_EQ(rashi->Caption(), QStringLiteral("Quarvel Rashi"));
}

TEST_F(SignStarWindows, SaveWritesTheReportAsRtf) {
  QTemporaryDir folder;
  // Each calculator's report is saved twice: once cancelled, once to a file.
  for (const Calculator* calculator : kCalculators) {
    test::DialogLog::Clear();
    MessageLog::Clear();
    Form* result = Calculate(*calculator);
    ASSERT_NE(result, nullptr);
    Child<QPushButton>(result, "cmdSave")->click();
    Form* report = Forms::Find(calculator->report);
    ASSERT_NE(report, nullptr);

    // Cancelled: nothing written, no message, the window stays.
    Child<QPushButton>(report, "cmdSave")->click();
    // No path is queued, so the dialog returns none. This counts as a cancel, with no message and
    // no file.
    EXPECT_TRUE(MessageLog::Texts().isEmpty());
    EXPECT_TRUE(Forms::IsLoaded(calculator->report));

    // Saved: the file holds the report's RTF, also over an existing file.
    const QString path = folder.filePath(QString::fromLatin1(calculator->report) + QStringLiteral(".rtf"));
    // The old file is longer than nothing, so leftover bytes from it would make the whole-file
    // comparison below fail.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than nothing");
    old.close();
    test::DialogLog::QueuePath(path);
    Child<QPushButton>(report, "cmdSave")->click();
    EXPECT_TRUE(MessageLog::Texts().isEmpty());
    // The expected RTF is built from the same current record the window used.
    const platform::RichTextDocument expected = calculator == &kNakshatra
                                                    ? BuildNakshatraReport(CurrentNakshatraInformation())
                                                    : BuildSignReport(CurrentSignInformation());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), platform::WriteRtf(expected));

    const auto& requests = test::DialogLog::Requests();
    // One request from the cancel and one from the save, both with the same settings. The
    // overwrite confirmation is asked for, and no starting path is given.
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
      EXPECT_EQ(request.kind, platform::FileDialogKind::Save);
      EXPECT_EQ(request.title, QString::fromLatin1(calculator->dialogTitle));
      EXPECT_EQ(request.filter, QStringLiteral("Rich Text Format (*.rtf)"));
      EXPECT_EQ(request.defaultSuffix, QStringLiteral("rtf"));
      EXPECT_TRUE(request.initialPath.isEmpty());
      EXPECT_TRUE(request.confirmOverwrite);
    }
  }
}

TEST_F(SignStarWindows, FailedSaveIsReported) {
  QTemporaryDir folder;
  LoadLagnaInformation("Leo");
  Form* report = Forms::Load("frmSaveLagna");
  // A path inside a folder that does not exist, so the file cannot be created.
  const QString path = folder.filePath(QStringLiteral("no such folder/leo.rtf"));
  test::DialogLog::QueuePath(path);
  Child<QPushButton>(report, "cmdSave")->click();
  ASSERT_EQ(MessageLog::Boxes().size(), 1u);
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
  // The message quotes the path with the platform's separators, then the system's reason after an
  // empty line.
  EXPECT_EQ(MessageLog::Texts()[0].toStdString(),
            QStringLiteral("The report could not be saved as \"%1\".\n\nNo such file or directory")
                .arg(QDir::toNativeSeparators(path))
                .toStdString());
  // A failed save leaves no file behind.
  EXPECT_FALSE(QFile::exists(path));

  // A disk that fills up while the report is written keeps the old file.
  MessageLog::Clear();
  const QString existing = folder.filePath(QStringLiteral("leo.rtf"));
  QFile old(existing);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the report saved before");
  old.close();
  test::DialogLog::QueuePath(existing);
  {
    // While this object lives, files written may not grow past 200 bytes, so writing the report
    // fails with "File too large". Active() shows the limit could be set. The block ends it before
    // the checks read files.
    test::FileSizeLimit full(200);
    ASSERT_TRUE(full.Active());
    Child<QPushButton>(report, "cmdSave")->click();
  }
  ASSERT_EQ(MessageLog::Boxes().size(), 1u);
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(MessageLog::Texts()[0].toStdString(),
            QStringLiteral("The report could not be saved as \"%1\".\n\nFile too large")
                .arg(QDir::toNativeSeparators(existing))
                .toStdString());
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("the report saved before"));
  // Hidden files are listed too, so a temporary file left by the failed write would show up here
  // next to the old report.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("leo.rtf")});
}

// The last step of a save, flushing the folder, fails after the new file has
// taken the old one's place: the report's Save and, without a printer, its
// Print say the file is saved, but not confirmed to be on the disk, and why.
TEST_F(SignStarWindows, ASaveWhoseFolderFlushFailsSaysTheFileIsSaved) {
  QTemporaryDir folder;
  LoadLagnaInformation("Leo");
  Form* report = Forms::Load("frmSaveLagna");
  const QString rtf = folder.filePath(QStringLiteral("leo.rtf"));
  const QString pdf = folder.filePath(QStringLiteral("leo.pdf"));
  const struct {
    const char* what;
    QString path;
    const char* button;
    // The first bytes of an RTF file and of a PDF file, which show the new file took the old one's
    // place.
    const char* starts;  // the new file's first bytes
  } cases[] = {{"Save as RTF", rtf, "cmdSave", "{\\rtf1"}, {"Print without a printer", pdf, "cmdPrint", "%PDF-"}};
  for (const auto& c : cases) {
    // Each way the folder flush can fail is tried, with the words the message should give for it.
    for (const test::FlushFailure& failure : test::kFolderFlushFailures) {
      SCOPED_TRACE(std::string(c.what) + ", " + failure.words);
      QFile old(c.path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("the file saved before");
      old.close();
      MessageLog::Clear();
      {
        // Both conditions hold only for this block: without a printer Print saves a PDF, and the
        // folder flush fails with the given reason.
        const test::NoPrinterInstalled none;
        const test::FolderFlushFails failing(failure.reason);
        test::DialogLog::QueuePath(c.path);
        Child<QPushButton>(report, c.button)->click();
      }
      ASSERT_TRUE(old.open(QIODevice::ReadOnly));
      EXPECT_TRUE(old.readAll().startsWith(c.starts));
      old.close();
      ASSERT_EQ(MessageLog::Boxes().size(), 1u);
      // An exclamation icon rather than a critical one, since the file was saved.
      EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Exclamation);
      EXPECT_EQ(MessageLog::Texts()[0].toStdString(), test::SavedButUnconfirmed(c.path, failure.words).toStdString());
    }
  }
  // Only the two reports remain, listed by name, so no failed step left another file in the
  // folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("leo.pdf"), QStringLiteral("leo.rtf")}));
}

TEST_F(SignStarWindows, PrintPrintsTheWholeReportOrSaysWhyNot) {
  LoadRashiInformation("Simha");
  Form* report = Forms::Load("frmSaveRashi");
  auto* RTB = Child<QTextBrowser>(report, "RTB");
  // Part of the text, positions 3 to 20, is selected before printing. The check after printing
  // that no selection remains goes with the whole report being printed.
  QTextCursor part(RTB->document());
  part.setPosition(3);
  part.setPosition(20, QTextCursor::KeepAnchor);
  RTB->setTextCursor(part);

  Child<QPushButton>(report, "cmdPrint")->click();
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  EXPECT_FALSE(RTB->textCursor().hasSelection());
  // One PDF, made by the test's printer, for the one print job.
  ASSERT_EQ(test::PrintLog::PdfFiles().size(), 1);
  // Straight to the default printer: no dialog.
  ASSERT_EQ(test::PrintLog::Jobs().size(), 1u);
  // The job goes to the default printer without a dialog and is named after the window's caption.
  EXPECT_FALSE(test::PrintLog::Jobs()[0].showDialog);
  EXPECT_EQ(test::PrintLog::Jobs()[0].documentName, QStringLiteral("Quarvel Rashi"));
  QFile pdf(test::PrintLog::PdfFiles()[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  // More than 2000 bytes, so the PDF holds more than an empty page.
  EXPECT_GT(pdf.size(), 2000);

  // A missing printer and a failed job are reported with their own message and a critical icon. A
  // cancelled job is not reported.
  const struct {
    platform::PrintOutcome outcome;
    bool reported;
  } outcomes[] = {{platform::PrintOutcome::NoPrinter, true},
                  {platform::PrintOutcome::Failed, true},
                  {platform::PrintOutcome::Cancelled, false}};
  for (const auto& c : outcomes) {
    MessageLog::Clear();
    // The next print job ends with this outcome.
    test::PrintLog::SetOutcome(c.outcome);
    Child<QPushButton>(report, "cmdPrint")->click();
    if (c.reported) {
      ASSERT_EQ(MessageLog::Texts(), QStringList{platform::PrintOutcomeMessage(c.outcome)});
      EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
    } else {
      EXPECT_TRUE(MessageLog::Texts().isEmpty());
    }
  }
}

// On a machine without any printer, Print offers to save the report as a PDF
// file instead, with the pages a printer gets.
TEST_F(SignStarWindows, WithoutAPrinterPrintSavesTheReportAsAPdfFile) {
  // Printed through the test's printer first, to learn the page count a printer gets: two for Leo.
  LoadLagnaInformation("Leo");  // a report of two pages
  Form* report = Forms::Load("frmSaveLagna");
  Child<QPushButton>(report, "cmdPrint")->click();  // through the test's printer
  ASSERT_EQ(test::PrintLog::PdfFiles().size(), 1);
  const int printerPages = test::PdfPageCount(test::PrintLog::PdfFiles()[0]);
  ASSERT_EQ(printerPages, 2);

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("leo.pdf"));
  // No printer for the rest of this test, so the second Print asks for a PDF path.
  const test::NoPrinterInstalled none;
  test::DialogLog::QueuePath(path);
  Child<QPushButton>(report, "cmdPrint")->click();
  ASSERT_EQ(test::DialogLog::Requests().size(), 1u);
  EXPECT_EQ(test::DialogLog::Requests()[0].filter, QStringLiteral("PDF Files (*.pdf)"));
  // The offered name is the window's caption plus ".pdf", and the saved file has as many pages as
  // the printed one.
  EXPECT_EQ(test::DialogLog::Requests()[0].initialPath, QStringLiteral("Quarvel Lagna.pdf"));
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
  EXPECT_EQ(test::PdfPageCount(path), printerPages);
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  // The PDF save made no printer job: only the first print is in the log.
  EXPECT_EQ(test::PrintLog::Jobs().size(), 1u);  // only the first went to the test's printer
}

TEST_F(SignStarWindows, LinkLabelsAndMenusOpenTheirPages) {
  Form* input = Forms::Load("frmMainNakshatra");
  // The link label and the two menu items each open a page, three in all.
  QTest::mouseClick(Child<QLabel>(input, "Label5"), Qt::LeftButton);
  Child<QAction>(input, "mnuOnline")->trigger();
  Child<QAction>(input, "mnuDonate")->trigger();
  EXPECT_EQ(test::UrlLog::Urls().size(), 3);
  LoadLagnaInformation("Ari");
  Form* report = Forms::Load("frmSaveLagna");
  // The report window's three labels add three more, and the last two open the same page.
  for (const char* label : {"Label12", "Label14", "Label3"}) QTest::mouseClick(Child<QLabel>(report, label), Qt::LeftButton);
  EXPECT_EQ(test::UrlLog::Urls().size(), 6);
  EXPECT_EQ(test::UrlLog::Urls()[4], test::UrlLog::Urls()[5]);  // both open the home page
}

}  // namespace
}  // namespace qra::signstar

namespace qra::signstar {
namespace {

// Counts page objects in a PDF by their "/Type /Page" entries. The \b after "Page" leaves out
// "/Pages" tree nodes. Latin-1 maps each byte to one character, so binary content does not disturb
// the search. It returns -1 when the file cannot be opened.
int PdfPages(const QString& path) {
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(
      QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// Pages the document needs: printed by Qt with everything after its last
// visible character left out.
int PagesOfContent(const QTextDocument& document, const QString& file) {
  // Works on a copy, so the report in the window is left as it was.
  std::unique_ptr<QTextDocument> copy(document.clone());
  const QString text = copy->toPlainText();
  // The end of the text is moved back past trailing whitespace. A nakshatra report ends with
  // "\n\n\n", so those empty lines are dropped.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  QTextCursor cursor(copy.get());
  // Selects from that end to the document's end and deletes it, leaving the text up to its last
  // visible character.
  cursor.setPosition(static_cast<int>(end));
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  // QTextDocument::print lays out the pages and numbers them. The page count of this PDF is the
  // count the content needs.
  copy->print(&printer);
  return PdfPages(file);
}

// No printed report ends on a page that holds only empty lines and its
// number (Qt's own printing gives many nakshatra reports such a page).
TEST_F(SignStarWindows, PrintedReportsEndWithTheirLastLine) {
  QTemporaryDir folder;
  // One report window, the function that loads its record by key, and every key of its table.
  struct Report {
    const char* window;
    std::function<void(std::string_view)> load;
    std::vector<std::string> keys;
  };
  std::vector<std::string> signs, stars;
  // Signs are keyed by English name, nakshatras by name.
  for (const SignInformation& row : SignInformationTable()) signs.push_back(row.EnglishName);
  for (const NakshatraInformation& row : NakshatraInformationTable()) stars.push_back(row.Name);
  // Every sign goes through the Lagna report, which matches the Rashi report of the same sign, and
  // every nakshatra through its own report.
  const Report reports[] = {{"frmSaveLagna", LoadLagnaInformation, signs},
                            {"frmSaveNakshatra", LoadNakshatraInformation, stars}};
  int n = 0;
  for (const Report& r : reports) {
    for (const std::string& key : r.keys) {
      // Unloaded and deleted first, so the window loaded next builds its report from the record
      // just loaded.
      Forms::Unload(r.window);
      test::FlushDeletes();
      r.load(key);
      Form* report = Forms::Load(r.window);
      // The log is cleared, so the only PDF in it is this report's.
      test::PrintLog::Clear();
      Child<QPushButton>(report, "cmdPrint")->click();
      ASSERT_EQ(test::PrintLog::PdfFiles().size(), 1);
      const int printed = PdfPages(test::PrintLog::PdfFiles()[0]);
      const QTextDocument& document = *Child<QTextBrowser>(report, "RTB")->document();
      // Each reference PDF gets a new name: 1.pdf, 2.pdf and so on.
      const int needed = PagesOfContent(document, folder.filePath(QStringLiteral("%1.pdf").arg(++n)));
      // The printed PDF may have no more pages than the content alone needs, so no page of only
      // empty lines and a number is added.
      EXPECT_EQ(printed, needed) << r.window << " " << key;
    }
  }
}

// A report that runs over two pages prints each of its lines once, on the
// page that shows it. The Leo report's last line, "Best Period of Activity:
// Day", stands alone on its second page; it is not drawn a second time, out
// of sight under the first page's text, where a PDF file would still hold
// it for copying, searching and reading out.
TEST_F(SignStarWindows, APrintedReportHoldsEachLineOnce) {
  LoadLagnaInformation("Leo");
  Form* report = Forms::Load("frmSaveLagna");
  // Runs the click while recording the text lines drawn on each printed page, including those
  // drawn out of sight.
  const test::RecordedPage printed = test::RecordPrintJob([&] { Child<QPushButton>(report, "cmdPrint")->click(); });
  ASSERT_TRUE(printed.rendered);
  // Two pages. The first holds no "Best Period" line; the second holds only that line and the page
  // number "2".
  ASSERT_EQ(printed.lines.size(), 2u);
  const auto joined = [](const QStringList& lines) { return lines.join(QLatin1Char('|')).toStdString(); };
  EXPECT_EQ(joined(printed.lines[0].filter(QStringLiteral("Best Period"))), "");
  EXPECT_EQ(joined(printed.lines[1]), "Best Period of Activity: Day|2");
  // Neither page draws any text out of sight.
  EXPECT_EQ(joined(printed.hiddenLines[0]) + joined(printed.hiddenLines[1]), "");
  // The whole report, once (lines that break after a hyphen join without a blank).
  const auto withoutSpaces = [](QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s"))).toStdString();
  };
  EXPECT_EQ(withoutSpaces(test::LinesWithoutPageNumbers(printed).join(QString())),
            withoutSpaces(Child<QTextBrowser>(report, "RTB")->toPlainText()));
}

}  // namespace
}  // namespace qra::signstar
