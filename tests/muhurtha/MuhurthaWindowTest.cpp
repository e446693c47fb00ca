// The Muhurtha window offscreen: its start values, the activity list, the
// Next and Back buttons, the key filters of the coordinate boxes, the
// time-zone picker, the place search, hover colours, menus and links, the
// detail pages' values, and pictures of every page on a 1366x768 and a
// 1024x768 screen.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "DialogHooks.h"
#include "FolderFlushFailure.h"
#include "MuhurthaWindowSteps.h"
#include "TabSteps.h"
#include "TestHooks.h"
#include "engine/Instances.h"
#include "muhurtha/MuhurthaDriver.h"
#include "muhurtha/frmMuhurthaMain.h"
#include "muhurtha/frmMuhurthaTimeZone.h"
#include "muhurtha/rules/Catalogue.h"
#include "muhurtha/rules/MuhurthaState.h"
#include "muhurtha/ui/MuhurthaControls.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"
#include "shell/Sites.h"
#include "shell/ui/PlaceSearch.h"

namespace {

using qra::platform::Forms;
using qra::platform::MsgIcon;
using qra::test::MessageLog;
using qra::test::UrlLog;
using qra::test::muhurtha::CheckedRows;
using qra::test::muhurtha::Choose;
using qra::test::muhurtha::Items;
using qra::test::muhurtha::NextWithInjectedPause;
using qra::test::muhurtha::PickZone;
using qra::test::muhurtha::Press;
using qra::test::muhurtha::ToggleCheck;
using qra::test::muhurtha::Type;
using qra::test::muhurtha::TypeCoordinates;

QString Page(const frmMuhurthaMain& w) { return w.PageInFront()->objectName(); }

class MuhurthaWindow : public ::testing::Test {
 protected:
  void SetUp() override { w = qra::test::muhurtha::OpenMuhurthaWindow(); }
  void TearDown() override { qra::test::UnloadAllForms(); }

  // Every input of both pages set away from its start value.
  void FillInputs() {
    for (QComboBox* list : AllLists()) list->setCurrentIndex(3);
    int n = 10;
    for (QLineEdit* box : AllTextBoxes()) box->setText(QString::number(n++));
  }
  std::array<const frmMuhurthaMain::InputPage*, 2> Pages() const { return {&w->chosenPage, &w->birthPage}; }
  std::vector<QComboBox*> AllLists() const {
    std::vector<QComboBox*> lists;
    for (const auto* page : Pages()) {
      lists.insert(lists.end(),
                   {page->month, page->day, page->year, page->weekday, page->hour, page->minute, page->second});
    }
    return lists;
  }
  std::vector<QLineEdit*> CoordinateBoxes() const {
    std::vector<QLineEdit*> boxes;
    for (const auto* page : Pages()) {
      boxes.insert(boxes.end(),
                   {page->place.degreeLat, page->place.minuteLat, page->place.degreeLong, page->place.minuteLong});
    }
    return boxes;
  }
  // The chosen-moment page's boxes first, its city the fifth.
  std::vector<QLineEdit*> AllTextBoxes() const {
    std::vector<QLineEdit*> boxes;
    for (const auto* page : Pages()) {
      boxes.insert(boxes.end(), {page->place.degreeLat, page->place.minuteLat, page->place.degreeLong,
                                 page->place.minuteLong, page->place.city, page->place.state, page->place.country});
    }
    boxes.push_back(w->txtBirthName);
    return boxes;
  }

  frmMuhurthaMain* w = nullptr;
};

TEST_F(MuhurthaWindow, OpensOnTheActivityPageWithItsLists) {
  EXPECT_EQ(w->Caption(), QStringLiteral("Quarvel Dadevovu Duvizevod"));
  EXPECT_EQ(Page(*w), QStringLiteral("picMainScreen"));
  const struct {
    QComboBox* list;
    int count;
    const char* first;
    const char* last;
  } lists[] = {
      {w->birthPage.month, 12, "January", "December"},
      {w->chosenPage.month, 12, "January", "December"},
      {w->birthPage.day, 31, "1", "31"},
      {w->chosenPage.day, 31, "1", "31"},
      {w->birthPage.year, 151, "1900", "2050"},
      {w->chosenPage.year, 151, "1900", "2050"},
      {w->birthPage.weekday, 7, "Sunday", "Saturday"},
      {w->chosenPage.weekday, 7, "Sunday", "Saturday"},
      {w->chosenPage.hour, 24, "0", "23"},
      {w->birthPage.hour, 24, "0", "23"},
      {w->chosenPage.minute, 60, "0", "59"},
      {w->birthPage.minute, 60, "0", "59"},
      {w->chosenPage.second, 60, "0", "59"},
      {w->birthPage.second, 60, "0", "59"},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list->objectName().toStdString());
    EXPECT_EQ(l.list->count(), l.count);
    EXPECT_EQ(l.list->itemText(0), QString::fromLatin1(l.first));
    EXPECT_EQ(l.list->itemText(l.count - 1), QString::fromLatin1(l.last));
    EXPECT_FALSE(l.list->isEditable());
    if (l.list != w->chosenPage.weekday && l.list != w->birthPage.weekday) {
      EXPECT_EQ(l.list->currentIndex(), 0);
    }
  }
  // 1 January 1900 was a Monday: each page's weekday follows its date.
  EXPECT_EQ(w->chosenPage.weekday->currentText(), QStringLiteral("Monday"));
  EXPECT_EQ(w->birthPage.weekday->currentText(), QStringLiteral("Monday"));
  EXPECT_EQ(Items(w->lstOptions),
            (QStringList{"Naming of The Child or Namakarana", "Tonsuring of Head", "Piercing of the Ear or Karnavedha",
                         "Thread Ceremony Or Upanayana", "First feeding of Solid Food (Annaprasan)",
                         "Starting of Education (Aksharabhyasa)", "Adoption of a Child"}));
  EXPECT_TRUE(CheckedRows(w->lstOptions).isEmpty());
  const char* const categories[] = {"Child Ceremonies",   "Marriage",          "Education",
                                    "Moving Into New Home", "Start On A New Job", "Start A New Business",
                                    "Travel",             "Construction",      "Financial Transactions",
                                    "Legal",              "Medical Treatment", "Buying and Selling"};
  for (int i = 0; i < 12; ++i) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("lblMainOptions_%1").arg(i));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromLatin1(categories[i]));
    EXPECT_EQ(qra::muhurtha::ui::ForeColor(label), QColor(0, 0, 0));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  }
  for (QLabel* zone :
       {w->chosenPage.zone.hour, w->chosenPage.zone.minute, w->birthPage.zone.hour, w->birthPage.zone.minute}) {
    EXPECT_EQ(zone->text(), QStringLiteral("0"));
  }
  EXPECT_TRUE(w->chosenPage.place.lat[0]->isChecked());
  EXPECT_TRUE(w->chosenPage.place.lon[0]->isChecked());
  EXPECT_TRUE(w->birthPage.place.lat[0]->isChecked());
  EXPECT_TRUE(w->birthPage.place.lon[0]->isChecked());
  EXPECT_TRUE(w->optSex[0]->isChecked());
  EXPECT_FALSE(w->chosenPage.zone.dst->isChecked());
  EXPECT_FALSE(w->birthPage.zone.dst->isChecked());
  for (QLineEdit* box : AllTextBoxes()) EXPECT_TRUE(box->text().isEmpty());
  for (QLineEdit* box : CoordinateBoxes()) EXPECT_EQ(box->maxLength(), 3);
  for (const char* name : {"cmdNext_0", "cmdNext_1", "cmdNext_2", "cmdBack_0", "cmdBack_1", "cmdBack_2", "cmdBack_3",
                           "cmdBack_4", "cmdBack_5", "cmdSearch_0", "cmdSearch_1", "cmdSave", "TS", "RTB",
                           "lblResult", "Label5", "Label2", "Label14", "lblFullBrand", "lblCobrand",
                           "lblTZHelp_Birth", "lblTZHelp_Muhurtha", "picResultBirth", "picMuhurthaDetails",
                           "picResultMuhurtha", "lblResultBirth_12", "lblMuhurthaDetails_12"}) {
    EXPECT_NE(w->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
  }
  EXPECT_EQ(w->lblResultBirth[12]->text(), QStringLiteral("Vaar"));
  EXPECT_EQ(w->lblMuhurthaDetails[0]->text(), QStringLiteral("Muhurtha Details"));
  EXPECT_EQ(w->lblResult->text(), QStringLiteral("Result"));
}

TEST_F(MuhurthaWindow, CategoryLabelsFillTheListAndKeepTheChoice) {
  w->lblMainOptions[9]->clicked();  // Legal
  EXPECT_EQ(Items(w->lstOptions), QStringList{"Legal"});
  w->lblMainOptions_Click(4);
  EXPECT_EQ(Items(w->lstOptions), QStringList{"Start On A New Job"});
  w->lblMainOptions_Click(11);
  w->lblMainOptions_Click(11);  // the same category twice: not doubled
  EXPECT_EQ(Items(w->lstOptions), (QStringList{"Buying Land", "Selling Land", "Buying Item", "Sell Item"}));

  // "Marriage" checked, then category 0: seven unchecked activities, and the
  // choice stays "Marriage", with which Next goes on.
  w->lblMainOptions_Click(1);
  ToggleCheck(w->lstOptions, 1);
  EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "Marriage");
  w->lblMainOptions_Click(0);
  EXPECT_EQ(w->lstOptions->count(), 7);
  EXPECT_TRUE(CheckedRows(w->lstOptions).isEmpty());
  EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "Marriage");
  w->cmdNext[0]->click();
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  EXPECT_EQ(Page(*w), QStringLiteral("picSearchMode"));
}

