#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenshotSupport.h"
#include "TabSteps.h"
#include "TestHooks.h"
#include "charts/Divisional_chart.h"
#include "charts/frmDivisionalDisplay.h"
#include "charts/frmDivisionalMain.h"
#include "charts/ui/ChartPicture.h"
#include "engine/Calendar.h"
#include "engine/Instances.h"
#include "platform/Form.h"
#include "shell/ui/PlaceSearch.h"

namespace qra::charts {
namespace {

using platform::Forms;
using platform::MsgIcon;
using test::MessageLog;

const QString kDegree = QString::fromUtf8("\xC2\xB0");

class DivisionalWindows : public ::testing::Test {
 protected:
  void SetUp() override { test::UnloadAllForms(); }
  void TearDown() override { test::UnloadAllForms(); }

  frmDivisionalMain& Input() {
    frmDivisionalMain& form = Forms::Get<frmDivisionalMain>();
    form.Show();
    // Focus moves only inside the active window.
    QWidget* top = form.window();
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    return form;
  }
  template <class T>
  static T* Child(QWidget& form, const char* name) {
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void Pick(QWidget& form, const char* list, const QString& text) {
    auto* box = Child<QComboBox>(form, list);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << list << " " << text.toStdString();
    box->setCurrentIndex(index);
  }
  static void Type(QWidget& form, const char* box, const QString& text) {
    QTest::keyClicks(Child<QLineEdit>(form, box), text);
  }
  // A complete birth: 5 March 1980, 7:05, New Delhi.
  void EnterBirth(frmDivisionalMain& form) {
    Type(form, "txtName", QStringLiteral("ram kumar"));
    Pick(form, "cboMonth", QStringLiteral("March"));
    Pick(form, "cboDate", QStringLiteral("5"));
    Pick(form, "cboYear", QStringLiteral("1980"));
    Pick(form, "cboHH", QStringLiteral("7"));
    Pick(form, "cboMM", QStringLiteral("5"));
    Pick(form, "cmbTimeZone", QStringLiteral("Indian Time, IST, -5.3"));
    Type(form, "txtLonD", QStringLiteral("77"));
    Type(form, "txtLonM", QStringLiteral("12"));
    Type(form, "txtLatD", QStringLiteral("28"));
    Type(form, "txtLatM", QStringLiteral("6"));
    Type(form, "txtMCity", QStringLiteral("New Delhi"));
    Type(form, "txtMState", QStringLiteral("Delhi"));
    Type(form, "txtMCountry", QStringLiteral("India"));
  }
  static QString Text(QWidget& form, const char* label) { return Child<QLabel>(form, label)->text(); }
};

// Tab reaches each pair of options at the chosen one, whichever it is and
// however it was chosen, then goes on to the next field.
TEST_F(DivisionalWindows, TabStopsAtTheChosenOptionOfEachPair) {
  frmDivisionalMain& form = Input();
  struct Pair {
    const char* before;
    const char* options[2];
    const char* after;
  };
  const Pair pairs[] = {{"txtLonM", {"optLong_0", "optLong_1"}, "txtLatD"},
                        {"txtLatM", {"optLat_0", "optLat_1"}, "txtMCity"}};
  const std::pair<int, test::Choice> choices[] = {
      {1, test::Choice::Set}, {0, test::Choice::Set}, {1, test::Choice::Click}, {0, test::Choice::Click}};
  for (const Pair& pair : pairs) {
    QAbstractButton* const options[2] = {Child<QRadioButton>(form, pair.options[0]),
                                         Child<QRadioButton>(form, pair.options[1])};
    for (const auto& [chosen, how] : choices) {
      SCOPED_TRACE(std::string(pair.options[chosen]) + (how == test::Choice::Click ? " clicked" : " set"));
      test::ExpectTabStopAtChosenOption(Child<QWidget>(form, pair.before), options, chosen, how,
                                        Child<QWidget>(form, pair.after));
    }
  }
}

TEST_F(DivisionalWindows, InputWindowStartsWithItsListsPreset) {
  frmDivisionalMain& form = Input();
  EXPECT_EQ(form.Caption(), "Quarvel Revoz Astrology Divisional Charts");
  struct ListCase {
    const char* name;
    int count;
    const char* first;
    const char* last;
    const char* shown;
  };
  const ListCase lists[] = {
      {"cboMonth", 12, "January", "December", "January"},
      {"cboDate", 31, "1", "31", "1"},
      {"cboYear", 151, "1900", "2050", "1900"},
      {"cboHH", 24, "0", "23", "0"},
      {"cboMM", 60, "0", "59", "0"},
      {"cboSS", 60, "0", "59", "0"},
      {"cmbTimeZone", 71, "Alaska/Hawaii Daylight Time,AHDT,9.0", "Yukon War Time,YWT,8.0",
       "Greenwich Mean Time,GMT,0.0"},
  };
  for (const ListCase& c : lists) {
    auto* list = Child<QComboBox>(form, c.name);
    EXPECT_FALSE(list->isEditable()) << c.name;
    EXPECT_EQ(list->count(), c.count) << c.name;
    EXPECT_EQ(list->itemText(0), c.first) << c.name;
    EXPECT_EQ(list->itemText(list->count() - 1), c.last) << c.name;
    EXPECT_EQ(list->currentText(), c.shown) << c.name;
  }
  EXPECT_FALSE(Child<QCheckBox>(form, "chkDST")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(form, "optLong_0")->isChecked());
  EXPECT_EQ(Child<QRadioButton>(form, "optLong_1")->text(), "West");
  EXPECT_TRUE(Child<QRadioButton>(form, "optLat_0")->isChecked());
  EXPECT_EQ(Child<QRadioButton>(form, "optLat_1")->text(), "South");
  EXPECT_EQ(Child<QLineEdit>(form, "txtLonD")->maxLength(), 3);
  EXPECT_EQ(Child<QLineEdit>(form, "txtLonM")->maxLength(), 2);
  EXPECT_EQ(Child<QLineEdit>(form, "txtLatD")->maxLength(), 2);
  EXPECT_EQ(Child<QLineEdit>(form, "txtLatM")->maxLength(), 2);
  EXPECT_EQ(Child<QPushButton>(form, "cmdBrowser")->text(), "Click for Latitude && Longitude");
  EXPECT_EQ(Child<QPushButton>(form, "cmdRashi")->text(), "Analyze The Divisional Charts");
}

TEST_F(DivisionalWindows, KeyFiltersOnTypedCharacters) {
  frmDivisionalMain& form = Input();
  Type(form, "txtName", QStringLiteral("ram"));
  EXPECT_EQ(Child<QLineEdit>(form, "txtName")->text(), "RAM");
  EXPECT_TRUE(MessageLog::Boxes().empty());

  Type(form, "txtName", QStringLiteral(" k-1"));
  EXPECT_EQ(Child<QLineEdit>(form, "txtName")->text(), "RAM K");
  ASSERT_EQ(MessageLog::Texts(), (QStringList{"Please Enter only Letters", "Please Enter only Letters"}));
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);

