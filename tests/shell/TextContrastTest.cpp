// Under a desktop with a dark theme, which gives every Qt program a palette of
// light text on dark grounds, every text of every window reads on what it is
// drawn on at least 4.5:1 (tests/support/TextContrast.h measures it on a
// picture of the window). The palette is set on the application as the
// desktop sets it, before a window is made; each window is then opened as
// the user opens it, page by page. A light desktop is measured the same way,
// and one switched to a dark theme (or from one) while the window is open;
// a window so switched shows every text as the same window opened under the
// palette switched to (a text that keeps the colours of the palette it was
// made under may still read, on the ground of that palette). The indicators
// (the boxes and circles) of check boxes, options and list items that can be
// ticked stand out at least 3:1 on the same desktops and on one of lighter
// greys, ticked and not, and with the keyboard on them.
// With QRA_SCREENSHOT_DIR naming a folder, each window is saved there as
// measured.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "MuhurthaWindowSteps.h"
#include "TestHooks.h"
#include "TextContrast.h"
#include "WindowViews.h"
#include "charts/frmDisplayJanam.h"
#include "charts/frmDivisionalDisplay.h"
#include "charts/frmDivisionalMain.h"
#include "charts/frmMainJanam.h"
#include "muhurtha/frmMuhurthaMain.h"
#include "muhurtha/frmMuhurthaTimeZone.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"
#include "signstar/ui/TabStrip.h"