TEST_F(MuhurthaWindow, TheCheckHighestInTheListWins) {
  ToggleCheck(w->lstOptions, 3);
  EXPECT_EQ(CheckedRows(w->lstOptions), QList<int>{3});
  EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "Thread Ceremony Or Upanayana");
  ToggleCheck(w->lstOptions, 5);  // below: taken away at once
  EXPECT_EQ(CheckedRows(w->lstOptions), QList<int>{3});
  EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "Thread Ceremony Or Upanayana");
  ToggleCheck(w->lstOptions, 1);  // above: the choice moves
  EXPECT_EQ(CheckedRows(w->lstOptions), QList<int>{1});
  EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "Tonsuring of Head");
  ToggleCheck(w->lstOptions, 1);  // unchecked: no choice
  EXPECT_TRUE(CheckedRows(w->lstOptions).isEmpty());
  EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "");
}

TEST_F(MuhurthaWindow, NextNeedsEachPageChecked) {
  w->cmdNext[0]->click();
  ASSERT_EQ(MessageLog::Texts(), QStringList{"Please Select A Subject"});
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(Page(*w), QStringLiteral("picMainScreen"));

  ToggleCheck(w->lstOptions, 1);
  w->cmdNext[0]->click();
  EXPECT_EQ(Page(*w), QStringLiteral("picSearchMode"));

  MessageLog::Clear();
  w->chosenPage.place.degreeLat->setText(QStringLiteral("28"));
  w->cmdNext[1]->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Enter Minute in Latitude"});
  EXPECT_EQ(w->focusWidget(), w->chosenPage.place.minuteLat);
  EXPECT_EQ(Page(*w), QStringLiteral("picSearchMode"));
  w->chosenPage.place.minuteLat->setText(QStringLiteral("39"));
  w->chosenPage.place.degreeLong->setText(QStringLiteral("180"));  // beyond 179
  w->chosenPage.place.minuteLong->setText(QStringLiteral("13"));
  MessageLog::Clear();
  w->cmdNext[1]->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Enter Value Between 0 And 179 in the Degree of Longitude"});
  EXPECT_EQ(w->focusWidget(), w->chosenPage.place.degreeLong);
  w->chosenPage.place.degreeLong->setText(QStringLiteral("77"));
  // A date of the birth page that cannot be: reported here too, focus stays.
  w->birthPage.month->setCurrentIndex(1);
  w->birthPage.day->setCurrentIndex(28);  // 29 February 1900
  MessageLog::Clear();
  w->cmdNext[1]->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Enter Correct Date Or Month!"});
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);
  EXPECT_EQ(w->focusWidget(), w->chosenPage.place.degreeLong);
  w->birthPage.day->setCurrentIndex(27);
  MessageLog::Clear();
  w->cmdNext[1]->click();
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  EXPECT_EQ(Page(*w), QStringLiteral("picBirthDetails"));

  w->txtBirthName->setText(QStringLiteral("   "));
  w->cmdNext[2]->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Enter Your Name"});
  EXPECT_EQ(w->focusWidget(), w->txtBirthName);
  EXPECT_EQ(Page(*w), QStringLiteral("picBirthDetails"));
}

// Back on each page: which page comes to the front, whether the activity is
// dropped, and that both input pages are cleared (the zone labels, DST boxes
// and options stay as they were).
TEST_F(MuhurthaWindow, BackClearsBothInputPages) {
  struct Case {
    int index;
    const char* page;  // nullptr: nothing happens
    bool dropsActivity;
  };
  const Case cases[] = {
      {0, nullptr, false},          {1, "picMainScreen", false}, {2, "picSearchMode", false},
      {3, "picMainScreen", true},   {4, "picMainScreen", true},  {5, "picMainScreen", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ToggleCheck(w->lstOptions, 2);
    ASSERT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "Piercing of the Ear or Karnavedha");
    FillInputs();
    w->birthPage.zone.hour->setText(QStringLiteral("-5"));
    w->chosenPage.zone.minute->setText(QStringLiteral("30"));
    w->birthPage.zone.dst->setChecked(true);
    w->chosenPage.place.lat[1]->setChecked(true);
    w->birthPage.place.lon[1]->setChecked(true);
    w->optSex[1]->setChecked(true);
    w->BringToFront(w->picBirthDetails);

    w->cmdBack_Click(c.index);

    if (!c.page) {
      EXPECT_EQ(Page(*w), QStringLiteral("picBirthDetails"));
      EXPECT_EQ(w->chosenPage.place.city->text(), QStringLiteral("14"));
      EXPECT_EQ(w->birthPage.year->currentIndex(), 3);
    } else {
      EXPECT_EQ(Page(*w), QString::fromLatin1(c.page));
      for (QLineEdit* box : AllTextBoxes()) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
      for (QComboBox* list : {w->chosenPage.month, w->chosenPage.day, w->chosenPage.year, w->chosenPage.hour,
                              w->chosenPage.minute, w->chosenPage.second, w->birthPage.month, w->birthPage.day,
                              w->birthPage.year, w->birthPage.hour, w->birthPage.minute, w->birthPage.second}) {
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
      }
      // Of 1 January 1900.
      EXPECT_EQ(w->chosenPage.weekday->currentText(), QStringLiteral("Monday"));
      EXPECT_EQ(w->birthPage.weekday->currentText(), QStringLiteral("Monday"));
    }
    EXPECT_EQ(w->birthPage.zone.hour->text(), QStringLiteral("-5"));
    EXPECT_EQ(w->chosenPage.zone.minute->text(), QStringLiteral("30"));
    EXPECT_TRUE(w->birthPage.zone.dst->isChecked());
    EXPECT_TRUE(w->chosenPage.place.lat[1]->isChecked());
    EXPECT_TRUE(w->birthPage.place.lon[1]->isChecked());
    EXPECT_TRUE(w->optSex[1]->isChecked());
    if (c.dropsActivity) {
      EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "");
      EXPECT_TRUE(CheckedRows(w->lstOptions).isEmpty());
    } else {
      EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strSelectedActivity, "Piercing of the Ear or Karnavedha");
      EXPECT_EQ(CheckedRows(w->lstOptions), QList<int>{2});
    }
    // Reset for the next case.
    if (!c.dropsActivity) ToggleCheck(w->lstOptions, 2);
    ASSERT_TRUE(CheckedRows(w->lstOptions).isEmpty());
  }
  // Back from a result page, then Next asks for a subject again.
  ToggleCheck(w->lstOptions, 0);
  w->cmdBack[4]->click();
  MessageLog::Clear();
  w->cmdNext[0]->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Select A Subject"});
}

// Each input page's weekday list shows the weekday of the page's own date;
// the user may choose another, which holds until that date changes again.
TEST_F(MuhurthaWindow, WeekdayFollowsEachPagesDate) {
  struct PageLists {
    const char* page;
    QComboBox* month;
    QComboBox* day;
    QComboBox* year;
    QComboBox* weekday;
    QComboBox* hour;
    QComboBox* otherWeekday;  // of the other page: never moved by this page's date
  };
  const PageLists pages[] = {
      {"birth", w->birthPage.month, w->birthPage.day, w->birthPage.year, w->birthPage.weekday, w->birthPage.hour,
       w->chosenPage.weekday},
      {"chosen", w->chosenPage.month, w->chosenPage.day, w->chosenPage.year, w->chosenPage.weekday, w->chosenPage.hour,
       w->birthPage.weekday},
  };
  // Dates set year, month, day in turn; weekdays worked out by hand.
  struct DateCase {
    const char* year;
    int month;  // list position: January is 0
    int day;    // list position: the 1st is 0
    const char* weekday;
  };
  const DateCase dates[] = {
      {"1962", 1, 4, "Monday"},     // 5 February 1962
      {"1947", 7, 14, "Friday"},    // 15 August 1947
      {"1947", 7, 15, "Saturday"},  // 16 August 1947
      {"2000", 0, 0, "Saturday"},   // 1 January 2000
      {"1962", 1, 4, "Monday"},
  };
  for (const PageLists& p : pages) {
    SCOPED_TRACE(p.page);
    EXPECT_EQ(p.weekday->currentText(), QStringLiteral("Monday"));  // 1 January 1900
    const QString other = p.otherWeekday->currentText();
    for (const DateCase& d : dates) {
      p.year->setCurrentText(QString::fromLatin1(d.year));
      p.month->setCurrentIndex(d.month);
      p.day->setCurrentIndex(d.day);
      EXPECT_EQ(p.weekday->currentText(), QString::fromLatin1(d.weekday)) << d.year << " " << d.month << " " << d.day;
    }
    EXPECT_EQ(p.otherWeekday->currentText(), other);

    // The user's own weekday holds while other fields change ...
    Choose(p.weekday, "Sunday");
    Choose(p.hour, "14");
    EXPECT_EQ(p.weekday->currentText(), QStringLiteral("Sunday"));
    // ... until the date changes: 6 February 1962.
    p.day->setCurrentIndex(5);
    EXPECT_EQ(p.weekday->currentText(), QStringLiteral("Tuesday"));
    // A date that cannot be leaves the weekday alone: 31 February 1962.
    Choose(p.weekday, "Thursday");
    p.day->setCurrentIndex(30);
    EXPECT_EQ(p.weekday->currentText(), QStringLiteral("Thursday"));
    p.month->setCurrentIndex(2);  // 31 March 1962
    EXPECT_EQ(p.weekday->currentText(), QStringLiteral("Saturday"));
  }
}