  MessageLog::Clear();
  Type(form, "txtLonD", QStringLiteral("1a23"));
  QTest::keyClick(Child<QLineEdit>(form, "txtLonD"), Qt::Key_Return);
  EXPECT_EQ(Child<QLineEdit>(form, "txtLonD")->text(), "123");
  ASSERT_EQ(MessageLog::Texts(), (QStringList{"Only Numbers Are Accepted", "Only Numbers Are Accepted"}));
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
  QTest::keyClick(Child<QLineEdit>(form, "txtLonD"), Qt::Key_Backspace);
  EXPECT_EQ(Child<QLineEdit>(form, "txtLonD")->text(), "12");
  EXPECT_EQ(MessageLog::Boxes().size(), 2U);
}

TEST_F(DivisionalWindows, PastedCoordinatesNeverReachTheEngine) {
  frmDivisionalMain& form = Input();
  EnterBirth(form);
  engine::Engine& engine = engine::modDivisonalRevozPlanetPosition();
  engine.intLatDeg = -1;  // a marker: the engine inputs are not written
  const struct {
    const char* box;
    const char* pasted;
    const char* message;
  } cases[] = {
      {"txtLatD", "2x", "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
      {"txtLatD", "-5", "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
      {"txtLonM", "\xD9\xA3", "Please Enter Value Between 0 And 59 in the  Minute of Longitude"},
      {"txtLonD", "180", "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
  };
  for (const auto& c : cases) {
    MessageLog::Clear();
    auto* box = Child<QLineEdit>(form, c.box);
    const QString before = box->text();
    box->setText(QString::fromUtf8(c.pasted));  // what a paste does: no key filter runs
    Child<QPushButton>(form, "cmdRashi")->click();
    EXPECT_EQ(MessageLog::Texts(), QStringList{QString::fromUtf8(c.message)}) << c.pasted;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), box) << c.box;
    EXPECT_EQ(engine.intLatDeg, -1);
    EXPECT_FALSE(Forms::IsLoaded<frmDivisionalDisplay>());
    box->setText(before);
  }
}

TEST_F(DivisionalWindows, DateMessagesLeaveTheFocus) {
  frmDivisionalMain& form = Input();
  EnterBirth(form);
  Pick(form, "cboMonth", QStringLiteral("February"));
  Pick(form, "cboDate", QStringLiteral("29"));
  Pick(form, "cboYear", QStringLiteral("1900"));
  auto* city = Child<QLineEdit>(form, "txtMCity");
  city->setFocus();
  form.findChild<QAction*>(QStringLiteral("mnuNext"))->trigger();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Enter Correct Date Or Month!"});
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);
  EXPECT_EQ(QApplication::focusWidget(), city);
  EXPECT_FALSE(Forms::IsLoaded<frmDivisionalDisplay>());
}

TEST_F(DivisionalWindows, ZoneCalculationGivesSignedHoursAndMinutesWest) {
  frmDivisionalMain& form = Input();
  const struct {
    const char* zone;
    int hours;
    int minutes;
  } cases[] = {
      {"Newfoundland Standard Time,NST,3.5", 3, 30},
      {"Australian Central Daylight Time,ACDT,-10.5", -10, -30},
      {"Indian Time, IST, -5.3", -5, -30},
      {"Greenwich Mean Time,GMT,0.0", 0, 0},
      {"Yukon War Time,YWT,8.0", 8, 0},
  };
  engine::Engine& engine = engine::modDivisonalRevozPlanetPosition();
  for (const auto& c : cases) {
    Pick(form, "cmbTimeZone", QString::fromLatin1(c.zone));
    form.Zone_Calculation();
    EXPECT_EQ(engine.varZoneHoursWest, c.hours) << c.zone;
    EXPECT_EQ(engine.varZoneMinutesWest, c.minutes) << c.zone;
  }
  // No zone chosen: the values stay.
  Child<QComboBox>(form, "cmbTimeZone")->setCurrentIndex(-1);
  form.Zone_Calculation();
  EXPECT_EQ(engine.varZoneHoursWest, 8);
}

TEST_F(DivisionalWindows, OnlyNameAndCoordinatesCalculateGreenwichMidnightFirstJanuary1900) {
  frmDivisionalMain& form = Input();
  engine::Engine& engine = engine::modDivisonalRevozPlanetPosition();
  engine.varZoneHoursWest = 7;
  engine.bDaylightSaving = 1;
  engine.bSouthLatitude = 1;
  Type(form, "txtName", QStringLiteral("A"));
  for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"}) Type(form, box, QStringLiteral("0"));
  Child<QComboBox>(form, "cboSS")->setCurrentIndex(42);  // no calculation reads the seconds
  Child<QPushButton>(form, "cmdRashi")->click();
  ASSERT_TRUE(MessageLog::Boxes().empty());
  EXPECT_EQ(engine.intMonth, 1);
  EXPECT_EQ(engine.intDay, 1);
  EXPECT_EQ(engine.intYear, 1900);
  EXPECT_EQ(engine.intHour, 0);
  EXPECT_EQ(engine.intMinute, 0);
  EXPECT_EQ(engine.varZoneHoursWest, 0);
  EXPECT_EQ(engine.varZoneMinutesWest, 0);
  EXPECT_EQ(engine.intZoneHours, 0);
  EXPECT_NE(engine.bEastLongitude, 0);
  EXPECT_EQ(engine.bSouthLatitude, 0);
  EXPECT_EQ(engine.bDaylightSaving, 0);
  EXPECT_NEAR(engine.varDaysSinceJ2000, engine::DaysSinceJ2000(1900, 1, 1, 0, 0), 1e-9);
}

TEST_F(DivisionalWindows, PlaceSearchNeedsCityStateAndCountry) {
  frmDivisionalMain& form = Input();
  Type(form, "txtMCity", QStringLiteral(" Pune "));
  Type(form, "txtMCountry", QStringLiteral("India"));
  Child<QPushButton>(form, "cmdBrowser")->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{"Please Enter State"});
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(form, "txtMState"));
  EXPECT_FALSE(Forms::IsLoaded("frmBrowser"));