namespace {

using qra::charts::frmDivisionalDisplay;
using qra::charts::frmMainJanam;
using qra::platform::Form;
using qra::platform::Forms;

// ---- the windows, as the user opens them -------------------------------------

// The main window, roomy enough that no calculator window scrolls in it.
qra::shell::MDI& MainWindow() {
  auto& mdi = Forms::Get<qra::shell::MDI>();
  mdi.setWindowState(Qt::WindowNoState);
  mdi.resize(1800, 1180);
  mdi.Show();
  return mdi;
}

// A calculator window shown in the main window, the launcher page hidden.
Form* Open(const char* name) {
  MainWindow();
  Form* form = Forms::Load(name);
  if (!form) return nullptr;
  form->Show();
  qra::platform::SetPicMainVisible(false);
  return form;
}

template <class T>
T* Child(QWidget* form, const char* name) {
  return form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

Form* JanamChart() {
  auto* w = qobject_cast<frmMainJanam*>(Open("frmMainJanam"));
  if (!w) return nullptr;
  w->txtName->setText(QStringLiteral("Ravi Kumar"));
  w->cboDate->setCurrentText(QStringLiteral("5"));
  w->cboMonth->setCurrentText(QStringLiteral("March"));
  w->cboYear->setCurrentText(QStringLiteral("1980"));
  w->cboHour->setCurrentText(QStringLiteral("7"));
  w->cboMinute->setCurrentText(QStringLiteral("5"));
  w->txtLatDeg->setText(QStringLiteral("28"));
  w->txtLatMin->setText(QStringLiteral("36"));
  w->txtLonDeg->setText(QStringLiteral("77"));
  w->txtLonMin->setText(QStringLiteral("12"));
  w->txtCity->setText(QStringLiteral("New Delhi"));
  w->txtState->setText(QStringLiteral("Delhi"));
  w->txtCountry->setText(QStringLiteral("India"));
  w->cboTimeZone->setCurrentIndex(34);
  w->cmdCalculate->click();
  qra::test::FlushDeletes();
  return Forms::Find("frmDisplayJanam");
}

// The divisional chart window after a birth, `show` choosing what it shows.
Form* DivisionalChart(const std::function<void(frmDivisionalDisplay&)>& show) {
  Form* input = Open("frmDivisionalMain");
  for (auto [box, text] : {std::pair{"txtName", "ram kumar"},
                           {"txtLonD", "77"},
                           {"txtLonM", "12"},
                           {"txtLatD", "28"},
                           {"txtLatM", "6"},
                           {"txtMCity", "New Delhi"}}) {
    if (auto* line = Child<QLineEdit>(input, box)) line->setText(QString::fromLatin1(text));
  }
  if (auto* zone = Child<QComboBox>(input, "cmbTimeZone")) zone->setCurrentIndex(34);
  if (auto* calculate = Child<QPushButton>(input, "cmdRashi")) calculate->click();
  auto* display = Forms::Find<frmDivisionalDisplay>();
  if (display) show(*display);
  return display;
}

Form* SignStarResult(const char* name, int page) {
  qra::test::ComputeSignStarResults();
  Form* form = Open(name);
  if (form) qra::test::ShowResultPage(*form, page);
  return form;
}

Form* SignStarReport(const char* name) {
  qra::test::ComputeSignStarResults();
  return Open(name);
}

// The Muhurtha window with an activity of the first category checked.
frmMuhurthaMain* MuhurthaActivity() {
  MainWindow();
  frmMuhurthaMain* w = qra::test::muhurtha::OpenMuhurthaWindow();
  qra::platform::SetPicMainVisible(false);
  w->lblMainOptions_Click(0);
  qra::test::muhurtha::ToggleCheck(w->lstOptions, 1);
  return w;
}

// ... and both moments typed in, up to the birth page.
frmMuhurthaMain* MuhurthaBirthPage() {
  using namespace qra::test::muhurtha;
  frmMuhurthaMain* w = MuhurthaActivity();
  w->cmdNext[0]->click();
  Choose(w->chosenPage.month, "March");
  Choose(w->chosenPage.day, "5");
  Choose(w->chosenPage.year, "2010");
  TypeCoordinates(w->chosenPage, "28", "39", "77", "13");
  w->chosenPage.place.city->setText(QStringLiteral("New Delhi"));
  w->chosenPage.place.country->setText(QStringLiteral("India"));
  PickZone(w->chosenPage.zone.help, 34);
  w->cmdNext[1]->click();
  w->txtBirthName->setText(QStringLiteral("Asha Rao"));
  w->optSex[1]->setChecked(true);
  Choose(w->birthPage.month, "May");
  Choose(w->birthPage.day, "15");
  Choose(w->birthPage.year, "1985");
  TypeCoordinates(w->birthPage, "18", "31", "73", "51");
  w->birthPage.place.city->setText(QStringLiteral("Pune"));
  w->birthPage.place.country->setText(QStringLiteral("India"));
  PickZone(w->birthPage.zone.help, 34);
  return w;
}

// ... judged, with the result page `page` (from 0) in front.
frmMuhurthaMain* MuhurthaResult(int page) {
  frmMuhurthaMain* w = MuhurthaBirthPage();
  qra::test::muhurtha::NextWithInjectedPause(w);
  w->TS->setCurrentIndex(page);
  return w;
}

struct WindowCase {
  const char* name;
  std::function<QWidget*()> open;  // the window (or page) whose texts are measured
};

// clang-format off
const std::vector<WindowCase>& Windows() {
  static const std::vector<WindowCase> windows{
      {"launcher", [] { return &MainWindow(); }},
      {"About", [] { Form* f = Forms::Load("frmAbout"); if (f) f->Show(); return f; }},
      {"exit_screen", [] { Form* f = Forms::Load("frmNagScreen2"); if (f) f->Show(); return f; }},
      {"janam_input", [] { return Open("frmMainJanam"); }},
      {"janam_chart", [] { return JanamChart(); }},
      {"divisional_input", [] { return Open("frmDivisionalMain"); }},
      {"divisional_rashi", [] { return DivisionalChart([](frmDivisionalDisplay&) {}); }},
      {"divisional_navamsa_planets", [] { return DivisionalChart([](frmDivisionalDisplay& d) {
         Child<QPushButton>(&d, "cmdDivisionalChart")->click();
         Child<QTabBar>(&d, "TabStrip1")->setCurrentIndex(4);
         Child<QTabBar>(&d, "TabStrip2")->setCurrentIndex(2);
       }); }},
      {"divisional_hora_revoz", [] { return DivisionalChart([](frmDivisionalDisplay& d) {
         Child<QPushButton>(&d, "cmdDivisionalChart")->click();
         Child<QTabBar>(&d, "TabStrip2")->setCurrentIndex(1);
       }); }},
      {"lagna_input", [] { return Open("frmMainLagna"); }},
      {"rashi_input", [] { return Open("frmMainRashi"); }},
      {"nakshatra_input", [] { return Open("frmMainNakshatra"); }},
      {"lagna_result_1", [] { return SignStarResult("frmResultLagna", 1); }},
      {"lagna_result_3", [] { return SignStarResult("frmResultLagna", 3); }},
      {"lagna_result_lucky", [] { return SignStarResult("frmResultLagna", 7); }},
      {"lagna_result_about", [] { return SignStarResult("frmResultLagna", -1); }},
      {"rashi_result_2", [] { return SignStarResult("frmResultRashi", 2); }},
      {"rashi_result_about", [] { return SignStarResult("frmResultRashi", -1); }},
      {"nakshatra_result_1", [] { return SignStarResult("frmResultNakshatra", 1); }},
      {"nakshatra_result_5", [] { return SignStarResult("frmResultNakshatra", 5); }},
      {"nakshatra_result_about", [] { return SignStarResult("frmResultNakshatra", -1); }},
      {"lagna_report", [] { return SignStarReport("frmSaveLagna"); }},
      {"rashi_report", [] { return SignStarReport("frmSaveRashi"); }},
      {"nakshatra_report", [] { return SignStarReport("frmSaveNakshatra"); }},
      {"muhurtha_activity", [] { return MuhurthaActivity(); }},
      {"muhurtha_chosen_moment", [] { frmMuhurthaMain* w = MuhurthaActivity(); w->cmdNext[0]->click(); return w; }},
      {"muhurtha_birth", [] { return MuhurthaBirthPage(); }},
      {"muhurtha_wait", [] { frmMuhurthaMain* w = MuhurthaActivity(); w->BringToFront(w->picMessage); return w; }},
      {"muhurtha_result_birth", [] { return MuhurthaResult(0); }},
      {"muhurtha_result_details", [] { return MuhurthaResult(1); }},
      {"muhurtha_result_analysis", [] { return MuhurthaResult(2); }},
      {"muhurtha_time_zones", [] {
         frmMuhurthaMain* w = MuhurthaActivity();
         w->cmdNext[0]->click();
         emit w->chosenPage.zone.help->clicked();
         auto* picker = Forms::Find<frmMuhurthaTimeZone>();
         if (picker) picker->lstTimeZone->setCurrentRow(34);
         return picker;
       }},
  };
  return windows;
}
// clang-format on

// The tab strip of the sign and star result windows draws its tabs itself.
bool TabStripTexts(const QWidget& widget, const QImage& picture, std::vector<qra::test::ShownText>& texts) {
  const auto* strip = qobject_cast<const qra::signstar::ui::TabStrip*>(&widget);
  if (!strip) return false;
  const QPoint at = strip->mapTo(strip->window(), QPoint(0, 0));
  for (int i = 0; i < strip->count(); ++i) {
    const QColor ink = strip->palette().color(QPalette::WindowText);
    texts.push_back({strip->objectName() + QStringLiteral(" tab %1").arg(i), strip->tabText(i), ink,
                     qra::test::GroundIn(picture, *strip, strip->tabRect(i).translated(at), ink)});
  }
  return true;
}

QPalette LightDesktopPalette() { return QApplication::style()->standardPalette(); }

// The desktop's palette when the window opens, and the one the desktop
// switches to while it is open (a theme chosen anew), if any.
struct Desktop {
  const char* name;
  QPalette (*palette)();
  QPalette (*switchedTo)();
};

const Desktop kSwitchedDesktops[] = {
    {"light_then_dark", LightDesktopPalette, qra::test::DarkDesktopPalette},
    {"dark_then_light", qra::test::DarkDesktopPalette, LightDesktopPalette},
};

const Desktop kDesktops[] = {
    {"dark", qra::test::DarkDesktopPalette, nullptr},
    {"light", LightDesktopPalette, nullptr},
    kSwitchedDesktops[0],
    kSwitchedDesktops[1],
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }
void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

class TextContrast : public ::testing::TestWithParam<std::tuple<Desktop, WindowCase>> {
 protected:
  void SetUp() override {
    qra::test::UnloadAllForms();
    desktop_.emplace(std::get<0>(GetParam()).palette());
  }
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::test::ResetQuitRequests();
    desktop_.reset();
  }

 private:
  std::optional<qra::test::DesktopPalette> desktop_;
};

TEST_P(TextContrast, EveryTextReadsOnWhatItIsDrawnOn) {
  const auto& [desktop, window] = GetParam();
  QWidget* root = window.open();
  ASSERT_NE(root, nullptr) << window.name << ": " << qra::test::MessageLog::Texts().join(u'|').toStdString();
  std::optional<qra::test::DesktopPalette> switched;
  if (desktop.switchedTo) switched.emplace(desktop.switchedTo());
  QCoreApplication::processEvents();
  // The whole window is on show, none of it scrolled away or cut off.
  EXPECT_EQ(root->visibleRegion().boundingRect(), root->rect()) << window.name;
  const QString folder = qEnvironmentVariable("QRA_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    root->window()->grab().save(QDir(folder).filePath(
        QStringLiteral("%1-%2.png").arg(QLatin1String(desktop.name), QLatin1String(window.name))));
  }
  const std::vector<qra::test::ShownText> texts = qra::test::ShownTexts(*root, TabStripTexts);
  EXPECT_FALSE(texts.empty());
  int unreadable = 0;
  for (const qra::test::ShownText& text : texts) {
    if (text.Ratio() >= 4.5) continue;
    ++unreadable;
    ADD_FAILURE() << text.Describe();
  }
  EXPECT_EQ(unreadable, 0) << "of " << texts.size() << " texts";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Desktop, WindowCase>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Windows, TextContrast,
                         ::testing::Combine(::testing::ValuesIn(kDesktops), ::testing::ValuesIn(Windows())), CaseName);