// Tab from the field before an option pair, and Shift+Tab from the field
// after it, reach the pair at its checked option, whichever it is and
// however it came to be checked.
TEST_F(MuhurthaWindow, TabReachesTheCheckedOptionOfEachPair) {
  struct Pair {
    QWidget* page;
    QWidget* before;
    std::array<QRadioButton*, 2> options;
    QWidget* after;
  };
  const Pair pairs[] = {
      {w->picSearchMode, w->chosenPage.place.minuteLat, w->chosenPage.place.lat, w->chosenPage.place.degreeLong},
      {w->picSearchMode, w->chosenPage.place.minuteLong, w->chosenPage.place.lon, w->chosenPage.place.city},
      {w->picBirthDetails, w->txtBirthName, w->optSex, w->birthPage.month},
      {w->picBirthDetails, w->birthPage.place.minuteLat, w->birthPage.place.lat, w->birthPage.place.degreeLong},
      {w->picBirthDetails, w->birthPage.place.minuteLong, w->birthPage.place.lon, w->birthPage.place.city},
  };
  const auto tabFrom = [this](QWidget* field, bool forward) {
    field->setFocus();
    if (forward) {
      Press(field, Qt::Key_Tab, QStringLiteral("\t"));
    } else {
      Press(field, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    }
    return w->focusWidget() ? w->focusWidget()->objectName() : QString();
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.options[0]->objectName().toStdString());
    w->BringToFront(p.page);
    const auto expectBothWays = [&](int checked, const char* how) {
      const QRadioButton* option = p.options[static_cast<std::size_t>(checked)];
      ASSERT_TRUE(option->isChecked()) << how;
      EXPECT_EQ(tabFrom(p.before, true), option->objectName()) << how << ", Tab";
      EXPECT_EQ(tabFrom(p.after, false), option->objectName()) << how << ", Shift+Tab";
    };
    expectBothWays(0, "as opened");
    qra::test::muhurtha::ClickAt(p.options[1], QPoint(6, p.options[1]->height() / 2));
    expectBothWays(1, "second clicked");
    qra::test::muhurtha::ClickAt(p.options[0], QPoint(6, p.options[0]->height() / 2));
    expectBothWays(0, "first clicked");
    p.options[1]->setChecked(true);
    expectBothWays(1, "second checked by code");
    p.options[0]->setChecked(true);
    expectBothWays(0, "first checked by code");
    p.options[1]->setFocus();  // the focus on the other option, then away
    expectBothWays(0, "first checked, second focused");
  }
}

TEST_F(MuhurthaWindow, CoordinateBoxesTakeDigitsOnly) {
  for (QLineEdit* box : CoordinateBoxes()) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setFocus();
    MessageLog::Clear();
    Press(box, Qt::Key_1, QStringLiteral("1"));
    Press(box, Qt::Key_9, QStringLiteral("9"));
    EXPECT_EQ(box->text(), QStringLiteral("19"));
    EXPECT_TRUE(MessageLog::Texts().isEmpty());
    struct Refused {
      Qt::Key key;
      const char* text;
    } refused[] = {{Qt::Key_A, "a"}, {Qt::Key_Minus, "-"}, {Qt::Key_Period, "."}, {Qt::Key_Space, " "}};
    for (const Refused& r : refused) {
      MessageLog::Clear();
      Press(box, r.key, QString::fromLatin1(r.text));
      EXPECT_EQ(box->text(), QStringLiteral("19")) << r.text;
      ASSERT_EQ(MessageLog::Texts(), QStringList{"Please Enter Only Characters"}) << r.text;
      EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
    }
    MessageLog::Clear();
    Press(box, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    Press(box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);  // select all: an editing key
    Press(box, Qt::Key_Delete, QString());
    EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(MessageLog::Texts().isEmpty());
    // Other boxes are not filtered.
    MessageLog::Clear();
    Press(w->chosenPage.place.city, Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(MessageLog::Texts().isEmpty());
    w->chosenPage.place.city->clear();
  }
}

TEST_F(MuhurthaWindow, TimeZonePickerFillsThePageThatAskedForIt) {
  struct Case {
    bool chosenPage;
    int position;
    const char* hours;
    const char* minutes;
  };
  const Case cases[] = {
      {true, 34, "-5", "30"},   // Indian Time
      {false, 46, "-13", "0"},  // New Zealand Std Summer Time
      {false, 29, "0", "0"},    // Greenwich Mean Time
      {true, 50, "3", "30"},    // Newfoundland Standard Time
      {true, 5, "-10", "30"},   // Australian Central Daylight Time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    for (QLabel* label :
         {w->chosenPage.zone.hour, w->chosenPage.zone.minute, w->birthPage.zone.hour, w->birthPage.zone.minute}) {
      label->setText(QStringLiteral("7"));
    }
    (c.chosenPage ? w->chosenPage.zone.help : w->birthPage.zone.help)->clicked();
    auto* picker = Forms::Find<frmMuhurthaTimeZone>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->lstTimeZone->count(), 71);
    EXPECT_EQ(picker->Caption(), QStringLiteral("Quarvel Dadevovu Duvizevod"));
    picker->lstTimeZone->setCurrentRow(c.position);
    emit picker->lstTimeZone->itemDoubleClicked(picker->lstTimeZone->item(c.position));
    EXPECT_FALSE(Forms::IsLoaded<frmMuhurthaTimeZone>());
    QLabel* hour = c.chosenPage ? w->chosenPage.zone.hour : w->birthPage.zone.hour;
    QLabel* minute = c.chosenPage ? w->chosenPage.zone.minute : w->birthPage.zone.minute;
    QLabel* otherHour = c.chosenPage ? w->birthPage.zone.hour : w->chosenPage.zone.hour;
    QLabel* otherMinute = c.chosenPage ? w->birthPage.zone.minute : w->chosenPage.zone.minute;
    EXPECT_EQ(hour->text(), QString::fromLatin1(c.hours));
    EXPECT_EQ(minute->text(), QString::fromLatin1(c.minutes));
    EXPECT_EQ(otherHour->text(), QStringLiteral("7"));
    EXPECT_EQ(otherMinute->text(), QStringLiteral("7"));
  }
}

TEST_F(MuhurthaWindow, TimeZonePickerQuitAndEmptyDoubleClickChangeNothing) {
  w->lblTZHelp_Muhurtha_Click();
  auto* picker = Forms::Find<frmMuhurthaTimeZone>();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->lstTimeZone->selectedItems().isEmpty());
  picker->lstTimeZone_DblClick();  // nothing selected
  EXPECT_TRUE(Forms::IsLoaded<frmMuhurthaTimeZone>());
  EXPECT_EQ(w->chosenPage.zone.hour->text(), QStringLiteral("0"));
  picker->lstTimeZone->setCurrentRow(34);
  picker->cmdQuit->click();
  EXPECT_FALSE(Forms::IsLoaded<frmMuhurthaTimeZone>());
  EXPECT_EQ(w->chosenPage.zone.hour->text(), QStringLiteral("0"));
  EXPECT_EQ(w->chosenPage.zone.minute->text(), QStringLiteral("0"));
}

// Enter in the list (Return or the keypad's Enter) picks the selected zone
// as a double-click does; Escape is Quit, from the list or the button.
TEST_F(MuhurthaWindow, TimeZonePickerKeys) {
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool onQuit;    // the key goes to the Quit button, else to the list
    bool selected;  // Indian Time selected with the arrow keys first
    bool picks;     // the zone reaches the labels
    bool closes;
  };
  const Case cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, false, true, true, true},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true, true, true},
      {"Return, nothing selected", Qt::Key_Return, Qt::NoModifier, false, false, false, false},
      {"Escape in the list", Qt::Key_Escape, Qt::NoModifier, false, true, false, true},
      {"Escape on Quit", Qt::Key_Escape, Qt::NoModifier, true, true, false, true},
      {"Escape, nothing selected", Qt::Key_Escape, Qt::NoModifier, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->birthPage.zone.hour->setText(QStringLiteral("7"));
    w->birthPage.zone.minute->setText(QStringLiteral("7"));
    w->lblTZHelp_Birth_Click();
    auto* picker = Forms::Find<frmMuhurthaTimeZone>();
    ASSERT_NE(picker, nullptr);
    picker->lstTimeZone->setFocus();
    if (c.selected) {
      picker->lstTimeZone->setCurrentRow(33);  // Hawaiian War Time, then one down
      Press(picker->lstTimeZone, Qt::Key_Down, QString());
      ASSERT_EQ(picker->lstTimeZone->currentItem()->text(), QStringLiteral("Indian Time, IST, -5.5"));
    }
    QWidget* target = c.onQuit ? static_cast<QWidget*>(picker->cmdQuit) : picker->lstTimeZone;
    const QString text = c.key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r");
    Press(target, c.key, text, c.modifiers);
    EXPECT_EQ(Forms::IsLoaded<frmMuhurthaTimeZone>(), !c.closes);
    EXPECT_EQ(w->birthPage.zone.hour->text(), c.picks ? QStringLiteral("-5") : QStringLiteral("7"));
    EXPECT_EQ(w->birthPage.zone.minute->text(), c.picks ? QStringLiteral("30") : QStringLiteral("7"));
    EXPECT_EQ(w->chosenPage.zone.hour->text(), QStringLiteral("0"));
    Forms::Unload<frmMuhurthaTimeZone>();
    qra::test::FlushDeletes();
  }
}