  MessageLog::Clear();
  Type(form, "txtMState", QStringLiteral("Maharashtra"));
  Child<QPushButton>(form, "cmdBrowser")->click();
  EXPECT_TRUE(MessageLog::Boxes().empty());
  EXPECT_TRUE(Forms::IsLoaded("frmBrowser"));
  EXPECT_EQ(shell::strSearchCity, "Pune");
  EXPECT_EQ(shell::strSearchState, "Maharashtra");
  EXPECT_EQ(shell::strSearchCountry, "India");
}

TEST_F(DivisionalWindows, FromTypedInputToTheChartWindowsBoxes) {
  frmDivisionalMain& form = Input();
  platform::SetPicMainVisible(false);  // as the launcher leaves it
  EnterBirth(form);
  test::SaveScreenshot(form.Frame(), QStringLiteral("frmDivisionalMain"));
  Child<QPushButton>(form, "cmdRashi")->click();
  ASSERT_TRUE(MessageLog::Boxes().empty()) << MessageLog::Texts().join(u'|').toStdString();

  // The input window is hidden, not unloaded, and keeps its input.
  ASSERT_TRUE(Forms::IsLoaded<frmDivisionalMain>());
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(Child<QLineEdit>(form, "txtName")->text(), "RAM KUMAR");
  EXPECT_FALSE(platform::PicMainVisible());

  ASSERT_TRUE(Forms::IsLoaded<frmDivisionalDisplay>());
  frmDivisionalDisplay& display = *Forms::Find<frmDivisionalDisplay>();
  EXPECT_TRUE(display.Visible());
  EXPECT_EQ(display.Caption(), "Divitional chart");
  EXPECT_EQ(Text(display, "lblName"), "RAM KUMAR");
  EXPECT_EQ(Text(display, "lblDOB"), "March/5/1980");
  EXPECT_EQ(Text(display, "lblTOB"), "7:5");
  EXPECT_EQ(Text(display, "lblLatitude"), "28" + kDegree + " 6'");
  EXPECT_EQ(Text(display, "lblLongitude"), "77" + kDegree + " 12'");
  EXPECT_EQ(Text(display, "lblCity"), "New Delhi");
  EXPECT_EQ(Text(display, "lblCountry"), "India");

  const engine::Engine& engine = engine::modDivisonalRevozPlanetPosition();
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Text(display, QStringLiteral("Planet_%1").arg(i).toLatin1().constData()),
              QString::fromStdString(engine.varPlanetPositions[static_cast<std::size_t>(i)]));
  }
  EXPECT_TRUE(Text(display, "lblAyanamsha").startsWith(u'-'));
  EXPECT_EQ(Text(display, "lblNakshatra"), QString::fromStdString(engine.varNakshatraName));
  EXPECT_EQ(Text(display, "lblRashi"), QString::fromStdString(engine.varMoonSignName));
  EXPECT_TRUE(Text(display, "lblLagna").endsWith(u')')) << Text(display, "lblLagna").toStdString();
  EXPECT_EQ(Text(display, "lblLagnaPosition").size(), 9);
  EXPECT_FALSE(Text(display, "lblLord").isEmpty());
  EXPECT_EQ(Text(display, "lblPada").size(), 1);

  // The rashi chart: every one of the nine names once, Ketu facing Rahu.
  const char* const rashiBoxes[] = {"lblAries", "lblTaurus",      "lblGemini",     "lblCancer",
                                    "lblLeo",   "lblVirgo",       "lblLibra",      "lblScorpio",
                                    "lblSagattarius", "lblCapricorn", "lblAquarius", "lblPisces"};
  QString all;
  int rahuSign = -1;
  int ketuSign = -1;
  for (int k = 0; k < 12; ++k) {
    const QString box = Text(display, rashiBoxes[k]);
    EXPECT_TRUE(box.isEmpty() || box.startsWith(u'\n')) << rashiBoxes[k];
    if (box.contains(QStringLiteral("Rahu"))) rahuSign = k;
    if (box.contains(QStringLiteral("Ketu"))) ketuSign = k;
    all += box;
  }
  EXPECT_EQ(all.split(u'\n', Qt::SkipEmptyParts).size(), 9);
  ASSERT_GE(rahuSign, 0);
  EXPECT_EQ(ketuSign, (rahuSign + 6) % 12);

  // The seven divisional charts: the placers' boxes for these positions.
  const Divisional_chart::ChartBoxes expected = Divisional_chart::DrawAllCharts(engine.varPlanetPositions);
  for (int i = 0; i < Divisional_chart::kBoxCount; ++i) {
    EXPECT_EQ(display.lblPlanet(i)->text(),
              charts::ui::NormaliseLineBreaks(QString::fromStdString(expected[static_cast<std::size_t>(i)])))
        << i;
    EXPECT_EQ(display.lblPlanet(i)->objectName(), QStringLiteral("lblPlanet_%1").arg(i));
  }
}

