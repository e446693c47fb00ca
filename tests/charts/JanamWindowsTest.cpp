#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QElapsedTimer>
#include <QToolBar>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>

#include "DialogHooks.h"
#include "FileSizeLimit.h"
#include "FolderFlushFailure.h"
#include "HeldByAnotherSave.h"
#include "PageRecorder.h"
#include "ScreenshotSupport.h"
#include "TabSteps.h"
#include "TestHooks.h"
#include "charts/BirthChartFile.h"
#include "charts/frmDisplayJanam.h"
#include "charts/frmMainJanam.h"
#include "charts/ui/EastIndianChart.h"
#include "charts/ui/NorthIndianChart.h"
#include "charts/ui/SouthIndianChart.h"
#include "platform/Form.h"
#include "platform/save/SaveFile.h"
#include "platform/Screen.h"
#include "shell/ui/PlaceSearch.h"
#include "shell/ui/LinkLabel.h"

namespace qra::charts {
namespace {

using platform::Forms;
using platform::MsgAnswer;
using platform::MsgIcon;
using test::DialogLog;
using test::MessageLog;
using test::PrintLog;

std::string FileBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Fixture(const char* name) { return FileBytes(QStringLiteral(QRA_CHARTS_TEST_DATA "/") + QString::fromLatin1(name)); }

void WriteBytes(const QString& path, const std::string& bytes) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << bytes;
}

struct Birth {
  QString name, day, month, year, hour, minute, latDeg, latMin, lonDeg, lonMin, city, state, country;
  bool north = true;
  bool east = true;
  int zone = 0;
  bool dst = false;
};

// 5 March 1980, 7:05 Indian time, New Delhi.
Birth NewDelhi() {
  Birth b{QStringLiteral("Ravi Kumar"), QStringLiteral("5"),  QStringLiteral("March"), QStringLiteral("1980"),
          QStringLiteral("7"),          QStringLiteral("5"),  QStringLiteral("28"),    QStringLiteral("36"),
          QStringLiteral("77"),         QStringLiteral("12"), QStringLiteral("New Delhi"), QStringLiteral("Delhi"),
          QStringLiteral("India")};
  b.zone = 34;  // "Indian Time, IST, -5.3"
  return b;
}

// Types the birth data into the input window as a user would.
void TypeBirth(frmMainJanam& w, const Birth& b) {
  for (auto [box, text] : {std::pair{w.txtName, b.name}, {w.txtLatDeg, b.latDeg}, {w.txtLatMin, b.latMin},
                           {w.txtLonDeg, b.lonDeg}, {w.txtLonMin, b.lonMin}, {w.txtCity, b.city},
                           {w.txtState, b.state}, {w.txtCountry, b.country}}) {
    box->clear();
    // Key clicks carry plain ASCII only; other text is pasted.
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii) {
      QTest::keyClicks(box, text);
    } else {
      box->insert(text);
    }
  }
  w.cboDate->setCurrentText(b.day);
  w.cboMonth->setCurrentText(b.month);
  w.cboYear->setCurrentText(b.year);
  w.cboHour->setCurrentText(b.hour);
  w.cboMinute->setCurrentText(b.minute);
  QTest::mouseClick(w.optLat[b.north ? 0 : 1], Qt::LeftButton);
  QTest::mouseClick(w.optLong[b.east ? 0 : 1], Qt::LeftButton);
  w.cboTimeZone->setCurrentIndex(b.zone);
  w.chkDST->setChecked(b.dst);
}

class JanamWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UnloadAllForms();
    platform::SetScreenOverride(platform::ScreenMetrics{1280, 1024, 96.0, 96.0});
    strChartFileName.clear();
    strSavedChartFile.clear();
    ASSERT_TRUE(dir_.isValid());
  }
  void TearDown() override {
    test::UnloadAllForms();
    platform::SetScreenOverride(std::nullopt);
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Launches the input window as the launcher does.
  frmMainJanam& Input() {
    auto& w = Forms::Get<frmMainJanam>();
    w.Show();
    platform::SetPicMainVisible(false);
    return w;
  }

  // Types a birth, presses the South button and returns the chart window.
  frmDisplayJanam& Chart(const Birth& birth = NewDelhi()) {
    frmMainJanam& w = Input();
    TypeBirth(w, birth);
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    test::FlushDeletes();
    EXPECT_FALSE(Forms::IsLoaded<frmMainJanam>());
    return *Forms::Find<frmDisplayJanam>();
  }

  static QStringList PlanetTexts(const frmDisplayJanam& d) {
    QStringList texts;
    for (QLabel* label : d.Planet) texts << label->text();
    return texts;
  }

  QTemporaryDir dir_;
};

TEST_F(JanamWindows, InputWindowControlsListsAndPlacement) {
  frmMainJanam& w = Input();
  EXPECT_EQ(w.Caption(), QStringLiteral("Quarvel Janam Kundali"));
  EXPECT_EQ(w.objectName(), QStringLiteral("frmMainJanam"));
  EXPECT_DOUBLE_EQ(w.Top(), 0.0);
  // Centred in the main window's area for child windows.
  EXPECT_NEAR(w.Left(), (platform::PixelsToTwipsX(platform::MainWindow().ChildAreaSize().width()) - w.Width()) / 2,
              15.0);

  struct ListCase {
    QComboBox* list;
    int count;
    const char* first;
    const char* last;
  };
  for (const ListCase& c : {ListCase{w.cboDate, 31, "1", "31"}, ListCase{w.cboMonth, 12, "January", "December"},
                            ListCase{w.cboYear, 151, "1900", "2050"}, ListCase{w.cboHour, 24, "0", "23"},
                            ListCase{w.cboMinute, 60, "0", "59"},
                            ListCase{w.cboTimeZone, 71, "Alaska/Hawaii Daylight Time,AHDT,9.0",
                                     "Yukon War Time,YWT,8.0"}}) {
    EXPECT_EQ(c.list->count(), c.count) << c.list->objectName().toStdString();
    EXPECT_EQ(c.list->itemText(0), QString::fromLatin1(c.first));
    EXPECT_EQ(c.list->itemText(c.list->count() - 1), QString::fromLatin1(c.last));
    EXPECT_EQ(c.list->currentIndex(), 0);
    EXPECT_FALSE(c.list->isEditable());
  }
  EXPECT_EQ(w.cboTimeZone->itemText(34), QStringLiteral("Indian Time, IST, -5.3"));
  for (QLineEdit* box : {w.txtLatDeg, w.txtLatMin, w.txtLonDeg, w.txtLonMin}) EXPECT_EQ(box->maxLength(), 3);
  EXPECT_TRUE(w.txtName->text().isEmpty());
  EXPECT_TRUE(w.optLat[0]->isChecked());
  EXPECT_TRUE(w.optLong[0]->isChecked());
  EXPECT_FALSE(w.chkDST->isChecked());

  struct Named {
    const char* name;
    const char* text;
  };
  for (const Named& n : {Named{"optLat_0", "North"}, Named{"optLat_1", "South"}, Named{"optLong_0", "East"},
                         Named{"optLong_1", "West"}, Named{"chkDST", "Daylight Saving Time"},
                         Named{"cmdCalculate", "Get My Janam Kundali (&South Indian Style)"},
                         Named{"cmdCalculate2", "Get My Janam Kundali (&North Indian Style)"},
                         Named{"Command1", "Click here to find Latitude && Longitude"}}) {
    auto* button = w.findChild<QAbstractButton*>(QString::fromLatin1(n.name));
    ASSERT_NE(button, nullptr) << n.name;
    EXPECT_EQ(button->text(), QString::fromLatin1(n.text));
  }
  for (const Named& n : {Named{"mnuCalculate", "Get My Janam &Kundali"}, Named{"mnuExit", "&Exit"},
                         Named{"mnuOnline", "&Online Help"}, Named{"mnuVisit", "&Visit Us Online"},
                         Named{"mnuUpdate", "Check for Software &Update"}, Named{"mnuAbout", "&About Software"},
                         Named{"mnuDonate", "Donate"}}) {
    auto* action = w.findChild<QAction*>(QString::fromLatin1(n.name));
    ASSERT_NE(action, nullptr) << n.name;
    EXPECT_EQ(action->text(), QString::fromLatin1(n.text));
  }
  EXPECT_EQ(w.Label1->text(), QStringLiteral("The Most Popular Online Velmora Discussion Forum"));
  TypeBirth(w, NewDelhi());
  test::SaveScreenshot(&w, QStringLiteral("frmMainJanam"));
}