// A picker that has handed its zone to the page that asked, or was closed
// without a pick, writes nowhere afterwards: a double-click or Enter that
// still reaches it before it is gone leaves every zone label as it was.
TEST_F(MuhurthaWindow, TimeZonePickerForgetsThePageAfterAPickOrAClose) {
  struct Case {
    const char* what;
    void (*close)(frmMuhurthaTimeZone& picker);
    const char* hours;  // the birth page's labels afterwards
    const char* minutes;
  };
  const Case cases[] = {
      {"a pick",
       [](frmMuhurthaTimeZone& picker) {
         picker.lstTimeZone->setCurrentRow(34);  // Indian Time
         picker.lstTimeZone_DblClick();
       },
       "-5", "30"},
      {"Quit", [](frmMuhurthaTimeZone& picker) { picker.cmdQuit->click(); }, "7", "7"},
      {"Escape", [](frmMuhurthaTimeZone& picker) { Press(picker.lstTimeZone, Qt::Key_Escape, QStringLiteral("\x1b")); },
       "7", "7"},
      {"the close box", [](frmMuhurthaTimeZone& picker) { picker.close(); }, "7", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (QLabel* label :
         {w->chosenPage.zone.hour, w->chosenPage.zone.minute, w->birthPage.zone.hour, w->birthPage.zone.minute}) {
      label->setText(QStringLiteral("7"));
    }
    w->lblTZHelp_Birth_Click();
    const QPointer<frmMuhurthaTimeZone> picker = Forms::Find<frmMuhurthaTimeZone>();
    ASSERT_NE(picker, nullptr);
    c.close(*picker);
    EXPECT_FALSE(Forms::IsLoaded<frmMuhurthaTimeZone>());
    ASSERT_FALSE(picker.isNull());  // unloaded, deleted only when control returns to the event loop
    picker->lstTimeZone->setCurrentRow(46);  // New Zealand Std Summer Time
    picker->lstTimeZone_DblClick();
    Press(picker->lstTimeZone, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w->birthPage.zone.hour->text(), QString::fromLatin1(c.hours));
    EXPECT_EQ(w->birthPage.zone.minute->text(), QString::fromLatin1(c.minutes));
    EXPECT_EQ(w->chosenPage.zone.hour->text(), QStringLiteral("7"));
    EXPECT_EQ(w->chosenPage.zone.minute->text(), QStringLiteral("7"));
    qra::test::FlushDeletes();
    EXPECT_TRUE(picker.isNull());
  }
}

TEST_F(MuhurthaWindow, PlaceSearchOfEachPage) {
  w->cmdSearch[0]->click();
  ASSERT_EQ(MessageLog::Texts(), QStringList{"Please Enter City"});
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);
  EXPECT_EQ(w->focusWidget(), w->chosenPage.place.city);
  EXPECT_FALSE(Forms::IsLoaded("frmBrowser"));

  w->chosenPage.place.city->setText(QStringLiteral("  New Delhi "));
  w->chosenPage.place.state->setText(QStringLiteral("Delhi"));
  w->chosenPage.place.country->setText(QStringLiteral(" India"));
  MessageLog::Clear();
  w->cmdSearch[0]->click();
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  EXPECT_EQ(qra::shell::strSearchCity, QStringLiteral("New Delhi"));
  EXPECT_EQ(qra::shell::strSearchState, QStringLiteral("Delhi"));
  EXPECT_EQ(qra::shell::strSearchCountry, QStringLiteral("India"));
  qra::platform::Form* first = Forms::Find("frmBrowser");
  ASSERT_NE(first, nullptr);

  // The birth page's button searches for the birth place, in a fresh window.
  w->birthPage.place.city->setText(QStringLiteral("Pune"));
  w->birthPage.place.state->setText(QStringLiteral("Maharashtra"));
  w->cmdSearch[1]->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Enter Country"});
  EXPECT_EQ(w->focusWidget(), w->birthPage.place.country);
  w->birthPage.place.country->setText(QStringLiteral("India"));
  w->cmdSearch[1]->click();
  EXPECT_EQ(qra::shell::strSearchCity, QStringLiteral("Pune"));
  EXPECT_EQ(qra::shell::strSearchState, QStringLiteral("Maharashtra"));
  qra::test::FlushDeletes();
  EXPECT_NE(Forms::Find("frmBrowser"), nullptr);
  int browsers = 0;
  for (qra::platform::Form* form : Forms::LoadedForms()) browsers += form->Name() == QStringLiteral("frmBrowser");
  EXPECT_EQ(browsers, 1);
}

TEST_F(MuhurthaWindow, HoverColoursTheCategoryUnderThePointer) {
  auto move = [](QWidget* target, int x) {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, 5), target->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  };
  const QColor black(0, 0, 0);
  const QColor green(0, 128, 0);
  move(w->lblMainOptions[3], 10);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(qra::muhurtha::ui::ForeColor(w->lblMainOptions[static_cast<std::size_t>(i)]), i == 3 ? green : black);
  }
  move(w->lblMainOptions[7], 10);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(qra::muhurtha::ui::ForeColor(w->lblMainOptions[static_cast<std::size_t>(i)]), i == 7 ? green : black);
  }
  // Dragged out of the label: that label turns black.
  move(w->lblMainOptions[7], w->lblMainOptions[7]->width() + 30);
  EXPECT_EQ(qra::muhurtha::ui::ForeColor(w->lblMainOptions[7]), black);
  move(w->lblMainOptions[2], 10);
  move(w->picMainScreen, 400);  // the page's background
  for (auto* label : w->lblMainOptions) EXPECT_EQ(qra::muhurtha::ui::ForeColor(label), black);
}