// The positions of one moment: with a zone east of Greenwich (and the "West"
// option chosen, or daylight saving), the ascendant, the Moon and the planets
// are all computed for the same universal time.
TEST_F(DivisionalWindows, OneMomentForAllPositions) {
  const struct {
    const char* zone;
    bool west;
    bool dst;
    int day, hour, minute;            // clock time on January <day>, 2000
    int utDay, utHour, utMinute;      // universal time (day of December 1999 when above 1)
  } cases[] = {
      {"Indian Time, IST, -5.3", false, false, 1, 2, 0, 31, 20, 30},
      {"Indian Time, IST, -5.3", true, false, 1, 2, 0, 31, 20, 30},
      {"Australian Central Daylight Time,ACDT,-10.5", false, true, 1, 9, 15, 31, 21, 45},
      {"Newfoundland Standard Time,NST,3.5", true, false, 1, 2, 0, 1, 5, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    test::UnloadAllForms();
    frmDivisionalMain& form = Input();
    EnterBirth(form);
    Pick(form, "cboMonth", QStringLiteral("January"));
    Pick(form, "cboDate", QString::number(c.day));
    Pick(form, "cboYear", QStringLiteral("2000"));
    Pick(form, "cboHH", QString::number(c.hour));
    Pick(form, "cboMM", QString::number(c.minute));
    Pick(form, "cmbTimeZone", QString::fromLatin1(c.zone));
    Child<QRadioButton>(form, c.west ? "optLong_1" : "optLong_0")->setChecked(true);
    Child<QCheckBox>(form, "chkDST")->setChecked(c.dst);
    Child<QPushButton>(form, "cmdRashi")->click();
    ASSERT_TRUE(Forms::IsLoaded<frmDivisionalDisplay>());

    const engine::Engine& engine = engine::modDivisonalRevozPlanetPosition();
    const int utMonth = c.utDay > 1 ? 12 : 1;
    const int utYear = c.utDay > 1 ? 1999 : 2000;
    const double expected = engine::DaysSinceJ2000(utYear, utMonth, c.utDay, c.utHour, c.utMinute);
    EXPECT_NEAR(engine.varDaysSinceJ2000, expected, 1e-9);
    // The ascendant's moment in centuries from 1900 January 0.5, the Moon's from J2000.0.
    EXPECT_NEAR(engine.PositionPart().varT * 36525.0 + 2415020.0 - 2451545.0, expected, 1e-6);
    EXPECT_NEAR(engine.MoonPart().varT * 36525.0, expected, 1e-6);
  }
}

TEST_F(DivisionalWindows, ChartWindowModesTabsAndTexts) {
  frmDivisionalMain& form = Input();
  EnterBirth(form);
  Child<QPushButton>(form, "cmdRashi")->click();
  frmDivisionalDisplay& w = *Forms::Find<frmDivisionalDisplay>();
  auto* tab1 = Child<QTabBar>(w, "TabStrip1");
  auto* tab2 = Child<QTabBar>(w, "TabStrip2");
  auto* tab3 = Child<QTabBar>(w, "TabStrip3");
  auto visibleChart = [&] {
    QStringList shown;
    for (const char* frame : {"fraBirthchart", "fraHora", "fraDrekkana", "fraChaturthamsa", "fraSaptamsa",
                              "fraNavamsa", "fraDasamsa", "fraDwadasamsa"}) {
      if (Child<QWidget>(w, frame)->isVisible()) shown << QString::fromLatin1(frame);
    }
    return shown.join(u',');
  };
  auto click = [](QTabBar* bar, int index) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center()); };

  // First view: the rashi chart and the birth details.
  test::SaveScreenshot(w.Frame(), QStringLiteral("frmDivisionalDisplay_rashi"));
  EXPECT_EQ(visibleChart(), "fraBirthchart");
  EXPECT_FALSE(tab1->isVisible());
  EXPECT_EQ(Text(w, "lblHeader"), "Rashi :");
  EXPECT_EQ(Text(w, "lblDescription"), frmDivisionalDisplay::RashiDescription().mid(1));
  EXPECT_EQ(Text(w, "lblHTB2"), " About you ");
  EXPECT_TRUE(Child<QGroupBox>(w, "fraDetails")->isVisible());
  EXPECT_EQ(tab3->currentIndex(), 0);

  Child<QPushButton>(w, "cmdDivisionalChart")->click();
  EXPECT_EQ(visibleChart(), "fraHora");
  EXPECT_TRUE(tab1->isVisible());
  EXPECT_EQ(Text(w, "lblHeader"), "Hora :");

  test::SaveScreenshot(w.Frame(), QStringLiteral("frmDivisionalDisplay_hora"));
  click(tab1, 4);
  EXPECT_EQ(visibleChart(), "fraNavamsa");
  EXPECT_EQ(Text(w, "lblHeader"), "Navamsa:");
  EXPECT_EQ(Text(w, "lblDescription"), frmDivisionalDisplay::strChartDescriptions()[4]);
  click(tab2, 2);
  test::SaveScreenshot(w.Frame(), QStringLiteral("frmDivisionalDisplay_navamsa_planets"));
  click(tab2, 1);
  click(tab1, 2);
  test::SaveScreenshot(w.Frame(), QStringLiteral("frmDivisionalDisplay_chaturthamsa_revoz"));
  click(tab1, 4);

  // Back to divisional mode: Hora is shown while TabStrip1 still marks Navamsa.
  Child<QPushButton>(w, "cmdRashiChart")->click();
  EXPECT_EQ(visibleChart(), "fraBirthchart");
  EXPECT_EQ(Text(w, "lblDescription"), frmDivisionalDisplay::RashiDescription());
  Child<QPushButton>(w, "cmdRashiChart")->click();
  EXPECT_EQ(visibleChart(), "fraBirthchart");
  EXPECT_EQ(Text(w, "lblHeader"), "Rashi :");
  Child<QPushButton>(w, "cmdDivisionalChart")->click();
  EXPECT_EQ(visibleChart(), "fraHora");
  EXPECT_EQ(tab1->currentIndex(), 4);
  EXPECT_EQ(Text(w, "lblHeader"), "Hora :");
  // A click on the tab already selected shows its chart.
  click(tab1, 4);
  EXPECT_EQ(visibleChart(), "fraNavamsa");
  EXPECT_EQ(Text(w, "lblHeader"), "Navamsa:");
  click(tab1, 0);
  EXPECT_EQ(visibleChart(), "fraHora");
  EXPECT_EQ(Text(w, "lblHeader"), "Hora:");
  click(tab1, 3);
  EXPECT_EQ(Text(w, "lblHeader"), "Saptamsa:");

  // TabStrip3 switches the mode; its selected tab clicked again enters the mode afresh.
  click(tab3, 0);
  EXPECT_EQ(visibleChart(), "fraBirthchart");
  EXPECT_FALSE(tab1->isVisible());
  click(tab3, 1);
  EXPECT_EQ(visibleChart(), "fraHora");
  click(tab1, 6);
  EXPECT_EQ(visibleChart(), "fraDwadasamsa");
  click(tab3, 1);
  EXPECT_EQ(visibleChart(), "fraHora");
  EXPECT_EQ(Text(w, "lblHeader"), "Hora :");

  // Detail pages.
  const struct {
    int tab;
    const char* frame;
    const char* heading;
  } pages[] = {{2, "fraWestern", " Planetary Details"}, {1, "fraRevoz", " Revoz Details"},
               {1, "fraRevoz", " Revoz Details"},       {0, "fraDetails", " About you "}};
  for (const auto& p : pages) {
    click(tab2, p.tab);
    EXPECT_EQ(Text(w, "lblHTB2"), p.heading);
    for (const char* frame : {"fraDetails", "fraRevoz", "fraWestern"}) {
      EXPECT_EQ(Child<QGroupBox>(w, frame)->isVisible(), std::string_view(frame) == p.frame) << frame;
    }
  }
  click(tab2, 2);
  EXPECT_TRUE(Text(w, "lblTab2").endsWith(QStringLiteral("(Rahu and Ketu) are displayed here. ")));

  // The placeholders of the cells are never shown.
  for (int i = 0; i < 96; ++i) {
    auto* random = Child<QLabel>(w, QStringLiteral("lblRandom_%1").arg(i).toLatin1().constData());
    EXPECT_TRUE(random->isHidden()) << i;
  }
}