TEST_F(JanamWindows, ValidationMessagesFocusAndNoChart) {
  struct Case {
    const char* what;
    std::function<void(frmMainJanam&)> change;
    const char* message;
    MsgIcon icon;
    const char* focus;  // objectName of the field that gets the focus, or nullptr
  };
  auto noDirection = [](QRadioButton* (&options)[2]) {
    options[0]->group()->setExclusive(false);
    options[0]->setChecked(false);
    options[1]->setChecked(false);
    options[0]->group()->setExclusive(true);
  };
  const Case cases[] = {
      {"name", [](frmMainJanam& w) { w.txtName->clear(); }, "Please Enter Your Name", MsgIcon::Information, "txtName"},
      {"lat deg", [](frmMainJanam& w) { w.txtLatDeg->clear(); }, "Please Enter Degree of Latitude",
       MsgIcon::Information, "txtLatDeg"},
      {"lat deg not a number", [](frmMainJanam& w) { w.txtLatDeg->setText("x1"); }, "Please Enter Degree of Latitude",
       MsgIcon::Information, "txtLatDeg"},
      {"lat deg 95", [](frmMainJanam& w) { w.txtLatDeg->setText("95"); },
       "Please Enter Value Between 0 And 89 in the Degree of Latitude", MsgIcon::Information, "txtLatDeg"},
      {"lat min 75", [](frmMainJanam& w) { w.txtLatMin->setText("75"); },
       "Please Enter Value Between 0 And 59 in the Minutes of Latitude", MsgIcon::Information, "txtLatMin"},
      {"lon deg 200", [](frmMainJanam& w) { w.txtLonDeg->setText("200"); },
       "Please Enter Value Between 0 And 179 in the Degree of Longitude", MsgIcon::Information, "txtLonDeg"},
      {"lon min 99", [](frmMainJanam& w) { w.txtLonMin->setText("99"); },
       "Please Enter Value Between 0 And 59 in the Minute of Longitude", MsgIcon::Information, "txtLonMin"},
      {"lon min fraction", [](frmMainJanam& w) { w.txtLonMin->setText("1.5"); }, "Please Enter Minute of Longitude",
       MsgIcon::Information, "txtLonMin"},
      {"city", [](frmMainJanam& w) { w.txtCity->clear(); }, "Please Enter Your City name", MsgIcon::Information,
       "txtCity"},
      {"state", [](frmMainJanam& w) { w.txtState->clear(); }, "Please Enter Your State name", MsgIcon::Information,
       "txtState"},
      {"country", [](frmMainJanam& w) { w.txtCountry->clear(); }, "Please Enter Your Country name",
       MsgIcon::Information, "txtCountry"},
      {"latitude direction", [&](frmMainJanam& w) { noDirection(w.optLat); },
       "Please Select Direction For The Latitude", MsgIcon::Critical, nullptr},
      {"longitude direction", [&](frmMainJanam& w) { noDirection(w.optLong); },
       "Please Select Direction For The Longitude", MsgIcon::Critical, nullptr},
      {"29 February 1900",
       [](frmMainJanam& w) {
         w.cboDate->setCurrentText("29");
         w.cboMonth->setCurrentText("February");
         w.cboYear->setCurrentText("1900");
       },
       "Please Enter Correct Date Or Month!", MsgIcon::Information, nullptr},
      {"31 June",
       [](frmMainJanam& w) {
         w.cboDate->setCurrentText("31");
         w.cboMonth->setCurrentText("June");
       },
       "Please Enter Correct Date Or Month !", MsgIcon::Information, nullptr},
  };
  for (const Case& c : cases) {
    test::UnloadAllForms();
    MessageLog::Clear();
    frmMainJanam& w = Input();
    TypeBirth(w, NewDelhi());
    c.change(w);
    QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
    ASSERT_EQ(MessageLog::Texts(), QStringList{QString::fromLatin1(c.message)}) << c.what;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, c.icon) << c.what;
    EXPECT_EQ(MessageLog::Boxes()[0].title, QStringLiteral("Quarvel Revoz Astrology"));
    // Date and option messages leave the focus where the click put it.
    const QString focus = c.focus ? QString::fromLatin1(c.focus) : QStringLiteral("cmdCalculate");
    ASSERT_NE(w.focusWidget(), nullptr) << c.what;
    EXPECT_EQ(w.focusWidget()->objectName(), focus) << c.what;
    EXPECT_TRUE(Forms::IsLoaded<frmMainJanam>()) << c.what;
    EXPECT_FALSE(Forms::IsLoaded<frmDisplayJanam>()) << c.what;
    // A missing direction is set to North or East.
    EXPECT_TRUE(w.optLat[0]->isChecked() || w.optLat[1]->isChecked()) << c.what;
    EXPECT_TRUE(w.optLong[0]->isChecked() || w.optLong[1]->isChecked()) << c.what;
  }
}

// Tab reaches each pair of options at the chosen one, whichever it is and
// however it was chosen (a file opened sets it), then goes on to the next
// field.
TEST_F(JanamWindows, TabStopsAtTheChosenOptionOfEachPair) {
  frmMainJanam& w = Input();
  test::ActivateWindowOf(&w);
  struct Pair {
    QWidget* before;
    QAbstractButton* const (&options)[2];
    QWidget* after;
  };
  QAbstractButton* const latitude[2] = {w.optLat[0], w.optLat[1]};
  QAbstractButton* const longitude[2] = {w.optLong[0], w.optLong[1]};
  const Pair pairs[] = {{w.txtLatMin, latitude, w.txtLonDeg}, {w.txtLonMin, longitude, w.txtCity}};
  const std::pair<int, test::Choice> choices[] = {
      {1, test::Choice::Set}, {0, test::Choice::Set}, {1, test::Choice::Click}, {0, test::Choice::Click}};
  for (const Pair& pair : pairs) {
    for (const auto& [chosen, how] : choices) {
      SCOPED_TRACE(pair.options[chosen]->objectName().toStdString() +
                   (how == test::Choice::Click ? " clicked" : " set"));
      test::ExpectTabStopAtChosenOption(pair.before, pair.options, chosen, how, pair.after);
    }
  }
}

// Enter and keypad Enter press the focused command button; Enter in a text
// box presses none.
TEST_F(JanamWindows, EnterPressesTheFocusedButton) {
  frmMainJanam& w = Input();
  test::ActivateWindowOf(&w);
  w.txtCity->setFocus();
  QTest::keyClick(w.txtCity, Qt::Key_Return);
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  w.Command1->setFocus();
  QTest::keyClick(w.Command1, Qt::Key_Return);
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter City")});
  MessageLog::Clear();
  w.cmdCalculate2->setFocus();
  QTest::keyClick(w.cmdCalculate2, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter Your Name")});
  EXPECT_EQ(w.focusWidget(), w.txtName);
}

// The birth data typed into the input window gives the chart window's texts
// and the same export as the fixture.
TEST_F(JanamWindows, EndToEndChartWindowTexts) {
  frmDisplayJanam& d = Chart();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(platform::PicMainVisible());
  EXPECT_EQ(d.Caption(), QStringLiteral("Quarvel Janam Kundali"));
  EXPECT_DOUBLE_EQ(d.Top(), 0.0);

  const QStringList header = {d.lblName->text(), d.lblCity->text(),  d.lblState->text(),     d.lblCountry->text(),
                              d.lblDOB->text(),  d.lblTOB->text(),   d.lblLatitude->text(), d.lblLongitude->text()};
  EXPECT_EQ(header, (QStringList{"Name: Ravi Kumar", "City: New Delhi", "State: Delhi", "Country: India",
                                 "Date of Birth: 5 March 1980", "Time of Birth: 7:05",
                                 QStringLiteral("Latitude: 28\u00B0 36' North"),
                                 QStringLiteral("Longitude: 77\u00B0 12' East")}));
  EXPECT_EQ(d.lblAyanamsha->text(), QStringLiteral("23\u00B0 34' 42\""));
  EXPECT_EQ(d.lblLagna->text(), QStringLiteral("Kumbha"));
  EXPECT_EQ(d.lblNakshatra->text(), QStringLiteral("Chitra"));
  EXPECT_EQ(d.lblRashi->text(), QStringLiteral("Kanya"));
  EXPECT_EQ(d.lblPada->text(), QStringLiteral("2"));
  EXPECT_EQ(d.lblLord->text(), QStringLiteral("Mars"));
  EXPECT_EQ(d.lblLagnaPosition->text(), QStringLiteral(" "));
  QStringList positions = PlanetTexts(d).mid(0, 11);
  EXPECT_EQ(positions, (QStringList{"21 Aqu 04", "25 Vir 36", "23 Aqu 23", "04 Ari 28", "08 Leo 46", "10 Leo 29",
                                    "00 Vir 48", "04 Leo 55", "04 Aqu 55", "27 Aqu 44", "00 Sag 49"}));
  // Only nine planet rows are in view.
  const QRect list = d.fraWestern->contentsRect();
  for (int i = 0; i < 16; ++i) {
    const bool shown = i <= 8;
    EXPECT_EQ(list.contains(d.Planet[static_cast<std::size_t>(i)]->geometry()), shown) << i;
  }
  EXPECT_EQ(d.findChild<QLabel*>("PlanetName_10")->text(), QStringLiteral("Rahu / North Node"));
  EXPECT_EQ(d.findChild<QLabel*>("PlanetName_13")->text(), QStringLiteral("Asc"));
  EXPECT_FALSE(d.fraRevoz->contentsRect().contains(d.lblLagnaPosition->geometry()));

  // The boxes of all three styles, by object name.
  struct Box {
    int sign;
    const char* text;
  };
  for (const char* array : {"lblPlanets", "lblNorthStyle", "lblEast"}) {
    for (const Box& box : {Box{10, "Asc\nSurya\nBudha\nKetu"}, Box{4, "Mangala\nGuru\nRahu"},
                           Box{5, "Chandra\nShani"}, Box{0, "Shukra"}, Box{1, ""}, Box{9, ""}}) {
      auto* label = d.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QString::fromLatin1(array)).arg(box.sign));
      ASSERT_NE(label, nullptr) << array << box.sign;
      EXPECT_EQ(label->text(), QString::fromLatin1(box.text)) << array << box.sign;
    }
  }
  EXPECT_EQ(d.findChild<QLabel*>("lblSouthPosition_11")->text(), QStringLiteral("12"));
  EXPECT_EQ(d.findChild<QLabel*>("lblNorthPosition_0")->text(), QStringLiteral("1"));

  // The South button shows the South chart.
  EXPECT_EQ(d.lblStyleCaption->text(), QStringLiteral("South Indian Style"));
  EXPECT_TRUE(d.picSouthRasi->isVisible());
  EXPECT_FALSE(d.picNorthRasi->isVisible());

  DialogLog::QueuePath(Path("chart.txt"));
  d.mnuExportChart_Click();
  EXPECT_EQ(FileBytes(Path("chart.txt")), Fixture("export_new_delhi.txt"));
  ASSERT_EQ(DialogLog::Requests().size(), 1u);
  EXPECT_EQ(DialogLog::Requests()[0].title, QStringLiteral("Select the destination text file "));
  EXPECT_EQ(DialogLog::Requests()[0].defaultSuffix, QStringLiteral("txt"));
  EXPECT_EQ(strChartFileName, Path("chart.txt"));
  EXPECT_TRUE(strSavedChartFile.isEmpty());
  EXPECT_TRUE(MessageLog::Texts().isEmpty());

  test::SaveScreenshot(&d, QStringLiteral("frmDisplayJanam-south"));
  d.cmdNorth_Click();
  test::SaveScreenshot(&d, QStringLiteral("frmDisplayJanam-north"));
  d.picNorthRasi->hide();
  test::SaveScreenshot(&d, QStringLiteral("frmDisplayJanam-east"));
}