TEST_F(MuhurthaWindow, MenusAndLinksOpenTheirPages) {
  const auto address = [](qra::shell::Page page) { return QString::fromStdString(qra::shell::PageAddress(page)); };
  const struct {
    const char* name;
    qra::shell::Page page;
  } actions[] = {{"mnuOnline", qra::shell::Page::OnlineHelp},
                 {"mnuVisit", qra::shell::Page::Home},
                 {"mnuUpdate", qra::shell::Page::Download},
                 {"mnuDonate", qra::shell::Page::Donate}};
  for (const auto& a : actions) {
    UrlLog::Clear();
    auto* action = w->findChild<QAction*>(QString::fromLatin1(a.name));
    ASSERT_NE(action, nullptr) << a.name;
    action->trigger();
    EXPECT_EQ(UrlLog::Urls(), QStringList{address(a.page)}) << a.name;
  }
  const std::pair<qra::shell::LinkLabel*, qra::shell::Page> links[] = {
      {w->Label14, qra::shell::Page::Home},
      {w->Label2, qra::shell::Page::Home},
      {w->lblFullBrand, qra::shell::Page::FullBrand},
      {w->lblCobrand, qra::shell::Page::CoBrand}};
  for (const auto& [label, page] : links) {
    UrlLog::Clear();
    emit label->clicked();
    EXPECT_EQ(UrlLog::Urls(), QStringList{address(page)}) << label->objectName().toStdString();
  }
  w->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
  EXPECT_TRUE(Forms::IsLoaded("frmAbout"));
  qra::platform::SetPicMainVisible(false);
  w->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
  EXPECT_FALSE(Forms::IsLoaded<frmMuhurthaMain>());
  EXPECT_TRUE(qra::platform::PicMainVisible());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(MuhurthaWindow, WaitPageIsPaintedAndTakesNoInput) {
  ToggleCheck(w->lstOptions, 1);
  w->cmdNext[0]->click();
  for (QLineEdit* box : CoordinateBoxes()) box->setText(QStringLiteral("10"));
  w->cmdNext[1]->click();
  w->txtBirthName->setText(QStringLiteral("Asha"));

  PaintCounter counter;
  w->picMessage->installEventFilter(&counter);
  int pauses = 0;
  const auto previous = frmMuhurthaMain::SetWaitPause([&](int milliseconds) {
    ++pauses;
    EXPECT_EQ(milliseconds, 3000);
    EXPECT_EQ(w->PageInFront(), w->picMessage);
    EXPECT_GT(counter.paints, 0);  // painted before the pause
    // Input meanwhile is thrown away: a click on a link, a key, closing.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->lblFullBrand->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->lblFullBrand, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), w->lblFullBrand->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->lblFullBrand, &release);
    Press(w->txtBirthName, Qt::Key_X, QStringLiteral("x"));
    w->Frame()->close();
    QCoreApplication::processEvents();
  });
  w->cmdNext[2]->click();
  frmMuhurthaMain::SetWaitPause(previous);
  w->picMessage->removeEventFilter(&counter);

  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(UrlLog::Urls().isEmpty());
  EXPECT_EQ(w->txtBirthName->text(), QStringLiteral("Asha"));
  ASSERT_TRUE(Forms::IsLoaded<frmMuhurthaMain>());
  EXPECT_EQ(w->PageInFront(), w->picMuhurthaResult);
  EXPECT_EQ(w->TS->currentIndex(), 0);
  EXPECT_EQ(w->ResultPageInFront(), w->picResultBirth);
  // Input works again afterwards.
  emit w->lblFullBrand->clicked();
  EXPECT_EQ(UrlLog::Urls().size(), 1);
}

// ---- a whole judgement, as the user makes it ----------------------------------

// An activity of a category, chosen for 5 March 2010 at 10:30 in New Delhi
// (Indian Time), for a girl born on 15 May 1985 at 6:45 in Pune (Indian
// Time).
void EnterJudgement(frmMuhurthaMain* w, int category, const char* activity) {
  w->lblMainOptions_Click(category);
  const int row = static_cast<int>(Items(w->lstOptions).indexOf(QString::fromLatin1(activity)));
  ASSERT_GE(row, 0) << activity;
  ToggleCheck(w->lstOptions, row);
  w->cmdNext[0]->click();
  ASSERT_EQ(w->PageInFront(), w->picSearchMode);

  Choose(w->chosenPage.month, "March");
  Choose(w->chosenPage.day, "5");
  Choose(w->chosenPage.year, "2010");
  Choose(w->chosenPage.hour, "10");
  Choose(w->chosenPage.minute, "30");
  Choose(w->chosenPage.second, "45");
  TypeCoordinates(w->chosenPage, "28", "39", "77", "13");
  w->chosenPage.place.city->setText(QStringLiteral(" New Delhi"));
  w->chosenPage.place.state->setText(QStringLiteral("Delhi "));
  w->chosenPage.place.country->setText(QStringLiteral("India"));
  PickZone(w->chosenPage.zone.help, 34);
  w->cmdNext[1]->click();
  ASSERT_EQ(w->PageInFront(), w->picBirthDetails);

  w->txtBirthName->setText(QStringLiteral("  Asha Rao "));
  w->optSex[1]->setChecked(true);
  Choose(w->birthPage.month, "May");
  Choose(w->birthPage.day, "15");
  Choose(w->birthPage.year, "1985");
  Choose(w->birthPage.hour, "6");
  Choose(w->birthPage.minute, "45");
  TypeCoordinates(w->birthPage, "18", "31", "73", "51");
  w->birthPage.place.city->setText(QStringLiteral("Pune"));
  w->birthPage.place.country->setText(QStringLiteral("India"));
  PickZone(w->birthPage.zone.help, 34);
}

// Tonsuring of Head, the second activity of the first category.
void EnterTonsuring(frmMuhurthaMain* w) { EnterJudgement(w, 0, "Tonsuring of Head"); }

// ---- keyboard ------------------------------------------------------------------

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

const char* KeyName(Qt::Key key) {
  switch (key) {
    case Qt::Key_Space:
      return "Space";
    case Qt::Key_Return:
      return "Return";
    case Qt::Key_Enter:
      return "keypad Enter";
    default:
      return "another key";
  }
}

// The chosen-moment page filled as a user fills it: a date, coordinates and
// a place.
void FillChosenPage(frmMuhurthaMain* w) {
  Choose(w->chosenPage.month, "March");
  Choose(w->chosenPage.day, "5");
  Choose(w->chosenPage.year, "2010");
  TypeCoordinates(w->chosenPage, "28", "39", "77", "13");
  w->chosenPage.place.city->setText(QStringLiteral("New Delhi"));
  w->chosenPage.place.country->setText(QStringLiteral("India"));
}

// A page that comes to the front has the focus on its first field, so that
// what the user types next goes there, whether the page came by the mouse or
// by the keyboard: Back on the birth page, the chosen-moment page filled
// again, Next, and the name typed at once stays in the name box on the birth
// page.
TEST_F(MuhurthaWindow, APageComesToTheFrontWithTheFocusOnItsFirstField) {
  const auto byMouse = [](QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
  const auto byKeyboard = [](QPushButton* button) {
    // Tab on to the button, then Enter.
    for (int tabs = 0; tabs < 60 && QApplication::focusWidget() != button; ++tabs) qra::test::PressTab();
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
  };
  const struct {
    const char* how;
    std::function<void(QPushButton*)> press;
  } ways[] = {{"mouse", byMouse}, {"keyboard", byKeyboard}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    w = qra::test::muhurtha::OpenMuhurthaWindow();
    qra::test::ActivateWindowOf(w);
    ToggleCheck(w->lstOptions, 1);
    // The chosen-moment page comes (from the activity page, then back from
    // the birth page) on its first list; filled and left by Next, the birth
    // page comes on its name.
    for (QPushButton* toChosenPage : {w->cmdNext[0], w->cmdBack[2]}) {
      way.press(toChosenPage);
      ASSERT_EQ(w->PageInFront(), w->picSearchMode);
      EXPECT_EQ(QApplication::focusWidget(), w->chosenPage.month) << FocusName().toStdString();
      FillChosenPage(w);
      way.press(w->cmdNext[1]);
      ASSERT_EQ(w->PageInFront(), w->picBirthDetails);
      EXPECT_EQ(QApplication::focusWidget(), w->txtBirthName) << FocusName().toStdString();
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(w->txtBirthName->text(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(w->PageInFront(), w->picBirthDetails);
    EXPECT_EQ(w->chosenPage.place.city->text(), QStringLiteral("New Delhi"));

    // Back twice: the activity page at its first category.
    way.press(w->cmdBack[2]);
    ASSERT_EQ(w->PageInFront(), w->picSearchMode);
    EXPECT_EQ(QApplication::focusWidget(), w->chosenPage.month) << FocusName().toStdString();
    way.press(w->cmdBack[1]);
    ASSERT_EQ(w->PageInFront(), w->picMainScreen);
    EXPECT_EQ(QApplication::focusWidget(), w->lblMainOptions[0]) << FocusName().toStdString();
  }
}

// After a judgement the focus is on the result tabs; Back on a result page
// brings the activity page with the focus on its first category; a tab
// clicked with the mouse while the focus is on a result page's button moves
// it to the new page's first field.
TEST_F(MuhurthaWindow, ResultPagesTakeTheFocusOnTheirTabs) {
  qra::test::ActivateWindowOf(w);
  EnterTonsuring(w);
  ASSERT_EQ(NextWithInjectedPause(w), 1);
  ASSERT_EQ(w->PageInFront(), w->picMuhurthaResult);
  EXPECT_EQ(QApplication::focusWidget(), w->TS) << FocusName().toStdString();
  // The arrow keys go on through the tabs, the focus staying on them.
  QTest::keyClick(w->TS, Qt::Key_Right);
  EXPECT_EQ(w->ResultPageInFront(), w->picMuhurthaDetails);
  EXPECT_EQ(QApplication::focusWidget(), w->TS) << FocusName().toStdString();
  w->cmdBack[5]->setFocus(Qt::OtherFocusReason);
  qra::test::muhurtha::ClickTab(w->TS, 2);
  EXPECT_EQ(w->ResultPageInFront(), w->picResultMuhurtha);
  EXPECT_EQ(QApplication::focusWidget(), w->RTB) << FocusName().toStdString();
  QTest::mouseClick(w->cmdBack[4], Qt::LeftButton);
  ASSERT_EQ(w->PageInFront(), w->picMainScreen);
  EXPECT_EQ(QApplication::focusWidget(), w->lblMainOptions[0]) << FocusName().toStdString();
}

// "TZ Help" is reached by Tab on each input page, right after its DST box,
// and Space or Enter on it opens the picker for that page. However the picker
// closes (a double-click, Enter in its list, Escape), the keyboard is back on
// "TZ Help" in the active Muhurtha window.
TEST_F(MuhurthaWindow, TabReachesTimeZoneHelpAndTheKeyboardOpensThePicker) {
  enum class Close { DoubleClick, Enter, Escape };
  const struct {
    const char* page;
    Qt::Key key;
    Close close;
  } cases[] = {{"chosen", Qt::Key_Space, Close::DoubleClick}, {"chosen", Qt::Key_Return, Close::Enter},
               {"birth", Qt::Key_Space, Close::Escape}, {"birth", Qt::Key_Enter, Close::Enter}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + KeyName(c.key) + " close " + std::to_string(static_cast<int>(c.close)));
    w = qra::test::muhurtha::OpenMuhurthaWindow();
    qra::test::ActivateWindowOf(w);
    const bool chosen = std::string_view(c.page) == "chosen";
    const frmMuhurthaMain::InputPage& page = chosen ? w->chosenPage : w->birthPage;
    w->BringToFront(chosen ? w->picSearchMode : w->picBirthDetails);
    ASSERT_EQ(QApplication::focusWidget(), chosen ? static_cast<QWidget*>(w->chosenPage.month) : w->txtBirthName)
        << FocusName().toStdString();
    QWidget* previous = nullptr;
    for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != page.zone.help; ++tabs) {
      previous = QApplication::focusWidget();
      qra::test::PressTab();
    }
    ASSERT_EQ(QApplication::focusWidget(), page.zone.help) << FocusName().toStdString();
    EXPECT_EQ(previous, page.zone.dst);
    EXPECT_FALSE(Forms::IsLoaded<frmMuhurthaTimeZone>());
    QTest::keyClick(page.zone.help, c.key);
    auto* picker = Forms::Find<frmMuhurthaTimeZone>();
    ASSERT_NE(picker, nullptr);
    // The picker has the keyboard (on an X server only once the server says
    // so), so that the Muhurtha window has to be given it back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
    ASSERT_EQ(QApplication::focusWidget(), picker->lstTimeZone) << FocusName().toStdString();
    picker->lstTimeZone->setCurrentRow(34);
    switch (c.close) {
      case Close::DoubleClick:
        emit picker->lstTimeZone->itemDoubleClicked(picker->lstTimeZone->item(34));
        break;
      case Close::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
      case Close::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(Forms::IsLoaded<frmMuhurthaTimeZone>());
    const bool picked = c.close != Close::Escape;
    EXPECT_EQ(page.zone.hour->text(), picked ? QStringLiteral("-5") : QStringLiteral("0"));  // Indian Time
    EXPECT_EQ(page.zone.minute->text(), picked ? QStringLiteral("30") : QStringLiteral("0"));
    const frmMuhurthaMain::InputPage& other = chosen ? w->birthPage : w->chosenPage;
    EXPECT_EQ(other.zone.hour->text(), QStringLiteral("0"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w->window(); }));
    EXPECT_EQ(QApplication::focusWidget(), page.zone.help) << FocusName().toStdString();
  }
}

// Each category reached from the first by Tab shows, on Space and on Enter,
// the list its click shows; after the last category Tab goes on to the list.
TEST_F(MuhurthaWindow, EveryCategoryOpensItsListFromTheKeyboard) {
  qra::test::ActivateWindowOf(w);
  w->BringToFront(w->picMainScreen);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    qra::shell::LinkLabel* label = w->lblMainOptions[static_cast<std::size_t>(i)];
    qra::test::muhurtha::ClickLabel(label);
    const QStringList clicked = Items(w->lstOptions);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      w->lblMainOptions_Click(i == 5 ? 6 : 5);  // another category's list first
      ASSERT_NE(Items(w->lstOptions), clicked);
      w->lblMainOptions[0]->setFocus(Qt::OtherFocusReason);
      for (int tab = 0; tab < i; ++tab) qra::test::PressTab();
      ASSERT_EQ(QApplication::focusWidget(), label) << FocusName().toStdString();
      QTest::keyClick(label, key);
      EXPECT_EQ(Items(w->lstOptions), clicked) << KeyName(key);
    }
  }
  EXPECT_EQ(Items(w->lstOptions), (QStringList{"Buying Land", "Selling Land", "Buying Item", "Sell Item"}));
  EXPECT_EQ(qra::test::PressTab(), w->lstOptions);
  EXPECT_EQ(qra::test::PressTab(Qt::ShiftModifier), w->lblMainOptions[11]);
}

// The moments as worked out directly from the same details.
qra::muhurtha::MomentResults Moment(int month, int day, int year, int hour, int minute, int latDeg, int latMin,
                                    int lonDeg, int lonMin) {
  qra::muhurtha::MomentInputs inputs;
  inputs.month = static_cast<std::int16_t>(month);
  inputs.day = static_cast<std::int16_t>(day);
  inputs.year = static_cast<std::int16_t>(year);
  inputs.hour = static_cast<std::int16_t>(hour);
  inputs.minute = static_cast<std::int16_t>(minute);
  inputs.zoneHours = 5;
  inputs.zoneMinutes = 30;
  inputs.zoneHoursWest = -5;
  inputs.zoneMinutesWest = -30;
  inputs.latDeg = static_cast<std::int16_t>(latDeg);
  inputs.latMin = static_cast<std::int16_t>(latMin);
  inputs.lonDeg = static_cast<std::int16_t>(lonDeg);
  inputs.lonMin = static_cast<std::int16_t>(lonMin);
  return qra::muhurtha::ComputeMoment(inputs).value();
}

TEST_F(MuhurthaWindow, TonsuringFromTheActivityPageToAPrintedReport) {
  qra::test::PrintLog::Clear();
  const qra::muhurtha::MomentResults birth = Moment(5, 15, 1985, 6, 45, 18, 31, 73, 51);
  const qra::muhurtha::MomentResults chosen = Moment(3, 5, 2010, 10, 30, 28, 39, 77, 13);
  ASSERT_EQ(birth[qra::muhurtha::kSlotWeekday], "Wednesday");
  ASSERT_EQ(chosen[qra::muhurtha::kSlotWeekday], "Friday");

  EnterTonsuring(w);
  MessageLog::Clear();
  ASSERT_EQ(NextWithInjectedPause(w), 1);
  EXPECT_TRUE(MessageLog::Texts().isEmpty());

  const qra::muhurtha::MuhurthaState& state = qra::muhurtha::modMuhurtha();
  EXPECT_EQ(state.context.strBirthResults, birth);
  EXPECT_EQ(state.context.strMuhurthaResults, chosen);
  EXPECT_EQ(state.context.strSelectedActivity, "Tonsuring of Head");
  EXPECT_EQ(state.context.strNativeSex, "Female");
  EXPECT_EQ(state.context.strMuhurthaMonth, "March");
  EXPECT_EQ(state.context.intMuhurthaDay, 5);
  EXPECT_EQ(state.context.intMuhurthaYear, 2010);
  EXPECT_EQ(state.context.intMuhurthaHour, 10);
  EXPECT_EQ(state.context.intMuhurthaMinute, 30);
  EXPECT_EQ(state.context.cboMuhurthaWeekday, "Friday");  // 5 March 2010, preselected
  EXPECT_EQ(state.context.chosenDate.month.text, "March");
  EXPECT_EQ(state.context.birthDate.year.text, "1985");
  EXPECT_EQ(state.evaluation.status, qra::muhurtha::EvaluationStatus::Judged);
  EXPECT_EQ(qra::engine::modMuhurthaEphemeris().strBirthName, "Asha Rao");

  // Birth Details in front.
  EXPECT_EQ(w->PageInFront(), w->picMuhurthaResult);
  EXPECT_EQ(w->TS->currentIndex(), 0);
  EXPECT_EQ(w->ResultPageInFront(), w->picResultBirth);
  EXPECT_EQ(w->lblResultBirth[0]->text(), QStringLiteral("Asha Rao"));
  EXPECT_EQ(w->lblResultBirth[1]->text(), QStringLiteral("May 15 1985 MM:DD:YYYY"));
  EXPECT_EQ(w->lblResultBirth[2]->text(), QStringLiteral("6 45 HH:MM"));
  EXPECT_EQ(w->lblResultBirth[3]->text(), QStringLiteral("Pune  India"));  // the empty state keeps its blank
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(w->lblResultBirth[i + 4]->text().toStdString(), birth[i]) << i;
    EXPECT_EQ(w->lblMuhurthaDetails[i]->text().toStdString(), chosen[i]) << i;
  }
  EXPECT_EQ(w->lblMuhurthaDetails[9]->text(), QStringLiteral("Asha Rao"));
  EXPECT_EQ(w->lblMuhurthaDetails[10]->text(), QStringLiteral("March 5 2010 MM:DD:YYYY"));
  EXPECT_EQ(w->lblMuhurthaDetails[11]->text(), QStringLiteral("10 30 HH:MM"));
  EXPECT_EQ(w->lblMuhurthaDetails[12]->text(), QStringLiteral("New Delhi Delhi India"));

  // The verdict beside the pages.
  const QString caption = w->lblResult->text();
  EXPECT_EQ(caption.toStdString(), state.evaluation.lblResult);
  EXPECT_TRUE(caption.startsWith(QStringLiteral("Tara Stength - "))) << caption.toStdString();
  EXPECT_TRUE(caption.contains(QStringLiteral("Total Score - ")));
  EXPECT_TRUE(caption.endsWith(QStringLiteral("Muhurtha: ") + QString::fromStdString(state.evaluation.strOverallResult)));
  EXPECT_FALSE(state.evaluation.strOverallResult.empty());

  // The tabs switch the pages.
  w->TS->setCurrentIndex(1);
  EXPECT_EQ(w->ResultPageInFront(), w->picMuhurthaDetails);
  w->TS->setCurrentIndex(2);
  EXPECT_EQ(w->ResultPageInFront(), w->picResultMuhurtha);

  // The report, with its picture first, and its printout.
  const QString report = w->RTB->toPlainText();
  EXPECT_TRUE(report.startsWith(QChar(QChar::ObjectReplacementCharacter))) << report.left(40).toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Quarvel Dadevovu Duvizevod Report")));
  EXPECT_TRUE(report.contains(QStringLiteral("Tonsuring of Head")));
  EXPECT_TRUE(report.contains(QStringLiteral("March 5, 2010")));
  EXPECT_TRUE(report.contains(QStringLiteral("Overall Effect of Muhurtha")));
  w->RTB->selectAll();
  w->cmdSave->click();
  ASSERT_EQ(qra::test::PrintLog::PdfFiles().size(), 1);
  EXPECT_GT(QFileInfo(qra::test::PrintLog::PdfFiles()[0]).size(), 1000);
  ASSERT_EQ(qra::test::PrintLog::Jobs().size(), 1u);
  EXPECT_FALSE(qra::test::PrintLog::Jobs()[0].showDialog);  // the default printer, no dialog
  EXPECT_FALSE(w->RTB->textCursor().hasSelection());
  EXPECT_TRUE(MessageLog::Texts().isEmpty());

  // Back: a new judgement starts from the activity page.
  w->cmdBack[4]->click();
  EXPECT_EQ(w->PageInFront(), w->picMainScreen);
  EXPECT_EQ(state.context.strSelectedActivity, "");
  EXPECT_EQ(w->lblResult->text(), caption);  // the results stay until the next judgement
}