TEST_F(DivisionalWindows, NineNamesInOneBoxStayReadableWithinIt) {
  frmDivisionalDisplay& w = Forms::Get<frmDivisionalDisplay>();
  QString all;
  QStringList names;
  for (const char* name : {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu"}) {
    all += QStringLiteral("\r\n") + QString::fromLatin1(name);
    names << QString::fromLatin1(name);
  }
  w.SetPlanetBox(3, all);  // the Hora chart's Cancer box
  w.SetPlanetBox(4, QStringLiteral("\r\nSun"));
  w.cmdDivisionalChart_Click();
  test::SaveScreenshot(w.Frame(), QStringLiteral("frmDivisionalDisplay_full_box"));
  const QLabel* full = w.lblPlanet(3);
  EXPECT_EQ(full->text(), QLatin1Char('\n') + names.join(QLatin1Char('\n')));
  const auto* chart = qobject_cast<const ui::ChartPicture*>(full->parentWidget());
  ASSERT_NE(chart, nullptr);
  const ui::BoxTextLayout& layout = chart->BoxLayout(3);
  EXPECT_TRUE(layout.fits);
  EXPECT_GE(full->font().pointSizeF(), ui::kMinimumBoxPointSize);
  // Cancer's cell: column 3, row 1 of the grid.
  const QRectF square = chart->ChartSquare();
  const QRectF cell(square.left() + 3 * square.width() / 4, square.top() + square.height() / 4, square.width() / 4,
                    square.height() / 4);
  QStringList shown;
  for (const auto& item : layout.items) {
    shown << item.text;
    EXPECT_TRUE(cell.contains(item.rect)) << item.text.toStdString();
    EXPECT_FALSE(QRectF(chart->SignNumber(3)->geometry()).intersects(item.rect)) << item.text.toStdString();
  }
  EXPECT_EQ(shown, names);
  // Names start at the top left of their cell.
  ASSERT_FALSE(layout.items.empty());
  EXPECT_LT(layout.items.front().rect.left() - cell.left(), 8);
  EXPECT_LT(layout.items.front().rect.top() - cell.top(), 30);
  const QLabel* single = w.lblPlanet(4);
  EXPECT_GT(single->font().pointSizeF(), full->font().pointSizeF());
}

// What the user typed is shown as the characters typed, never as markup.
TEST_F(DivisionalWindows, DetailLabelsShowMarkupAsText) {
  frmDivisionalDisplay& w = Forms::Get<frmDivisionalDisplay>();
  std::string tables;
  for (int i = 0; i < 30; ++i) tables += "<table><tr><td>";
  DivisionalResult r;
  r.lblName = tables + "x";
  r.lblDOB = "<b>March</b>/5/1980";
  r.lblTOB = "<i>7:5</i>";
  r.lblLatitude = "<u>28</u>";
  r.lblLongitude = "<s>77</s>";
  r.lblCity = "<img src=\"/etc/passwd\">";
  r.lblState = "<a href=\"http://example.invalid\">Delhi</a>";
  r.lblCountry = "India<br>&nbsp;";
  QElapsedTimer timer;
  timer.start();
  w.ShowResult(r);
  for (int page = 0; page < 3; ++page) {
    Child<QTabBar>(w, "TabStrip2")->setCurrentIndex(page);
    w.Frame()->grab();
  }
  EXPECT_LT(timer.elapsed(), 5000);
  const std::pair<const char*, const std::string*> shown[] = {
      {"lblName", &r.lblName},         {"lblDOB", &r.lblDOB},   {"lblTOB", &r.lblTOB},
      {"lblLatitude", &r.lblLatitude}, {"lblLongitude", &r.lblLongitude}, {"lblCity", &r.lblCity},
      {"lblState", &r.lblState},       {"lblCountry", &r.lblCountry}};
  for (const auto& [name, text] : shown) {
    auto* label = Child<QLabel>(w, name);
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(label->text(), QString::fromStdString(*text)) << name;
  }
}

TEST_F(DivisionalWindows, ChartTitlesAndDescriptionsKeepTheirBlanks) {
  const auto& titles = frmDivisionalDisplay::strChartTitles();
  const auto& descriptions = frmDivisionalDisplay::strChartDescriptions();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    EXPECT_TRUE(titles[i].endsWith(QStringLiteral("a:"))) << i;
    EXPECT_TRUE(descriptions[i].startsWith(u' ') && !descriptions[i].startsWith(QStringLiteral("  "))) << i;
    EXPECT_FALSE(descriptions[i].endsWith(u' ')) << i;
  }
  EXPECT_TRUE(frmDivisionalDisplay::RashiDescription().startsWith(QStringLiteral(" Rasi means Sign.")));
  EXPECT_TRUE(frmDivisionalDisplay::RashiDescription().endsWith(QStringLiteral("pertaining to the body. ")));
}

TEST_F(DivisionalWindows, UnloadingTheInputWindowShowsTheLauncherPage) {
  frmDivisionalMain& form = Input();
  platform::SetPicMainVisible(false);
  form.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
  EXPECT_FALSE(Forms::IsLoaded<frmDivisionalMain>());
  EXPECT_TRUE(platform::PicMainVisible());
}

TEST_F(DivisionalWindows, MenusAndLinksOpenTheirPages) {
  frmDivisionalMain& form = Input();
  for (const char* action : {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate"}) {
    form.findChild<QAction*>(QString::fromLatin1(action))->trigger();
  }
  for (const char* link : {"lblCobrand", "lblFullBrand", "Label61"}) {
    auto* label = Child<QLabel>(form, link);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    // Released outside the label: nothing opens, as with a button.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, -20));
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
  }
  EXPECT_EQ(test::UrlLog::Urls().size(), 7);
  EXPECT_EQ(test::UrlLog::Urls()[1], test::UrlLog::Urls()[6]);  // Visit Us Online and Label61: the home page
}

}  // namespace
}  // namespace qra::charts