TEST_F(JanamWindows, CalculateCommandsChooseTheStyle) {
  struct Case {
    const char* what;
    std::function<void(frmMainJanam&)> press;
    bool north;
  };
  const Case cases[] = {
      {"South button", [](frmMainJanam& w) { w.cmdCalculate->click(); }, false},
      {"North button", [](frmMainJanam& w) { w.cmdCalculate2->click(); }, true},
      {"menu", [](frmMainJanam& w) { w.mnuCalculate->trigger(); }, false},
  };
  QStringList first;
  for (const Case& c : cases) {
    test::UnloadAllForms();
    frmMainJanam& w = Input();
    TypeBirth(w, NewDelhi());
    c.press(w);
    test::FlushDeletes();
    auto* d = Forms::Find<frmDisplayJanam>();
    ASSERT_NE(d, nullptr) << c.what;
    EXPECT_EQ(d->picNorthRasi->isVisible(), c.north) << c.what;
    EXPECT_EQ(d->picSouthRasi->isVisible(), !c.north) << c.what;
    EXPECT_EQ(d->mnuNorth->isChecked(), c.north) << c.what;
    EXPECT_EQ(d->mnuSouth->isChecked(), !c.north) << c.what;
    EXPECT_EQ(d->lblStyleCaption->text(), c.north ? QStringLiteral("North Indian Style") : QStringLiteral("South Indian Style"));
    if (first.isEmpty()) first = PlanetTexts(*d);
    EXPECT_EQ(PlanetTexts(*d), first) << c.what;
  }
}

TEST_F(JanamWindows, StyleSwitchToolbarAndButtonsPlace) {
  auto& d = Forms::Get<frmDisplayJanam>();
  // A window loaded without a chart: all three charts shown, South on top.
  EXPECT_EQ(d.lblStyleCaption->text(), QStringLiteral("Indian Style"));
  EXPECT_FALSE(d.mnuNorth->isChecked());
  EXPECT_FALSE(d.mnuSouth->isChecked());
  EXPECT_EQ(d.lblName->text(), QStringLiteral("Name: "));
  for (QWidget* chart : {static_cast<QWidget*>(d.picSouthRasi), static_cast<QWidget*>(d.picNorthRasi),
                         static_cast<QWidget*>(d.picRashiEast)}) {
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->geometry(), d.picSouthRasi->geometry());
  }
  // The South chart lies on top of the other two.
  QWidget* body = d.picSouthRasi->parentWidget();
  auto topChartAt = [body](QPoint at) {
    QWidget* top = body->childAt(at);
    while (top && top->parentWidget() != body) top = top->parentWidget();
    return top;
  };
  const QPoint middle = d.picSouthRasi->geometry().center();
  EXPECT_EQ(topChartAt(middle), d.picSouthRasi);

  d.mnuNorth->trigger();
  EXPECT_EQ(d.lblStyleCaption->text(), QStringLiteral("North Indian Style"));
  EXPECT_TRUE(d.mnuNorth->isChecked());
  EXPECT_FALSE(d.mnuSouth->isChecked());
  EXPECT_TRUE(d.picNorthRasi->isVisible());
  EXPECT_FALSE(d.picSouthRasi->isVisible());
  d.mnuNorth->trigger();  // again: no change
  EXPECT_TRUE(d.mnuNorth->isChecked());
  EXPECT_TRUE(d.picNorthRasi->isVisible());
  QTest::mouseClick(d.cmdSouth, Qt::LeftButton);
  EXPECT_EQ(d.lblStyleCaption->text(), QStringLiteral("South Indian Style"));
  EXPECT_FALSE(d.mnuNorth->isChecked());
  EXPECT_TRUE(d.mnuSouth->isChecked());
  EXPECT_TRUE(d.picSouthRasi->isVisible());
  EXPECT_FALSE(d.picNorthRasi->isVisible());
  QTest::mouseClick(d.cmdNorth, Qt::LeftButton);
  EXPECT_TRUE(d.picNorthRasi->isVisible());
  EXPECT_EQ(topChartAt(middle), d.picNorthRasi);
  d.mnuSouth->trigger();
  EXPECT_TRUE(d.picSouthRasi->isVisible());
  EXPECT_EQ(topChartAt(middle), d.picSouthRasi);
  EXPECT_TRUE(d.picRashiEast->isVisible());  // beneath, never in view

  // The toolbar item: unchecked at first with the toolbar shown; the first
  // use checks it, the second hides the toolbar.
  EXPECT_FALSE(d.mnuToolbar->isChecked());
  EXPECT_TRUE(d.TB->isVisible());
  d.mnuToolbar->trigger();
  EXPECT_TRUE(d.mnuToolbar->isChecked());
  EXPECT_TRUE(d.TB->isVisible());
  d.mnuToolbar->trigger();
  EXPECT_FALSE(d.mnuToolbar->isChecked());
  EXPECT_FALSE(d.TB->isVisible());

  // Toolbar keys are compared exactly.
  EXPECT_EQ(d.TB->actions().size(), 5);
  for (QAction* button : d.TB->actions()) EXPECT_FALSE(button->icon().isNull());
  d.TB_ButtonClick(QStringLiteral("help"));
  d.TB_ButtonClick(QStringLiteral("Other"));
  EXPECT_TRUE(test::UrlLog::Urls().isEmpty());
  d.findChild<QAction*>("TB_Help")->trigger();
  EXPECT_EQ(test::UrlLog::Urls().size(), 1);
  EXPECT_TRUE(test::UrlLog::Urls()[0].contains(QStringLiteral("help")));

  // The style buttons lie 500 twips to either side of the middle.
  const double centre = d.ClientWidth() / 2;
  const double northRight = platform::PixelsToTwipsX(d.cmdNorth->x() + d.cmdNorth->width());
  const double southLeft = platform::PixelsToTwipsX(d.cmdSouth->x());
  EXPECT_NEAR(centre - northRight, 500, 15);
  EXPECT_NEAR(southLeft - centre, 500, 15);
}

TEST_F(JanamWindows, BackNewAndExit) {
  frmDisplayJanam& d = Chart();
  strSavedChartFile = QStringLiteral("/somewhere/chart.vkd");
  d.cmdBack->click();
  test::FlushDeletes();
  EXPECT_FALSE(Forms::IsLoaded<frmDisplayJanam>());
  auto* w = Forms::Find<frmMainJanam>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->txtName->text().isEmpty());  // freshly loaded
  EXPECT_EQ(strSavedChartFile, QStringLiteral("/somewhere/chart.vkd"));

  // A new chart does not keep the file of the earlier one.
  TypeBirth(*w, NewDelhi());
  w->cmdCalculate->click();
  test::FlushDeletes();
  EXPECT_TRUE(strSavedChartFile.isEmpty());

  strSavedChartFile = QStringLiteral("/somewhere/chart.vkd");
  Forms::Find<frmDisplayJanam>()->mnuNew->trigger();
  test::FlushDeletes();
  EXPECT_TRUE(strSavedChartFile.isEmpty());
  EXPECT_TRUE(Forms::IsLoaded<frmMainJanam>());
  EXPECT_FALSE(Forms::IsLoaded<frmDisplayJanam>());

  Forms::Unload<frmMainJanam>();
  Chart().mnuExit->trigger();
  test::FlushDeletes();
  EXPECT_FALSE(Forms::IsLoaded<frmDisplayJanam>());
  EXPECT_FALSE(Forms::IsLoaded<frmMainJanam>());
  // Closing the chart leaves an empty main window.
  EXPECT_FALSE(platform::PicMainVisible());
}

Birth Rio() {
  Birth rio{QStringLiteral("Ana Lima"), QStringLiteral("29"), QStringLiteral("February"), QStringLiteral("2000"),
            QStringLiteral("23"),       QStringLiteral("59"), QStringLiteral("22"),       QStringLiteral("54"),
            QStringLiteral("43"),       QStringLiteral("12"), QStringLiteral("Rio de Janeiro"), QStringLiteral("RJ"),
            QStringLiteral("Brazil")};
  rio.north = false;
  rio.east = false;
  rio.zone = 14;  // "Brazil Zone 2,BZT2,3.0"
  rio.dst = true;
  return rio;
}