// A window open while the desktop switches palette shows each text in the
// colour and on the ground it has in the window opened under the palette
// switched to.
using PaletteSwitch = TextContrast;

TEST_P(PaletteSwitch, EveryTextFollowsTheDesktop) {
  const auto& [desktop, window] = GetParam();
  QWidget* root = window.open();
  ASSERT_NE(root, nullptr) << window.name;
  qra::test::DesktopPalette switched(desktop.switchedTo());
  QCoreApplication::processEvents();
  const std::vector<qra::test::ShownText> switchedTexts = qra::test::ShownTexts(*root, TabStripTexts);
  qra::test::UnloadAllForms();
  QWidget* opened = window.open();
  ASSERT_NE(opened, nullptr) << window.name;
  QCoreApplication::processEvents();
  const std::vector<qra::test::ShownText> openedTexts = qra::test::ShownTexts(*opened, TabStripTexts);
  ASSERT_EQ(switchedTexts.size(), openedTexts.size()) << window.name;
  for (std::size_t i = 0; i < openedTexts.size(); ++i) {
    const qra::test::ShownText& was = switchedTexts[i];
    const qra::test::ShownText& is = openedTexts[i];
    // The same control (the exit screen's appeal is chosen anew each time).
    ASSERT_EQ(was.where.toStdString(), is.where.toStdString());
    if (was.ink != is.ink || was.ground != is.ground) {
      ADD_FAILURE() << "switched: " << was.Describe() << "; opened under it: " << is.Describe();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PaletteSwitch,
                         ::testing::Combine(::testing::ValuesIn(kSwitchedDesktops), ::testing::ValuesIn(Windows())),
                         CaseName);

// ---- the indicators that show a control's state ----------------------------

// A dark desktop of lighter greys (window #353535, boxes #2a2a2a), on which
// Qt's own style drew a list item's box at 1.02:1.
QPalette GreyDarkDesktopPalette() {
  QPalette grey = qra::test::DarkDesktopPalette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    grey.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
    grey.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    grey.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
  }
  return grey;
}

const Desktop kIndicatorDesktops[] = {
    kDesktops[0], kDesktops[1], kDesktops[2], kDesktops[3], {"grey_dark", GreyDarkDesktopPalette, nullptr},
};

// The windows with check boxes, option buttons or lists whose items are
// ticked.
const std::vector<WindowCase>& IndicatorWindows() {
  static const std::vector<WindowCase> windows = [] {
    const std::vector<std::string> names{"exit_screen",       "janam_input",           "divisional_input",
                                         "lagna_input",       "rashi_input",           "nakshatra_input",
                                         "muhurtha_activity", "muhurtha_chosen_moment", "muhurtha_birth"};
    std::vector<WindowCase> chosen;
    for (const WindowCase& window : Windows()) {
      if (std::find(names.begin(), names.end(), window.name) != names.end()) chosen.push_back(window);
    }
    return chosen;
  }();
  return windows;
}

// Ticks every indicator of `root` that is not ticked and takes the tick off every
// one that is, an option button's partner giving its up, without the window
// hearing of it.
void FlipIndicators(QWidget& root) {
  std::vector<QAbstractButton*> ticked;
  std::vector<QAbstractButton*> notTicked;
  for (auto* button : root.findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) continue;
    (button->isChecked() ? ticked : notTicked).push_back(button);
  }
  for (QAbstractButton* button : notTicked) {
    const QSignalBlocker quiet(button);
    button->setChecked(true);
  }
  for (QAbstractButton* button : ticked) {
    if (!qobject_cast<QCheckBox*>(button)) continue;
    const QSignalBlocker quiet(button);
    button->setChecked(false);
  }
  for (auto* view : root.findChildren<QAbstractItemView*>()) {
    QAbstractItemModel* model = view->model();
    if (!model) continue;
    const QSignalBlocker quiet(model);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      const QModelIndex index = model->index(row, 0, view->rootIndex());
      const QVariant state = index.data(Qt::CheckStateRole);
      if (!state.isValid()) continue;
      model->setData(index, state.value<Qt::CheckState>() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked,
                     Qt::CheckStateRole);
    }
  }
}