TEST_F(MuhurthaWindow, PrintingWithoutAPrinterSaysSo) {
  qra::test::PrintLog::Clear();
  qra::test::PrintLog::SetOutcome(qra::platform::PrintOutcome::NoPrinter);
  w->cmdSave->click();
  qra::test::PrintLog::Clear();
  ASSERT_EQ(MessageLog::Texts().size(), 1);
  EXPECT_TRUE(MessageLog::Texts()[0].contains(QStringLiteral("printer")));
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
}

// Without a printer the report is saved as a PDF file; when flushing the
// folder fails after the new file has taken the old one's place, the user
// hears that the file is saved, but not confirmed to be on the disk, and why.
TEST_F(MuhurthaWindow, APdfSaveWhoseFolderFlushFailsSaysTheFileIsSaved) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("muhurtha.pdf"));
  for (const qra::test::FlushFailure& failure : qra::test::kFolderFlushFailures) {
    SCOPED_TRACE(failure.words);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the file saved before");
    old.close();
    MessageLog::Clear();
    {
      const qra::test::NoPrinterInstalled none;
      const qra::test::FolderFlushFails failing(failure.reason);
      qra::test::DialogLog::QueuePath(path);
      w->cmdSave->click();
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF-"));
    old.close();
    ASSERT_EQ(MessageLog::Boxes().size(), 1u);
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(MessageLog::Texts()[0].toStdString(),
              qra::test::SavedButUnconfirmed(path, failure.words).toStdString());
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("muhurtha.pdf")});
}