TEST_F(JanamWindows, SaveOpenRoundTripKeepsZoneAndPath) {
  frmDisplayJanam& d = Chart(Rio());
  const QStringList rioPositions = PlanetTexts(d);
  const BirthChartInput rioInput = d.ChartInput();
  const QString saved = Path("rio.vkd");
  DialogLog::QueuePath(saved);
  d.TB_ButtonClick(QStringLiteral("Save"));  // nothing saved yet: Save As
  ASSERT_EQ(DialogLog::Requests().size(), 1u);
  EXPECT_EQ(DialogLog::Requests()[0].kind, platform::FileDialogKind::Save);
  EXPECT_EQ(DialogLog::Requests()[0].title, QStringLiteral("Quarvel Revoz Astrology"));
  EXPECT_EQ(DialogLog::Requests()[0].defaultSuffix, QStringLiteral("vkd"));
  EXPECT_EQ(strSavedChartFile, saved);
  EXPECT_EQ(strChartFileName, saved);
  EXPECT_EQ(FileBytes(saved), ChartFileBytes(rioInput));

  // Another chart, then the saved one reopened.
  d.mnuNew->trigger();
  test::FlushDeletes();
  Forms::Unload<frmMainJanam>();
  frmDisplayJanam& other = Chart();
  EXPECT_TRUE(strSavedChartFile.isEmpty());
  DialogLog::QueuePath(saved);
  other.TB_ButtonClick(QStringLiteral("Open"));
  test::FlushDeletes();
  EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join('|').toStdString();
  EXPECT_EQ(DialogLog::Requests().back().title, QStringLiteral("Select the source file "));
  EXPECT_EQ(DialogLog::Requests().back().initialPath, saved);
  EXPECT_FALSE(Forms::IsLoaded<frmMainJanam>());
  EXPECT_EQ(Forms::Find<frmDisplayJanam>(), &other);  // filled in place
  EXPECT_EQ(PlanetTexts(other), rioPositions);
  EXPECT_EQ(other.lblName->text(), QStringLiteral("Name: Ana Lima"));
  EXPECT_EQ(other.ChartInput(), rioInput);
  EXPECT_EQ(strSavedChartFile, saved);
  EXPECT_EQ(strChartFileName, saved);

  // Save writes the opened file again without a dialog.
  const std::size_t dialogs = DialogLog::Requests().size();
  QFile::remove(saved);
  other.mnuSave->trigger();
  EXPECT_EQ(DialogLog::Requests().size(), dialogs);
  EXPECT_EQ(FileBytes(saved), ChartFileBytes(rioInput));

  // Export after that leaves the chart file alone; Save still writes it.
  DialogLog::QueuePath(Path("rio.txt"));
  other.mnuExportChart->trigger();
  EXPECT_EQ(strChartFileName, Path("rio.txt"));
  EXPECT_EQ(strSavedChartFile, saved);
}

// A state of one blank passes the checks but is saved trimmed, as chart files
// have always been written; reopening such a file asks for the state.
TEST_F(JanamWindows, BlankStateIsSavedEmptyAndAskedForOnReopening) {
  Birth rio = Rio();
  rio.state = QStringLiteral(" ");
  frmDisplayJanam& d = Chart(rio);
  DialogLog::QueuePath(Path("rio.vkd"));
  d.mnuSaveAs_Click();
  EXPECT_EQ(FileBytes(Path("rio.vkd")), Fixture("zone_kept_rio.vkd"));

  DialogLog::QueuePath(Path("rio.vkd"));
  d.mnuOpen_Click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter Your State name")});
  auto* w = Forms::Find<frmMainJanam>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->txtName->text(), QStringLiteral("Ana Lima"));
  EXPECT_TRUE(w->txtState->text().isEmpty());
  EXPECT_EQ(w->focusWidget(), w->txtState);
  EXPECT_EQ(w->cboTimeZone->currentIndex(), 14);
  EXPECT_TRUE(w->chkDST->isChecked());
  EXPECT_TRUE(w->optLat[1]->isChecked());
  EXPECT_TRUE(w->optLong[1]->isChecked());
  EXPECT_EQ(w->cboDate->currentText(), QStringLiteral("29"));
  EXPECT_EQ(w->cboMonth->currentText(), QStringLiteral("February"));
  EXPECT_EQ(w->cboHour->currentText(), QStringLiteral("23"));
  EXPECT_EQ(strSavedChartFile, Path("rio.vkd"));  // still the chart on view
}

TEST_F(JanamWindows, OpensFilesOfTheOriginalFormatAndReadOnlyFiles) {
  const QString path = Path("original.vkd");
  WriteBytes(path, Fixture("original_new_delhi.vkd"));
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  Birth someone = NewDelhi();
  someone.name = QStringLiteral("Someone Else");
  frmDisplayJanam& d = Chart(someone);
  DialogLog::QueuePath(path);
  d.mnuOpen->trigger();
  test::FlushDeletes();
  EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join('|').toStdString();
  EXPECT_EQ(d.lblName->text(), QStringLiteral("Name: Ravi Kumar"));
  // No zone kept: the first zone of the list, without daylight saving.
  EXPECT_EQ(d.ChartInput().zoneIndex, 0);
  EXPECT_FALSE(d.ChartInput().daylightSaving);
  EXPECT_EQ(strSavedChartFile, path);
}

TEST_F(JanamWindows, OpenRefusesBadFilesAndLeavesTheChart) {
  frmDisplayJanam& d = Chart();
  const QStringList before = PlanetTexts(d);
  const std::string good = Fixture("original_new_delhi.vkd");
  struct Case {
    const char* what;
    QString path;
    std::function<void(const QString&)> make;
  };
  const Case cases[] = {
      {"missing", Path("missing.vkd"), [](const QString&) {}},
      {"folder", Path("folder.vkd"), [](const QString& p) { QDir().mkpath(p); }},
      {"empty", Path("empty.vkd"), [](const QString& p) { WriteBytes(p, ""); }},
      {"pipe", Path("pipe.vkd"), [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
      {"binary", Path("binary.vkd"), [](const QString& p) { WriteBytes(p, std::string("\x89PNG\r\n\x1a\n\0\0", 10)); }},
      {"foreign", Path("foreign.vkd"), [](const QString& p) { WriteBytes(p, "Name: Ravi\r\nCity: Delhi\r\n"); }},
  };
  for (const Case& c : cases) {
    MessageLog::Clear();
    c.make(c.path);
    DialogLog::QueuePath(c.path);
    d.mnuOpen_Click();
    test::FlushDeletes();
    ASSERT_EQ(MessageLog::Boxes().size(), 1u) << c.what;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical) << c.what;
    EXPECT_TRUE(MessageLog::Texts()[0].contains(QFileInfo(c.path).fileName())) << c.what;
    if (std::string_view(c.what) == "pipe") {
      EXPECT_TRUE(MessageLog::Texts()[0].endsWith(QStringLiteral("The file is not a chart file."))) << c.what;
    }
    EXPECT_EQ(PlanetTexts(d), before) << c.what;
    EXPECT_EQ(d.lblName->text(), QStringLiteral("Name: Ravi Kumar")) << c.what;
    EXPECT_FALSE(Forms::IsLoaded<frmMainJanam>()) << c.what;
    EXPECT_TRUE(strSavedChartFile.isEmpty()) << c.what;
  }
  // Cancelling the dialog changes nothing either.
  d.mnuOpen_Click();
  EXPECT_EQ(strChartFileName, cases[std::size(cases) - 1].path);
}

TEST_F(JanamWindows, OpenOfAFileTheChecksRefuseShowsTheInputWindow) {
  frmDisplayJanam& d = Chart();
  const QStringList before = PlanetTexts(d);
  BirthChartInput bad;
  bad.name = "Ravi";
  bad.day = "5";
  bad.month = "March";
  bad.year = "1980";
  bad.hour = "7";
  bad.minute = "5";
  bad.latDeg = "95";
  bad.latMin = "0";
  bad.lonDeg = "77";
  bad.lonMin = "0";
  bad.city = bad.state = bad.country = "X";
  WriteBytes(Path("bad.vkd"), ChartFileBytes(bad));
  DialogLog::QueuePath(Path("bad.vkd"));
  d.mnuOpen_Click();
  test::FlushDeletes();
  EXPECT_EQ(MessageLog::Texts(),
            QStringList{QStringLiteral("Please Enter Value Between 0 And 89 in the Degree of Latitude")});
  auto* w = Forms::Find<frmMainJanam>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtLatDeg->text(), QStringLiteral("95"));
  EXPECT_EQ(PlanetTexts(d), before);
  EXPECT_TRUE(strSavedChartFile.isEmpty());
}