using IndicatorContrast = TextContrast;

// Every box and circle stands out from what it is drawn on at least 3:1,
// ticked and not, whatever the desktop's palette.
TEST_P(IndicatorContrast, EveryIndicatorStandsOutFromItsGround) {
  const auto& [desktop, window] = GetParam();
  QWidget* root = window.open();
  ASSERT_NE(root, nullptr) << window.name;
  std::optional<qra::test::DesktopPalette> switched;
  if (desktop.switchedTo) switched.emplace(desktop.switchedTo());
  QCoreApplication::processEvents();
  std::vector<qra::test::ShownIndicator> indicators = qra::test::ShownIndicators(*root);
  FlipIndicators(*root);
  QCoreApplication::processEvents();
  const std::vector<qra::test::ShownIndicator> flipped = qra::test::ShownIndicators(*root);
  indicators.insert(indicators.end(), flipped.begin(), flipped.end());
  const auto tickedCount =
      std::count_if(indicators.begin(), indicators.end(), [](const auto& shown) { return shown.ticked; });
  EXPECT_GT(tickedCount, 0) << "no indicator ticked";
  EXPECT_LT(tickedCount, static_cast<std::ptrdiff_t>(indicators.size())) << "no indicator without its tick";
  // ... and each box and circle with the keyboard on it, drawn in the
  // highlight colour.
  for (auto* button : root->findChildren<QAbstractButton*>()) {
    if ((!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) || !button->isVisible() ||
        !button->isEnabled()) {
      continue;
    }
    button->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->hasFocus()) << button->objectName().toStdString();
    for (qra::test::ShownIndicator shown : qra::test::ShownIndicators(*button)) {
      shown.where += QStringLiteral(" with the keyboard");
      indicators.push_back(shown);
    }
  }
  for (const qra::test::ShownIndicator& shown : indicators) {
    if (shown.Ratio() < 3.0) ADD_FAILURE() << shown.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, IndicatorContrast,
                         ::testing::Combine(::testing::ValuesIn(kIndicatorDesktops),
                                            ::testing::ValuesIn(IndicatorWindows())),
                         CaseName);

}  // namespace