TEST_F(MuhurthaWindow, SecondJudgementReplacesTheFirst) {
  // A first judgement leaves a report and a verdict.
  EnterTonsuring(w);
  const auto previous = frmMuhurthaMain::SetWaitPause([](int) {});
  w->cmdNext[2]->click();
  ASSERT_FALSE(w->RTB->toPlainText().isEmpty());
  const QString firstCaption = w->lblResult->text();
  // Then Marriage, judged by its own rules.
  w->cmdBack[3]->click();
  w->lblMainOptions_Click(1);
  ToggleCheck(w->lstOptions, 1);
  w->cmdNext[0]->click();
  TypeCoordinates(w->chosenPage, "28", "39", "77", "13");
  w->cmdNext[1]->click();
  w->txtBirthName->setText(QStringLiteral("Asha"));
  TypeCoordinates(w->birthPage, "18", "31", "73", "51");
  w->cmdNext[2]->click();
  frmMuhurthaMain::SetWaitPause(previous);
  EXPECT_EQ(w->PageInFront(), w->picMuhurthaResult);
  const qra::muhurtha::Evaluation& evaluation = qra::muhurtha::modMuhurtha().evaluation;
  EXPECT_EQ(evaluation.status, qra::muhurtha::EvaluationStatus::Judged);
  EXPECT_EQ(w->lblResult->text().toStdString(), evaluation.lblResult);
  EXPECT_NE(w->lblResult->text(), firstCaption);
  const QString report = w->RTB->toPlainText();
  EXPECT_TRUE(report.contains(QStringLiteral("\nMarriage\n"))) << report.left(200).toStdString();
  EXPECT_FALSE(report.contains(QStringLiteral("Tonsuring of Head")));
}

TEST_F(MuhurthaWindow, ChosenYearBeforeTheBirthYearGivesTheGuardMessageOnly) {
  EnterTonsuring(w);
  Choose(w->birthPage.year, "2011");  // born after the chosen moment of 2010
  const auto previous = frmMuhurthaMain::SetWaitPause([](int) {});
  w->cmdNext[2]->click();
  frmMuhurthaMain::SetWaitPause(previous);
  EXPECT_EQ(w->PageInFront(), w->picMuhurthaResult);
  EXPECT_EQ(w->RTB->toPlainText().toStdString(), qra::muhurtha::kYearGuardMessage);
  EXPECT_TRUE(w->RTB->document()->firstBlock().begin().fragment().charFormat().font().bold());
  EXPECT_EQ(w->lblResult->text(), QString());
}

// What the driver cannot compute is said, and the user stays on the birth
// page with the earlier results untouched (the checks let no such text pass;
// here a zone label is spoiled directly).
TEST_F(MuhurthaWindow, MomentThatCannotBeComputedIsReportedOnTheBirthPage) {
  EnterTonsuring(w);
  const auto previous = frmMuhurthaMain::SetWaitPause([](int) {});
  w->cmdNext[2]->click();
  ASSERT_EQ(w->PageInFront(), w->picMuhurthaResult);
  const qra::muhurtha::MomentResults before = qra::muhurtha::modMuhurtha().context.strBirthResults;
  const QString caption = w->lblResult->text();

  w->BringToFront(w->picBirthDetails);
  w->chosenPage.zone.hour->setText(QStringLiteral("five"));
  Choose(w->birthPage.year, "1990");
  int pauses = 0;
  frmMuhurthaMain::SetWaitPause([&](int) { ++pauses; });
  MessageLog::Clear();
  w->cmdNext[2]->click();
  frmMuhurthaMain::SetWaitPause(previous);
  EXPECT_EQ(pauses, 0);
  EXPECT_EQ(w->PageInFront(), w->picBirthDetails);
  ASSERT_EQ(MessageLog::Texts().size(), 1);
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(qra::muhurtha::modMuhurtha().context.strBirthResults, before);
  EXPECT_EQ(w->lblResult->text(), caption);
}

// ---- pictures ---------------------------------------------------------------

void Shot(QWidget* widget, const QString& name) {
  QCoreApplication::processEvents();
  const QString folder = qEnvironmentVariable("QRA_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Puts another place into a page: its latitude and longitude, degrees and
// minutes, its city and its state.
void SetPlace(const frmMuhurthaMain::InputPage& page, const std::array<const char*, 4>& coordinates,
              const char* city, const char* state) {
  QLineEdit* const boxes[] = {page.place.degreeLat, page.place.minuteLat, page.place.degreeLong,
                              page.place.minuteLong};
  for (std::size_t i = 0; i < 4; ++i) boxes[i]->setText(QString::fromLatin1(coordinates[i]));
  page.place.city->setText(QString::fromLatin1(city));
  page.place.state->setText(QString::fromLatin1(state));
}

// Tonsuring of Head as above, but for a native born on 25 September 1962 in
// Thiruvananthapuram and chosen for 30 September 2027 in Visakhapatnam: the
// longest month name, a long name and long places on both detail pages.
void EnterLongDetails(frmMuhurthaMain* w) {
  EnterTonsuring(w);
  Choose(w->chosenPage.month, "September");
  Choose(w->chosenPage.day, "30");
  Choose(w->chosenPage.year, "2027");
  SetPlace(w->chosenPage, {"17", "41", "83", "13"}, "Visakhapatnam", "Andhra Pradesh");
  w->txtBirthName->setText(QStringLiteral("Venkatalakshmi Subramanian"));
  Choose(w->birthPage.month, "September");
  Choose(w->birthPage.day, "25");
  Choose(w->birthPage.year, "1962");
  SetPlace(w->birthPage, {"8", "29", "76", "57"}, "Thiruvananthapuram", "Kerala");
}

// The main window maximised on a screen `width` pixels wide and 768 high,
// with the Muhurtha window opened from its launcher.
frmMuhurthaMain* OpenOnScreen(int width) {
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{width, 768, 96.0, 96.0});
  auto& mdi = Forms::Get<qra::shell::MDI>();
  mdi.setWindowState(Qt::WindowNoState);
  mdi.resize(width, 768 - 70);  // maximised under a title bar and above a task bar
  mdi.Show();
  mdi.cmdCallMainForm[2]->click();
  QCoreApplication::processEvents();
  return Forms::Find<frmMuhurthaMain>();
}

class MuhurthaWindowScreens : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(std::nullopt);
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, MuhurthaWindowScreens, ::testing::Values(1366, 1024),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "x768";
                         });

// Every value label of both detail pages shows its whole text, and none
// reaches under the page's picture or its Back button or past the page.
TEST_P(MuhurthaWindowScreens, DetailValuesShowTheirWholeText) {
  frmMuhurthaMain* window = OpenOnScreen(GetParam());
  ASSERT_NE(window, nullptr);
  EnterLongDetails(window);
  ASSERT_EQ(NextWithInjectedPause(window), 1);
  ASSERT_EQ(window->PageInFront(), window->picMuhurthaResult);
  ASSERT_EQ(window->lblResultBirth[1]->text(), QStringLiteral("September 25 1962 MM:DD:YYYY"));
  ASSERT_EQ(window->lblResultBirth[3]->text(), QStringLiteral("Thiruvananthapuram Kerala India"));
  ASSERT_EQ(window->lblMuhurthaDetails[10]->text(), QStringLiteral("September 30 2027 MM:DD:YYYY"));
  ASSERT_EQ(window->lblMuhurthaDetails[12]->text(), QStringLiteral("Visakhapatnam Andhra Pradesh India"));

  const struct {
    int tab;
    QWidget* page;
    const std::array<QLabel*, 13>& values;
    QPushButton* back;
  } pages[] = {{0, window->picResultBirth, window->lblResultBirth, window->cmdBack[3]},
               {1, window->picMuhurthaDetails, window->lblMuhurthaDetails, window->cmdBack[5]}};
  for (const auto& p : pages) {
    qra::test::muhurtha::ClickTab(window->TS, p.tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->ResultPageInFront(), p.page);
    auto* picture = p.page->findChild<QLabel*>(p.page->objectName() + QStringLiteral("_Picture"));
    ASSERT_NE(picture, nullptr);
    for (QLabel* label : p.values) {
      SCOPED_TRACE((label->objectName() + QStringLiteral(" ") + label->text()).toStdString());
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());
      EXPECT_TRUE(p.page->rect().contains(label->geometry()));
      EXPECT_FALSE(label->geometry().intersects(picture->geometry()));
      EXPECT_FALSE(label->geometry().intersects(p.back->geometry()));
    }
  }
  // The whole window lies in the main window's area.
  const auto& mdi = Forms::Get<qra::shell::MDI>();
  EXPECT_TRUE(mdi.mdiArea->viewport()->rect().contains(window->Frame()->geometry()));
}

// Where a line of the Result panel lies, in the coordinates of its label:
// the label's text laid out in its width as it is painted (left and top
// aligned, words wrapped), down to the line that starts at `start` and runs
// to the next line break.
QRect LineOfResult(const QLabel* label, qsizetype start) {
  const QString text = label->text();
  if (start < 0 || start >= text.size()) return {};
  const qsizetype end = text.indexOf(QLatin1Char('\r'), start);
  const QString line = text.mid(start, end < 0 ? -1 : end - start);
  const QRect box = label->contentsRect();
  const QFontMetrics metrics(label->font());
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const QRect area(box.left(), box.top(), box.width(), 100000);
  const int bottom = metrics.boundingRect(area, flags, text.left(start) + line).bottom();
  const int height = metrics.boundingRect(area, flags, line).height();
  return {box.left(), bottom - height + 1, box.width(), height};
}

// A line as the user sees it: inside the part of its label that is painted
// and inside the panel's visible area.
bool InView(const QScrollArea* panel, const QLabel* label, const QRect& line) {
  if (line.isEmpty() || !label->rect().contains(line)) return false;
  const QRect onViewport(label->mapTo(panel->viewport(), line.topLeft()), line.size());
  return panel->viewport()->rect().contains(onViewport);
}

// Turns the mouse wheel over the middle of the panel, one notch at a time,
// until the panel moves no further. The result label takes no wheel: the
// notches reach the panel's viewport as they do from the window system.
void WheelToTheEnd(QScrollArea* panel) {
  QWidget* viewport = panel->viewport();
  const QPointF middle(viewport->rect().center());
  for (int notch = 0; notch < 200; ++notch) {
    const int before = panel->verticalScrollBar()->value();
    QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    QCoreApplication::processEvents();
    if (panel->verticalScrollBar()->value() == before) return;
  }
}