// A save that fails says why and is not recorded as the chart's file. A
// folder the user may not write takes no new file ("Permission denied"),
// but the user's own file there, which the user may write, is written in
// place: that save is recorded, and the file holds what a save into a free
// folder writes. The superuser writes into any folder, so that the refusal
// is then not tried and the file is replaced.
TEST_F(JanamWindows, FailedSavesAreReportedAndNotRecorded) {
  frmDisplayJanam& d = Chart();
  QDir().mkpath(Path("locked"));
  const QString existing = Path("locked/old.vkd");
  const QString exported = Path("locked/old.txt");
  WriteBytes(existing, "old");
  WriteBytes(exported, "old");
  QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const auto inode = [](const QString& path) {
    struct stat entry {};
    return stat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_ino : ino_t{0};
  };
  const ino_t inodes[] = {inode(existing), inode(exported)};
  // Privileged users write into read-only folders; that case then cannot fail.
  const bool lockedHolds = !QFile(Path("locked/probe")).open(QIODevice::WriteOnly);
  QFile::remove(Path("locked/probe"));

  struct Case {
    const char* what;
    QString path;
    QString reason;  // the system's, closing the message
  };
  std::vector<Case> cases = {
      {"missing folder", Path("nowhere/chart.vkd"), QStringLiteral("No such file or directory")},
      {"a folder", Path("locked"), QStringLiteral("Is a directory")},
      {"read-only file system", QStringLiteral("/proc/quarvel-chart-test.vkd"),
       QStringLiteral("No such file or directory")}};
  if (lockedHolds) {
    cases.push_back({"a new file in a read-only folder", Path("locked/new.vkd"), QStringLiteral("Permission denied")});
  }
  for (const Case& c : cases) {
    MessageLog::Clear();
    strSavedChartFile.clear();
    DialogLog::QueuePath(c.path);
    d.mnuSaveAs_Click();
    ASSERT_EQ(MessageLog::Boxes().size(), 1u) << c.what;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical) << c.what;
    EXPECT_EQ(MessageLog::Texts()[0].toStdString(),
              QStringLiteral("The chart could not be saved to \"%1\".\n\n%2").arg(c.path, c.reason).toStdString())
        << c.what;
    EXPECT_TRUE(strSavedChartFile.isEmpty()) << c.what;
    EXPECT_EQ(strChartFileName, c.path) << c.what;

    MessageLog::Clear();
    DialogLog::QueuePath(c.path);
    d.mnuExportChart_Click();
    ASSERT_EQ(MessageLog::Boxes().size(), 1u) << c.what;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical) << c.what;
    EXPECT_EQ(MessageLog::Texts()[0].toStdString(),
              QStringLiteral("The chart could not be exported to \"%1\".\n\n%2").arg(c.path, c.reason).toStdString())
        << c.what;
  }
  EXPECT_FALSE(QFile::exists(Path("locked/new.vkd")));

  // The user's own files in the read-only folder, and the same chart saved
  // and exported into a free one.
  MessageLog::Clear();
  for (const QString& path : {Path("free.vkd"), existing}) {
    strSavedChartFile.clear();
    DialogLog::QueuePath(path);
    d.mnuSaveAs_Click();
    EXPECT_EQ(strSavedChartFile, path);
  }
  for (const QString& path : {Path("free.txt"), exported}) {
    DialogLog::QueuePath(path);
    d.mnuExportChart_Click();
  }
  EXPECT_EQ(MessageLog::Texts(), QStringList());
  EXPECT_EQ(FileBytes(existing), FileBytes(Path("free.vkd")));
  EXPECT_EQ(FileBytes(exported), FileBytes(Path("free.txt")));
  EXPECT_NE(FileBytes(existing), "old");
  EXPECT_NE(FileBytes(exported), "old");
  if (lockedHolds) {  // written in place, with nothing left beside them
    EXPECT_EQ(inode(existing), inodes[0]);
    EXPECT_EQ(inode(exported), inodes[1]);
  }
  EXPECT_EQ(QDir(Path("locked")).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
            (QStringList{QStringLiteral("old.txt"), QStringLiteral("old.vkd")}));
  QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!lockedHolds) std::cout << "note: running with privileges that ignore a read-only folder\n";
}

TEST_F(JanamWindows, WarnsBeforeLosingCharacters) {
  Birth b = NewDelhi();
  b.name = QStringLiteral("Zo\u00EB");
  b.city = QStringLiteral("M\u00FCnchen");
  frmDisplayJanam& d = Chart(b);
  const QString path = Path("zoe.vkd");

  DialogLog::QueuePath(path);
  MessageLog::QueueAnswer(MsgAnswer::No);
  d.mnuSaveAs_Click();
  ASSERT_EQ(MessageLog::Boxes().size(), 1u);
  EXPECT_EQ(MessageLog::Boxes()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_TRUE(MessageLog::Texts()[0].contains(QStringLiteral("Name: \u00EB")));
  EXPECT_TRUE(MessageLog::Texts()[0].contains(QStringLiteral("City: \u00FC")));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(strSavedChartFile.isEmpty());

  MessageLog::Clear();
  DialogLog::QueuePath(path);
  MessageLog::QueueAnswer(MsgAnswer::Yes);
  d.mnuSaveAs_Click();
  EXPECT_EQ(MessageLog::Boxes().size(), 1u);
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(strSavedChartFile, path);
  const ChartFileReadResult read = ReadChartFile(path.toStdString());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.input.name, "Zo");
  EXPECT_EQ(read.input.city, "Mnchen");

  // The text export keeps these (Windows-1252 has them) but not Devanagari.
  MessageLog::Clear();
  DialogLog::QueuePath(Path("zoe.txt"));
  d.mnuExportChart_Click();
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  EXPECT_NE(FileBytes(Path("zoe.txt")).find("Name: Zo\xEB\r\n"), std::string::npos);
  b.city = QStringLiteral("\u092A\u0941\u0923\u0947");
  test::UnloadAllForms();
  frmDisplayJanam& pune = Chart(b);
  DialogLog::QueuePath(Path("pune.txt"));
  MessageLog::QueueAnswer(MsgAnswer::No);
  pune.mnuExportChart_Click();
  ASSERT_EQ(MessageLog::Boxes().size(), 1u);
  EXPECT_TRUE(MessageLog::Texts()[0].contains(b.city));
  EXPECT_FALSE(QFile::exists(Path("pune.txt")));
}

TEST_F(JanamWindows, PrintsTheChartIntoAPdf) {
  frmDisplayJanam& d = Chart();
  d.TB_ButtonClick(QStringLiteral("Print"));
  ASSERT_EQ(PrintLog::PdfFiles().size(), 1);
  // The printer dialog offers no page range and no printing into a file.
  ASSERT_EQ(PrintLog::Jobs().size(), 1u);
  EXPECT_TRUE(PrintLog::Jobs()[0].showDialog);
  EXPECT_FALSE(PrintLog::Jobs()[0].pageRange);
  EXPECT_FALSE(PrintLog::Jobs()[0].printToFile);
  QFile pdf(PrintLog::PdfFiles()[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.size(), 20000);  // the chart picture is in it
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  if (const char* dir = std::getenv("QRA_SCREENSHOT_DIR")) QFile::copy(pdf.fileName(), QString::fromLocal8Bit(dir) + "/print.pdf");

  PrintLog::SetOutcome(platform::PrintOutcome::NoPrinter);
  d.mnuPrint->trigger();
  ASSERT_EQ(MessageLog::Boxes().size(), 1u);
  EXPECT_EQ(MessageLog::Texts()[0], platform::PrintOutcomeMessage(platform::PrintOutcome::NoPrinter));
  PrintLog::SetOutcome(platform::PrintOutcome::Failed);
  d.mnuPrint->trigger();
  ASSERT_EQ(MessageLog::Boxes().size(), 2u);
  EXPECT_EQ(MessageLog::Boxes()[1].icon, MsgIcon::Critical);
  PrintLog::SetOutcome(platform::PrintOutcome::Cancelled);
  d.mnuPrint->trigger();
  EXPECT_EQ(MessageLog::Boxes().size(), 2u);
  EXPECT_EQ(PrintLog::PdfFiles().size(), 1);
}

// The printed chart keeps the margins of the report pages, 2 cm inside the
// printer's own, and sits in the middle of them; on a sheet too short for
// it (landscape) it is made smaller. A4 at 1200 dpi with
// the PDF printer's 10 pt: 1111.5 pixels from every edge.
TEST_F(JanamWindows, ThePrintedChartIsCentredInsideThePageMargins) {
  frmDisplayJanam& d = Chart();
  struct Sheet {
    const char* name;
    std::function<void(QPrinter&)> setUp;
    double width;   // in pixels at 1200 dpi (A4 is 595 by 842 pt)
    double height;
  };
  const std::vector<Sheet> sheets = {
      {"A4 portrait", {}, 9916.7, 14033.3},
      {"A4 landscape", [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); }, 14033.3, 9916.7},
  };
  std::vector<test::RecordedPage> pages;
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE(sheet.name);
    const platform::PrintHook previous =
        platform::SetPrintHook([&](const platform::PrintJob& /*job*/, const platform::PrintRenderer& render) {
          pages.push_back(test::RecordPrint(render, sheet.setUp));
          return platform::PrintOutcome::Printed;
        });
    d.TB_ButtonClick(QStringLiteral("Print"));
    platform::SetPrintHook(previous);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(&sheet - sheets.data()) + 1);
    const test::RecordedPage& page = pages.back();
    ASSERT_TRUE(page.rendered);
    ASSERT_DOUBLE_EQ(page.resolution, 1200);
    EXPECT_NEAR(page.paper.width(), sheet.width, 0.5);
    EXPECT_NEAR(page.paper.height(), sheet.height, 0.5);
    const double margin = 1111.5;
    const QRectF& drawn = page.drawn;
    const double left = drawn.left();
    const double right = sheet.width - drawn.right();
    const double top = drawn.top();
    const double bottom = sheet.height - drawn.bottom();
    EXPECT_GE(left, margin - 1);
    EXPECT_GE(right, margin - 1);
    EXPECT_GE(top, margin - 1);
    EXPECT_GE(bottom, margin - 1);
    const double mm = 1200 / 25.4;
    EXPECT_NEAR(left, right, mm);
    EXPECT_NEAR(top, bottom, mm);
    // The chart fills the width of the margins or, on the short sheet, their height.
    EXPECT_LT(std::min(left, top), margin + 30 * mm);
    EXPECT_TRUE(MessageLog::Texts().isEmpty());
  }
  ASSERT_EQ(pages.size(), 2u);
  // Landscape is shorter than the chart: it shrinks to the height between the margins.
  EXPECT_NEAR(pages[1].drawn.height(), 9916.7 - 2 * 1111.5, 1200 / 25.4);
}

// On a machine without any printer, Print offers to save the page as a PDF
// file instead: the page a printer would get, in the file the user chose.
// Cancel in the save dialog writes nothing and says nothing.
TEST_F(JanamWindows, WithoutAPrinterPrintSavesThePageAsAPdfFile) {
  frmDisplayJanam& d = Chart();
  const test::NoPrinterInstalled none;
  DialogLog::QueuePath(Path("kundali.pdf"));
  d.TB_ButtonClick(QStringLiteral("Print"));
  ASSERT_EQ(DialogLog::Requests().size(), 1u);
  EXPECT_EQ(DialogLog::Requests()[0].kind, platform::FileDialogKind::Save);
  EXPECT_EQ(DialogLog::Requests()[0].defaultSuffix, QStringLiteral("pdf"));
  EXPECT_EQ(DialogLog::Requests()[0].initialPath, QStringLiteral("Quarvel Janam Kundali.pdf"));
  const std::string pdf = FileBytes(Path("kundali.pdf"));
  EXPECT_TRUE(pdf.starts_with("%PDF-"));
  EXPECT_GT(pdf.size(), 20000u);  // the chart picture is in it
  EXPECT_EQ(test::PdfPageCount(Path("kundali.pdf")), 1);
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  EXPECT_TRUE(PrintLog::Jobs().empty());  // no print hook took the job

  d.mnuPrint->trigger();  // nothing queued: the dialog is cancelled
  EXPECT_EQ(DialogLog::Requests().size(), 2u);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kundali.pdf")});
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
}

// A zone east of Greenwich at a west longitude: every position is computed
// for the one moment clock time minus the zone.
TEST_F(JanamWindows, OneMomentWithAnEastZoneAtAWestLongitude) {
  Birth byZone = NewDelhi();
  byZone.east = false;
  byZone.lonDeg = QStringLiteral("74");
  byZone.lonMin = QStringLiteral("0");
  byZone.day = QStringLiteral("1");
  byZone.hour = QStringLiteral("3");
  byZone.minute = QStringLiteral("15");
  Birth byGreenwich = byZone;
  byGreenwich.zone = 29;
  byGreenwich.day = QStringLiteral("29");
  byGreenwich.month = QStringLiteral("February");
  byGreenwich.hour = QStringLiteral("21");
  byGreenwich.minute = QStringLiteral("45");
  const QStringList zoneTexts = PlanetTexts(Chart(byZone));
  test::UnloadAllForms();
  const QStringList greenwichTexts = PlanetTexts(Chart(byGreenwich));
  EXPECT_EQ(zoneTexts, greenwichTexts);
  EXPECT_EQ(zoneTexts[9], greenwichTexts[9]);  // ascendant
}

TEST_F(JanamWindows, PlaceSearchAndLinks) {
  frmMainJanam& w = Input();
  w.Command1->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter City")});
  EXPECT_EQ(w.focusWidget(), w.txtCity);
  w.txtCity->setText(QStringLiteral("  Pune "));
  MessageLog::Clear();
  w.Command1->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter State")});
  w.txtState->setText(QStringLiteral("Maharashtra"));
  MessageLog::Clear();
  w.Command1->click();
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter Country")});
  EXPECT_EQ(w.focusWidget(), w.txtCountry);
  w.txtCountry->setText(QStringLiteral(" India"));
  MessageLog::Clear();
  w.Command1->click();
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
  EXPECT_EQ(shell::strSearchCity, QStringLiteral("Pune"));
  EXPECT_EQ(shell::strSearchState, QStringLiteral("Maharashtra"));
  EXPECT_EQ(shell::strSearchCountry, QStringLiteral("India"));
  EXPECT_TRUE(Forms::IsLoaded("frmBrowser"));

  // A link acts like a button: pressed on it and released elsewhere, it opens nothing.
  for (QLabel* link : {static_cast<QLabel*>(w.Label1), static_cast<QLabel*>(w.Label7)}) {
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
  }
  EXPECT_TRUE(test::UrlLog::Urls().isEmpty());
  QTest::mouseClick(w.Label1, Qt::LeftButton);
  w.mnuDonate->trigger();
  w.mnuOnline->trigger();
  EXPECT_EQ(test::UrlLog::Urls().size(), 3);
  w.mnuExit->trigger();
  test::FlushDeletes();
  EXPECT_FALSE(Forms::IsLoaded<frmMainJanam>());
  EXPECT_TRUE(platform::PicMainVisible());
}


// 5 February 1962, 5:30 Indian time, New Delhi: eight names in Capricorn.
Birth Crowded() {
  Birth b = NewDelhi();
  b.name = QStringLiteral("Eight In Capricorn");
  b.day = QStringLiteral("5");
  b.month = QStringLiteral("February");
  b.year = QStringLiteral("1962");
  b.hour = QStringLiteral("5");
  b.minute = QStringLiteral("30");
  return b;
}

// Every name of every box stays whole inside its house, in all three styles.
void ExpectEveryNameShown(const ui::ChartPicture& chart) {
  for (int sign = 0; sign < ui::kChartSigns; ++sign) {
    const QString text = chart.BoxText(sign);
    const ui::BoxTextLayout& layout = chart.BoxLayout(sign);
    QStringList shown;
    for (const auto& item : layout.items) {
      shown << item.text;
      EXPECT_TRUE(chart.BoxPlace(sign).shape.containsPoint(item.rect.center(), Qt::OddEvenFill));
      EXPECT_TRUE(chart.Box(sign)->geometry().contains(item.rect.toRect().adjusted(1, 1, -1, -1)));
    }
    const QString where = chart.Box(sign)->objectName();
    EXPECT_EQ(shown.join(QLatin1Char('\n')), text) << where.toStdString();
    EXPECT_TRUE(layout.fits) << where.toStdString();
    if (!text.isEmpty()) {
      EXPECT_GE(layout.font.pointSizeF(), ui::kMinimumBoxPointSize) << where.toStdString();
    }
  }
}

TEST_F(JanamWindows, ACrowdedChartShowsEveryNameOnScreenAndInPrint) {
  frmDisplayJanam& d = Chart(Crowded());
  const QString capricorn = d.picSouthRasi->BoxText(9);
  EXPECT_GE(capricorn.count(QLatin1Char('\n')) + 1, 8) << capricorn.toStdString();
  EXPECT_TRUE(capricorn.contains(QStringLiteral("Shani")));
  EXPECT_TRUE(capricorn.endsWith(QStringLiteral("Ketu")));
  for (const ui::ChartPicture* chart : {static_cast<const ui::ChartPicture*>(d.picSouthRasi),
                                        static_cast<const ui::ChartPicture*>(d.picNorthRasi),
                                        static_cast<const ui::ChartPicture*>(d.picRashiEast)}) {
    EXPECT_EQ(chart->BoxText(9), capricorn);
    ExpectEveryNameShown(*chart);
  }
  test::SaveScreenshot(&d, QStringLiteral("frmDisplayJanam-1962-south"));
  d.TB_ButtonClick(QStringLiteral("Print"));
  d.cmdNorth_Click();
  test::SaveScreenshot(&d, QStringLiteral("frmDisplayJanam-1962-north"));
  d.TB_ButtonClick(QStringLiteral("Print"));
  ASSERT_EQ(PrintLog::PdfFiles().size(), 2);
  if (const char* dir = std::getenv("QRA_SCREENSHOT_DIR")) {
    QFile::copy(PrintLog::PdfFiles()[0], QString::fromLocal8Bit(dir) + "/print-1962-south.pdf");
    QFile::copy(PrintLog::PdfFiles()[1], QString::fromLocal8Bit(dir) + "/print-1962-north.pdf");
  }
}

TEST_F(JanamWindows, CancelledDialogsWriteNothing) {
  frmDisplayJanam& d = Chart();
  strChartFileName = Path("before.vkd");
  d.mnuSaveAs_Click();
  d.mnuExportChart_Click();
  d.mnuSave_Click();  // nothing saved yet: Save As, cancelled too
  EXPECT_EQ(DialogLog::Requests().size(), 3u);
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  EXPECT_EQ(strChartFileName, Path("before.vkd"));
  EXPECT_TRUE(strSavedChartFile.isEmpty());
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
}