// The Result panel beside the result pages shows each new list from its
// first line and reaches its verdict after any run of judgements in one
// window: a short list that fits, Back, then a long one that needs the
// panel scrolled, and the other way round.
TEST_P(MuhurthaWindowScreens, ResultPanelScrollsToTheVerdictAfterEveryJudgement) {
  struct Judgement {
    int category;
    const char* activity;
    bool fits;  // the whole list shows without scrolling
  };
  const Judgement naming{0, "Naming of The Child or Namakarana", true};
  const Judgement journey{6, "Domestic Journey", false};
  const std::vector<std::vector<Judgement>> runs = {
      {naming, journey}, {journey, naming, journey}, {journey, journey}};
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::vector<Judgement>& run = runs[r];
    frmMuhurthaMain* window = OpenOnScreen(GetParam());
    ASSERT_NE(window, nullptr);
    auto* panel = window->findChild<QScrollArea*>(QStringLiteral("scrResult"));
    ASSERT_NE(panel, nullptr);
    QLabel* label = window->lblResult;
    for (std::size_t step = 0; step < run.size(); ++step) {
      const Judgement& judgement = run[step];
      SCOPED_TRACE(::testing::Message() << "run " << r + 1 << ", judgement " << step + 1 << " of " << run.size()
                                        << ": " << judgement.activity);
      if (step > 0) {
        window->cmdBack[3]->click();
        ASSERT_EQ(window->PageInFront(), window->picMainScreen);
      }
      EnterJudgement(window, judgement.category, judgement.activity);
      ASSERT_EQ(NextWithInjectedPause(window), 1);
      QCoreApplication::processEvents();
      ASSERT_EQ(window->PageInFront(), window->picMuhurthaResult);
      ASSERT_TRUE(panel->isVisible());
      const qsizetype verdict = label->text().lastIndexOf(QStringLiteral("Muhurtha: "));
      ASSERT_GT(verdict, label->text().indexOf(QStringLiteral("Total Score - ")));

      EXPECT_TRUE(InView(panel, label, LineOfResult(label, 0)));
      EXPECT_EQ(InView(panel, label, LineOfResult(label, verdict)), judgement.fits);
      WheelToTheEnd(panel);
      EXPECT_TRUE(InView(panel, label, LineOfResult(label, verdict)))
          << "label " << label->height() << " px high, panel " << panel->viewport()->height() << " px, scrolled "
          << panel->verticalScrollBar()->value() << " of " << panel->verticalScrollBar()->maximum();
      // Nothing of the list is cut off below the label.
      const QRect box = label->contentsRect();
      EXPECT_LE(QFontMetrics(label->font())
                    .boundingRect(QRect(box.left(), box.top(), box.width(), 100000),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text())
                    .bottom(),
                box.bottom());
      if (r == 0 && step + 1 == run.size()) {
        Shot(&Forms::Get<qra::shell::MDI>(),
             QStringLiteral("%1x768_muhurtha_7_result_short_back_long_scrolled").arg(GetParam()));
      }
    }
  }
}

// The Result panel is reached by Tab from the result tabs, shows a frame in
// the highlight colour while it has the focus, and Home and End take it to
// the first line and to the verdict; the arrow keys and Page Down scroll it.
TEST_P(MuhurthaWindowScreens, ResultPanelShowsItsFocusAndTakesHomeAndEnd) {
  frmMuhurthaMain* window = OpenOnScreen(GetParam());
  ASSERT_NE(window, nullptr);
  qra::test::ActivateWindowOf(window);
  EnterJudgement(window, 6, "Domestic Journey");  // a list longer than the panel
  // The main window active again after the time-zone picker, as the window
  // manager makes it (the offscreen platform leaves no window active).
  qra::test::ActivateWindowOf(window);
  ASSERT_EQ(NextWithInjectedPause(window), 1);
  QCoreApplication::processEvents();
  auto* panel = window->findChild<QScrollArea*>(QStringLiteral("scrResult"));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), window->TS) << FocusName().toStdString();
  const QImage unfocused = panel->grab().toImage();
  for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != panel; ++tabs) qra::test::PressTab();
  ASSERT_EQ(QApplication::focusWidget(), panel) << FocusName().toStdString();
  const QImage focused = panel->grab().toImage();
  const QColor highlight = panel->palette().color(QPalette::Highlight);
  for (const QPoint edge : {QPoint(0, focused.height() / 2), QPoint(focused.width() / 2, 0),
                            QPoint(focused.width() - 1, focused.height() / 2),
                            QPoint(focused.width() / 2, focused.height() - 1)}) {
    EXPECT_EQ(focused.pixelColor(edge).rgb(), highlight.rgb()) << edge.x() << "," << edge.y();
    EXPECT_NE(unfocused.pixelColor(edge).rgb(), highlight.rgb()) << edge.x() << "," << edge.y();
  }

  QScrollBar* bar = panel->verticalScrollBar();
  QLabel* label = window->lblResult;
  const qsizetype verdict = label->text().lastIndexOf(QStringLiteral("Muhurtha: "));
  ASSERT_GT(bar->maximum(), 0);
  ASSERT_EQ(bar->value(), 0);
  QTest::keyClick(panel, Qt::Key_Down);
  EXPECT_GT(bar->value(), 0);
  QTest::keyClick(panel, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  QTest::keyClick(panel, Qt::Key_PageDown);
  EXPECT_GT(bar->value(), 0);
  QTest::keyClick(panel, Qt::Key_End);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_TRUE(InView(panel, label, LineOfResult(label, verdict)));
  Shot(&Forms::Get<qra::shell::MDI>(), QStringLiteral("%1x768_muhurtha_8_result_panel_focused_end").arg(GetParam()));
  QTest::keyClick(panel, Qt::Key_Home);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
  EXPECT_TRUE(InView(panel, label, LineOfResult(label, 0)));
  EXPECT_FALSE(InView(panel, label, LineOfResult(label, verdict)));
}

// A focused link label on each input page, as the user sees it (with
// QRA_SCREENSHOT_DIR naming a folder): the "TZ Help" label and a category.
TEST_P(MuhurthaWindowScreens, FocusedLinksAsSeen) {
  frmMuhurthaMain* window = OpenOnScreen(GetParam());
  ASSERT_NE(window, nullptr);
  qra::test::ActivateWindowOf(window);
  auto& mdi = Forms::Get<qra::shell::MDI>();
  window->BringToFront(window->picMainScreen);
  window->lblMainOptions[3]->setFocus(Qt::TabFocusReason);
  Shot(&mdi, QStringLiteral("%1x768_muhurtha_9_category_focused").arg(GetParam()));
  window->BringToFront(window->picBirthDetails);
  window->birthPage.zone.help->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(window->birthPage.zone.help->hasFocus());
  // The focused label lies in the part of the window the main window shows.
  QMdiSubWindow* frame = window->SubWindow();
  ASSERT_NE(frame, nullptr);
  auto* scroller = qobject_cast<QScrollArea*>(frame->widget());
  ASSERT_NE(scroller, nullptr);
  QLabel* help = window->birthPage.zone.help;
  const QRect onViewport(help->mapTo(scroller->viewport(), QPoint(0, 0)), help->size());
  EXPECT_TRUE(scroller->viewport()->rect().contains(onViewport));
  Shot(&mdi, QStringLiteral("%1x768_muhurtha_9_tzhelp_focused").arg(GetParam()));
}

// Pictures of every page, the picker and the printout (with
// QRA_SCREENSHOT_DIR naming a folder).
TEST_P(MuhurthaWindowScreens, EveryPage) {
  frmMuhurthaMain* window = OpenOnScreen(GetParam());
  ASSERT_NE(window, nullptr);
  auto& mdi = Forms::Get<qra::shell::MDI>();
  const QString screen = QStringLiteral("%1x768_").arg(GetParam());
  const auto shot = [&](QWidget* widget, const char* name) { Shot(widget, screen + QString::fromLatin1(name)); };
  shot(&mdi, "muhurtha_1_activity");
  EnterLongDetails(window);
  window->BringToFront(window->picSearchMode);
  shot(&mdi, "muhurtha_2_chosen");
  window->BringToFront(window->picBirthDetails);
  shot(&mdi, "muhurtha_3_birth");
  window->lblTZHelp_Birth_Click();
  if (auto* picker = Forms::Find<frmMuhurthaTimeZone>()) {
    shot(picker, "muhurtha_4_timezone");
    picker->cmdQuit_Click();
  }
  const auto previous = frmMuhurthaMain::SetWaitPause([&](int) { shot(&mdi, "muhurtha_5_wait"); });
  window->cmdNext[2]->click();
  frmMuhurthaMain::SetWaitPause(previous);
  ASSERT_EQ(window->PageInFront(), window->picMuhurthaResult);
  for (int tab = 0; tab < 3; ++tab) {
    window->TS->setCurrentIndex(tab);
    Shot(&mdi, screen + QStringLiteral("muhurtha_6_result_%1").arg(tab + 1));
  }
  // The printout beside the pictures.
  const QString folder = qEnvironmentVariable("QRA_SCREENSHOT_DIR");
  qra::test::PrintLog::Clear();
  window->cmdSave->click();
  if (!folder.isEmpty() && !qra::test::PrintLog::PdfFiles().isEmpty()) {
    const QString printout = QDir(folder).filePath(screen + QStringLiteral("muhurtha_report.pdf"));
    QFile::remove(printout);
    QFile::copy(qra::test::PrintLog::PdfFiles().last(), printout);
  }
}

}  // namespace