// A disk that fills up while a chart is saved or exported: the file there
// before stays byte for byte, nothing else is left, and the user is told.
TEST_F(JanamWindows, AFullDiskLeavesTheOldFileAsItWas) {
  frmDisplayJanam& d = Chart();
  const QString chart = Path("kept.vkd");
  const QString text = Path("kept.txt");
  const std::string oldChart = Fixture("zone_kept_rio.vkd");
  const std::string oldText = "an earlier export\r\n";
  WriteBytes(chart, oldChart);
  WriteBytes(text, oldText);
  struct Case {
    const char* what;
    std::function<void()> save;
    const char* message;
  };
  const Case cases[] = {
      {"Save As over a chart file",
       [&] {
         DialogLog::QueuePath(chart);
         d.mnuSaveAs_Click();
       },
       "The chart could not be saved"},
      {"Save of the chart's own file",
       [&] {
         strSavedChartFile = chart;
         d.mnuSave_Click();
       },
       "The chart could not be saved"},
      {"Export over a text file",
       [&] {
         DialogLog::QueuePath(text);
         d.mnuExportChart_Click();
       },
       "The chart could not be exported"},
  };
  for (const Case& c : cases) {
    MessageLog::Clear();
    strSavedChartFile.clear();
    {
      test::FileSizeLimit full(40);
      ASSERT_TRUE(full.Active());
      c.save();
    }
    ASSERT_EQ(MessageLog::Boxes().size(), 1u) << c.what;
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical) << c.what;
    EXPECT_TRUE(MessageLog::Texts()[0].startsWith(QString::fromLatin1(c.message))) << c.what;
    // Cut short by the limit, the write says why.
    EXPECT_TRUE(MessageLog::Texts()[0].endsWith(QStringLiteral("\n\nFile too large")))
        << c.what << ": " << MessageLog::Texts()[0].toStdString();
    EXPECT_EQ(FileBytes(chart), oldChart) << c.what;
    EXPECT_EQ(FileBytes(text), oldText) << c.what;
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"kept.txt", "kept.vkd"})) << c.what;
  }
  EXPECT_TRUE(strSavedChartFile.isEmpty());  // a failed Save As records no file
  // With room on the disk the same saves go through.
  DialogLog::QueuePath(chart);
  d.mnuSaveAs_Click();
  EXPECT_EQ(FileBytes(chart), ChartFileBytes(d.ChartInput()));
  EXPECT_EQ(strSavedChartFile, chart);
}

// What a save shows while it waits for another that holds the file, looked
// at from inside the wait: at each try of the lock after the first, whether
// the pointer is the busy one, and how often the window was drawn since the
// first try.
namespace waiting {
const QWidget* window = nullptr;  // the window whose paints are counted
int paints = 0;
int tries = 0;
int paintsAtFirstTry = 0;
struct Look {
  bool busy;
  int paints;
};
std::vector<Look> looks;
class PaintCounter : public QObject {
 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType() &&
        static_cast<const QWidget*>(object)->window() == window) {
      ++paints;
    }
    return false;
  }
};
int Lock(int fd, struct flock* lock) {
  if (tries++ == 0) {
    paintsAtFirstTry = paints;
  } else {
    const QCursor* cursor = QApplication::overrideCursor();
    looks.push_back({cursor && cursor->shape() == Qt::WaitCursor, paints - paintsAtFirstTry});
  }
  return fcntl(fd, F_OFD_SETLK, lock);
}
}  // namespace waiting

// A file that another copy of the program is saving at the same time (or
// that another program holds a lock on): the chart window's saves wait a
// short while for it, then give up and say why, leaving the file as the
// other save has it. While a save waits, the pointer shows that the program
// is busy, over the window drawn anew before the wait (so that the menu
// just closed no longer shows on it); afterwards it is as it was.
TEST_F(JanamWindows, ASaveOfAFileAnotherSaveHoldsSaysSo) {
  frmDisplayJanam& d = Chart();
  const QString chart = Path("kept.vkd");
  const QString pdf = Path("kept.pdf");
  struct Case {
    const char* what;
    QString path;
    std::function<void()> save;
    const char* message;
  };
  const Case cases[] = {
      {"Save of the chart's own file", chart,
       [&] {
         strSavedChartFile = chart;
         d.mnuSave_Click();
       },
       "The chart could not be saved to"},
      {"Print without a printer, over a PDF file", pdf,
       [&] {
         const test::NoPrinterInstalled none;
         DialogLog::QueuePath(pdf);
         d.mnuPrint_Click();
       },
       "The pages could not be saved as"},
  };
  ASSERT_TRUE(d.isVisible());
  waiting::window = d.window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.window()));  // drawn on the screen, as a window in use is
  waiting::PaintCounter paints;
  qApp->installEventFilter(&paints);
  platform::SaveFileCalls calls = platform::SystemSaveFileCalls();
  calls.lock = waiting::Lock;
  const platform::SaveFileCalls previous = platform::SetSaveFileCallsForTests(calls);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(c.path, "the other save's content");
    MessageLog::Clear();
    waiting::tries = 0;
    waiting::looks.clear();
    {
      const test::HeldByAnotherSave held(QFile::encodeName(c.path).toStdString());
      ASSERT_TRUE(held.Held());
      c.save();
    }
    ASSERT_FALSE(waiting::looks.empty()) << "the save did not wait";
    EXPECT_GT(waiting::looks.front().paints, 0) << "the window was not drawn anew before the wait";
    for (const waiting::Look& look : waiting::looks) {
      EXPECT_TRUE(look.busy) << "the pointer does not show that the program is busy";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(MessageLog::Boxes().size(), 1u);
    EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(MessageLog::Texts()[0].toStdString(),
              QStringLiteral("%1 \"%2\".\n\nThe file is in use by another program").arg(QString::fromLatin1(c.message), c.path).toStdString());
    EXPECT_EQ(FileBytes(c.path), "the other save's content");
  }
  platform::SetSaveFileCallsForTests(previous);
  qApp->removeEventFilter(&paints);
}

// The last step of a save, flushing the folder, fails after the new file has
// taken the old one's place: each save of the chart window says the file is
// saved, but not confirmed to be on the disk, and why; Save As records the
// file as saved.
TEST_F(JanamWindows, ASaveWhoseFolderFlushFailsSaysTheFileIsSaved) {
  frmDisplayJanam& d = Chart();
  const QString chart = Path("kept.vkd");
  const QString text = Path("kept.txt");
  const QString pdf = Path("kept.pdf");
  const std::string newChart = ChartFileBytes(d.ChartInput());
  struct Case {
    const char* what;
    QString path;
    std::function<void()> save;
    std::function<bool()> written;  // the file holds the new content
  };
  const Case cases[] = {
      {"Save As over a chart file", chart,
       [&] {
         DialogLog::QueuePath(chart);
         d.mnuSaveAs_Click();
       },
       [&] { return FileBytes(chart) == newChart; }},
      {"Save of the chart's own file", chart,
       [&] {
         strSavedChartFile = chart;
         d.mnuSave_Click();
       },
       [&] { return FileBytes(chart) == newChart; }},
      {"Export over a text file", text,
       [&] {
         DialogLog::QueuePath(text);
         d.mnuExportChart_Click();
       },
       [&] { return FileBytes(text).starts_with("Name: "); }},
      {"Print without a printer, over a PDF file", pdf,
       [&] {
         const test::NoPrinterInstalled none;
         DialogLog::QueuePath(pdf);
         d.mnuPrint_Click();
       },
       [&] { return FileBytes(pdf).starts_with("%PDF-") && test::PdfPageCount(pdf) == 1; }},
  };
  for (const Case& c : cases) {
    for (const test::FlushFailure& failure : test::kFolderFlushFailures) {
      SCOPED_TRACE(std::string(c.what) + ", " + failure.words);
      WriteBytes(c.path, "the file saved before");
      MessageLog::Clear();
      strSavedChartFile.clear();
      {
        const test::FolderFlushFails failing(failure.reason);
        c.save();
      }
      EXPECT_TRUE(c.written());
      ASSERT_EQ(MessageLog::Boxes().size(), 1u);
      EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Exclamation);
      EXPECT_EQ(MessageLog::Texts()[0].toStdString(), test::SavedButUnconfirmed(c.path, failure.words).toStdString());
      if (c.path == chart) {
        EXPECT_EQ(strSavedChartFile, chart);
      }
    }
  }
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"kept.pdf", "kept.txt", "kept.vkd"}));
}

TEST_F(JanamWindows, FileDialogsProposeNamesOfTheirOwnKind) {
  frmDisplayJanam& d = Chart();
  const QString chart = Path("ravi.vkd");
  DialogLog::QueuePath(chart);
  d.mnuSaveAs_Click();
  d.mnuExportChart_Click();  // cancelled
  ASSERT_EQ(DialogLog::Requests().size(), 2u);
  EXPECT_EQ(DialogLog::Requests()[1].initialPath, Path("ravi.txt"));
  EXPECT_EQ(DialogLog::Requests()[1].filter, QStringLiteral("Export Chart As Text (*.txt)"));

  DialogLog::QueuePath(Path("ravi.txt"));
  d.mnuExportChart_Click();
  EXPECT_EQ(strChartFileName, Path("ravi.txt"));
  d.mnuOpen_Click();    // cancelled
  d.mnuSaveAs_Click();  // cancelled
  ASSERT_EQ(DialogLog::Requests().size(), 5u);
  EXPECT_EQ(DialogLog::Requests()[3].initialPath, chart);  // the chart beside the text, not the text
  EXPECT_EQ(DialogLog::Requests()[3].filter, QStringLiteral("Quarvel Free Jyotish (*.vkd)"));
  EXPECT_EQ(DialogLog::Requests()[4].initialPath, chart);

  // Without a chart file beside the last name, Open starts in its folder.
  strChartFileName = Path("other.txt");
  d.mnuOpen_Click();
  EXPECT_EQ(DialogLog::Requests().back().initialPath, dir_.path());
  strChartFileName.clear();
  d.mnuOpen_Click();
  EXPECT_TRUE(DialogLog::Requests().back().initialPath.isEmpty());
}

// A chart file of the fifteen input lines written by another program with a
// line of its own after them, and a file of only fourteen lines.
TEST_F(JanamWindows, OpensShortFilesAndIgnoresLinesNotOurs) {
  const std::string fifteen = Fixture("original_new_delhi.vkd");
  WriteBytes(Path("noted.vkd"), fifteen + "Written by another program\r\n");
  frmDisplayJanam& d = Chart(Rio());
  DialogLog::QueuePath(Path("noted.vkd"));
  d.mnuOpen_Click();
  test::FlushDeletes();
  EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join('|').toStdString();
  EXPECT_EQ(d.lblName->text(), QStringLiteral("Name: Ravi Kumar"));
  EXPECT_EQ(strSavedChartFile, Path("noted.vkd"));

  // Fourteen lines: the country is missing, and the checks ask for it.
  std::size_t end = 0;
  for (int line = 0; line < 14; ++line) end = fifteen.find("\r\n", end) + 2;
  WriteBytes(Path("short.vkd"), fifteen.substr(0, end));
  DialogLog::QueuePath(Path("short.vkd"));
  d.mnuOpen_Click();
  test::FlushDeletes();
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter Your Country name")});
  auto* w = Forms::Find<frmMainJanam>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtState->text(), QStringLiteral("Delhi"));
  EXPECT_TRUE(w->txtCountry->text().isEmpty());
  EXPECT_EQ(w->focusWidget(), w->txtCountry);
}

// Values the fields cannot take as the file holds them: a number with
// leading zeros shows as the number it is; a list value that is no entry
// leaves its list where it was and a long name is cut, each with a word.
TEST_F(JanamWindows, OpeningSaysWhichValuesTheFieldsCouldNotTake) {
  frmDisplayJanam& d = Chart();
  BirthChartInput in = d.ChartInput();
  in.latDeg = "0045";
  in.lonMin = "007";
  WriteBytes(Path("zeros.vkd"), ChartFileBytes(in));
  DialogLog::QueuePath(Path("zeros.vkd"));
  d.mnuOpen_Click();
  test::FlushDeletes();
  EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join('|').toStdString();
  EXPECT_EQ(d.ChartInput().latDeg, "45");
  EXPECT_EQ(d.ChartInput().lonMin, "007");
  EXPECT_EQ(d.lblLatitude->text(), QStringLiteral("Latitude: 45\u00B0 36' North"));

  in = d.ChartInput();
  in.year = "1850";
  in.hour = "24";
  in.day = "";
  in.lonDeg = "1234";
  in.name = std::string(40000, 'n');
  WriteBytes(Path("odd.vkd"), ChartFileBytes(in));
  MessageLog::Clear();
  DialogLog::QueuePath(Path("odd.vkd"));
  d.mnuOpen_Click();
  test::FlushDeletes();
  ASSERT_GE(MessageLog::Boxes().size(), 1u);
  const QString note = MessageLog::Texts()[0];
  EXPECT_EQ(MessageLog::Boxes()[0].icon, MsgIcon::Information);
  EXPECT_TRUE(note.contains(QStringLiteral("odd.vkd"))) << note.toStdString();
  for (const char* part : {"Year: \"1850\" is no entry of the list; the list stays on 1900.",
                           "Hour: \"24\" is no entry of the list; the list stays on 0.",
                           "Day: the file holds none; the list stays on 1.", "Name: \"nnnn",
                           "only its first 32767 characters are shown.", "Longitude degrees: \"1234\""}) {
    EXPECT_TRUE(note.contains(QString::fromLatin1(part))) << part << "\n" << note.left(2000).toStdString();
  }
  EXPECT_LT(note.size(), 2000);  // a long value is shown by its start
  EXPECT_FALSE(note.contains(QStringLiteral("Month")));
  EXPECT_FALSE(note.contains(QStringLiteral("Latitude degrees")));
  // The chart is calculated with what the fields show.
  ASSERT_EQ(MessageLog::Boxes().size(), 1u);
  EXPECT_EQ(d.ChartInput().year, "1900");
  EXPECT_EQ(d.ChartInput().hour, "0");
  EXPECT_EQ(d.ChartInput().day, "1");
  EXPECT_EQ(d.ChartInput().lonDeg, "123");
  EXPECT_EQ(d.ChartInput().name.size(), 32767u);
  EXPECT_EQ(d.ChartInput().name.find_first_not_of('n'), std::string::npos);
}

// Names typed or read from a chart file are shown as the characters they are,
// never as markup, and markup cannot slow the window down.
TEST_F(JanamWindows, MarkupIsShownAsText) {
  QString tables;
  for (int i = 0; i < 30; ++i) tables += QStringLiteral("<table><tr><td>");
  tables += QStringLiteral("x");
  Birth b = NewDelhi();
  b.name = tables;
  b.city = QStringLiteral("<b>Bold</b> <img src=\"/etc/passwd\">");
  b.state = QStringLiteral("<a href=\"http://example.invalid\">Delhi</a>");
  b.country = QStringLiteral("India&nbsp;<br>");
  QElapsedTimer timer;
  timer.start();
  frmDisplayJanam& d = Chart(b);
  d.grab();  // lays out and paints every label
  EXPECT_LT(timer.elapsed(), 5000);
  const struct {
    QLabel* label;
    QString text;
  } shown[] = {{d.lblName, QStringLiteral("Name: ") + tables},
               {d.lblCity, QStringLiteral("City: ") + b.city},
               {d.lblState, QStringLiteral("State: ") + b.state},
               {d.lblCountry, QStringLiteral("Country: ") + b.country}};
  for (const auto& row : shown) {
    EXPECT_EQ(row.label->textFormat(), Qt::PlainText) << row.label->objectName().toStdString();
    EXPECT_EQ(row.label->text(), row.text);
  }
  for (QLabel* label : d.findChildren<QLabel*>()) {
    if (label->text().contains(QLatin1Char('<'))) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
  }

  // The same from a chart file, with markup in every one of its lines.
  BirthChartInput in = d.ChartInput();
  in.name = "<i>R</i>";
  in.day = "<b>5</b>";
  in.month = "<u>March</u>";
  in.year = "<s>1980</s>";
  in.hour = "<p>7";
  in.minute = "<hr>";
  in.latDeg = "<b>";
  in.latMin = "<i>";
  in.lonDeg = "<u>";
  in.lonMin = "<p>%1";
  in.city = "<h1>Pune</h1>";
  in.state = tables.toStdString();
  in.country = "<img src=x>";
  WriteBytes(Path("markup.vkd"), ChartFileBytes(in));
  timer.restart();
  DialogLog::QueuePath(Path("markup.vkd"));
  d.mnuOpen_Click();
  test::FlushDeletes();
  EXPECT_LT(timer.elapsed(), 5000);
  // The lists stay, the coordinate boxes hold no number: the checks stop at
  // the latitude, and every box shows the file's characters.
  ASSERT_EQ(MessageLog::Boxes().size(), 2u) << MessageLog::Texts().join('|').toStdString();
  EXPECT_TRUE(MessageLog::Texts()[0].contains(QStringLiteral("Month: \"<u>March</u>\"")));
  EXPECT_TRUE(MessageLog::Texts()[0].contains(
      QStringLiteral("Longitude minutes: \"<p>%1\" is longer than the box takes; only its first 3 characters")));
  EXPECT_EQ(MessageLog::Texts()[1], QStringLiteral("Please Enter Degree of Latitude"));
  auto* w = Forms::Find<frmMainJanam>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtName->text(), QStringLiteral("<i>R</i>"));
  EXPECT_EQ(w->txtLatDeg->text(), QStringLiteral("<b>"));
  EXPECT_EQ(w->txtState->text(), tables);
  EXPECT_EQ(w->txtCountry->text(), QStringLiteral("<img src=x>"));

  // With numbers where numbers belong the chart opens with the markup as text.
  in = d.ChartInput();
  in.name = tables.toStdString();
  in.city = "<h1>Pune</h1>";
  in.state = "<b>MH</b>";
  in.country = "<img src=x>";
  WriteBytes(Path("names.vkd"), ChartFileBytes(in));
  MessageLog::Clear();
  DialogLog::QueuePath(Path("names.vkd"));
  d.mnuOpen_Click();
  test::FlushDeletes();
  EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join('|').toStdString();
  EXPECT_EQ(d.lblName->text(), QStringLiteral("Name: ") + tables);
  EXPECT_EQ(d.lblCity->text(), QStringLiteral("City: <h1>Pune</h1>"));
  EXPECT_EQ(d.lblState->text(), QStringLiteral("State: <b>MH</b>"));
  EXPECT_EQ(d.lblCountry->text(), QStringLiteral("Country: <img src=x>"));
  d.grab();
}

// A chart whose lookups find nothing shows empty values, never those of the
// chart shown before it.
TEST_F(JanamWindows, NothingOfThePreviousChartStaysWhenALookupMisses) {
  frmDisplayJanam& d = Chart();
  ASSERT_FALSE(d.lblLagna->text().isEmpty());
  ASSERT_FALSE(d.lblLord->text().isEmpty());
  ASSERT_FALSE(d.lblPada->text().isEmpty());
  BirthChart missing;
  missing.strLookupSign = "xyz";
  missing.strLookupNakshatra = "Nowhere";
  missing.strRashiName = "Kanya";
  d.ShowChart(d.ChartInput(), missing, ChartStyle::Unchanged);
  EXPECT_TRUE(d.lblLagna->text().isEmpty());
  EXPECT_TRUE(d.lblLord->text().isEmpty());
  EXPECT_TRUE(d.lblPada->text().isEmpty());
  EXPECT_EQ(d.lblNakshatra->text(), QStringLiteral("Nowhere"));
  for (int sign = 0; sign < ui::kChartSigns; ++sign) {
    EXPECT_TRUE(d.picSouthRasi->BoxText(sign).isEmpty()) << sign;
    EXPECT_TRUE(d.picNorthRasi->BoxText(sign).isEmpty()) << sign;
  }
}

}  // namespace
}  // namespace qra::charts
