// Grabs each window of the three calculators to a picture, filled with the
// results of one calculation, and prints each report. The pictures go to the folder named by
// QRA_SCREENSHOT_DIR when it is set (to look at them), else to a temporary
// folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "DialogHooks.h"
#include "TestHooks.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"
#include "signstar/NakshatraInformation.h"
#include "signstar/SignInformation.h"
#include "signstar/ui/SignStarResultForm.h"
#include "signstar/ui/TabStrip.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;

QString ShotFolder(QTemporaryDir& temporary) {
  const QString wanted = qEnvironmentVariable("QRA_SCREENSHOT_DIR");
  if (wanted.isEmpty()) return temporary.path();
  QDir().mkpath(wanted);
  return wanted;
}

void Grab(Form* form, const QString& folder, const QString& name) {
  ASSERT_NE(form, nullptr);
  QCoreApplication::processEvents();
  const QPixmap picture = form->Frame()->grab();
  ASSERT_FALSE(picture.isNull());
  ASSERT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

void Type(Form* form, const char* box, const char* text) {
  auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(box));
  ASSERT_NE(edit, nullptr) << box;
  edit->setText(QString::fromLatin1(text));
}

TEST(SignStarScreens, EveryWindowOfTheThreeCalculators) {
  QTemporaryDir temporary;
  const QString folder = ShotFolder(temporary);
  struct Calculator {
    const char* input;
    const char* calculate;
    const char* result;
    const char* report;
    int secondTab;
  };
  const Calculator calculators[] = {
      {"frmMainLagna", "cmdCalculate", "frmResultLagna", "frmSaveLagna", 7},
      {"frmMainRashi", "cmdRashi", "frmResultRashi", "frmSaveRashi", 3},
      {"frmMainNakshatra", "cmdRashi", "frmResultNakshatra", "frmSaveNakshatra", 3},
  };
  for (const Calculator& calculator : calculators) {
    qra::test::UnloadAllForms();
    Form* input = Forms::Load(calculator.input);
    ASSERT_NE(input, nullptr);
    Type(input, "txtName", "Asha");
    Type(input, "txtZoneHour", "5");
    Type(input, "txtZoneMinute", "30");
    Type(input, "txtLonD", "77");
    Type(input, "txtLonM", "13");
    Type(input, "txtLatD", "28");
    Type(input, "txtLatM", "39");
    Type(input, "txtMCity", "New Delhi");
    Grab(input, folder, QString::fromLatin1(calculator.input));
    input->findChild<QPushButton*>(QString::fromLatin1(calculator.calculate))->click();

    Form* result = Forms::Find(calculator.result);
    ASSERT_NE(result, nullptr);
    Grab(result, folder, QString::fromLatin1(calculator.result) + QStringLiteral("_1"));
    auto* tabs = result->findChild<qra::signstar::ui::TabStrip*>(QStringLiteral("TS"));
    tabs->setCurrentIndex(calculator.secondTab - 1);
    Grab(result, folder, QString::fromLatin1(calculator.result) + QStringLiteral("_%1").arg(calculator.secondTab));
    tabs->setCurrentIndex(tabs->count() - 1);
    Grab(result, folder, QString::fromLatin1(calculator.result) + QStringLiteral("_about"));

    result->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    Form* report = Forms::Find(calculator.report);
    Grab(report, folder, QString::fromLatin1(calculator.report));
    // The printout, as a PDF beside the pictures.
    report->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    ASSERT_FALSE(qra::test::PrintLog::PdfFiles().isEmpty());
    const QString printout = QDir(folder).filePath(QString::fromLatin1(calculator.report) + QStringLiteral(".pdf"));
    QFile::remove(printout);
    ASSERT_TRUE(QFile::copy(qra::test::PrintLog::PdfFiles().last(), printout));
  }
  qra::test::UnloadAllForms();
}

// ---- every value whole ----------------------------------------------------------

// The room a single-line box gives its text: the box less its frame and its
// margins, as QLineEdit lays it out, less the pixel it keeps at each end.
int TextRoom(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->rect();
  option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  return contents.marginsRemoved(box->textMargins()).width() - 2;
}

// Every value box of the result window (the single-line ones and those that
// wrap a value without a scroll bar) shows its whole text, lies inside its
// page and under no other control. Each page is brought to the front in
// turn, so that its layout is done.
void ExpectEveryValueWhole(qra::signstar::ui::SignStarResultForm* window, const std::string& record) {
  std::set<QWidget*> seen;
  auto placed = [&](QWidget* box) {
    QWidget* parent = box->parentWidget();
    EXPECT_TRUE(parent->rect().contains(box->geometry()));
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == box || !other->isVisible()) continue;
      EXPECT_FALSE(other->geometry().intersects(box->geometry())) << other->objectName().toStdString();
    }
  };
  for (int page = 1; page <= window->PageCount(); ++page) {
    window->ShowPage(page);
    QCoreApplication::processEvents();
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
      if (!box->isVisible() || !seen.insert(box).second) continue;
      SCOPED_TRACE(record + " " + box->objectName().toStdString() + " \"" + box->text().toStdString() + "\"");
      const QFontMetrics metrics(box->font());
      EXPECT_LE(metrics.horizontalAdvance(box->text()) + std::max(0, -metrics.minLeftBearing()) +
                    std::max(0, -metrics.minRightBearing()),
                TextRoom(box));
      placed(box);
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
      // The paragraphs scroll; a value never does.
      if (!box->isVisible() || box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
          !seen.insert(box).second) {
        continue;
      }
      SCOPED_TRACE(record + " " + box->objectName().toStdString() + " \"" + box->toPlainText().toStdString() + "\"");
      EXPECT_FALSE(box->toPlainText().isEmpty());
      EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
      EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
      placed(box);
    }
  }
}

class ResultValues : public ::testing::TestWithParam<int> {
 protected:
  // A screen GetParam() pixels wide and 768 high; Open() shows the window
  // in the main window maximised on it (under a title bar, above a task bar).
  void SetUp() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{GetParam(), 768, 96.0, 96.0});
  }
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(std::nullopt);
  }

  qra::signstar::ui::SignStarResultForm* Open(const char* name) {
    qra::test::UnloadAllForms();
    auto& mdi = Forms::Get<qra::shell::MDI>();
    mdi.setWindowState(Qt::WindowNoState);
    mdi.resize(GetParam(), 768 - 70);
    mdi.Show();
    qra::platform::SetPicMainVisible(false);  // as when a calculator has started
    auto* window = dynamic_cast<qra::signstar::ui::SignStarResultForm*>(Forms::Load(name));
    EXPECT_NE(window, nullptr) << name;
    if (window) window->Show();
    QCoreApplication::processEvents();
    return window;
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, ResultValues, ::testing::Values(1366, 1024),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "x768";
                         });

TEST_P(ResultValues, EverySignShowsItsWholeValuesInLagnaAndRashi) {
  for (const char* name : {"frmResultLagna", "frmResultRashi"}) {
    for (const qra::signstar::SignInformation& sign : qra::signstar::SignInformationTable()) {
      qra::signstar::CurrentSignInformation() = sign;
      auto* window = Open(name);
      ASSERT_NE(window, nullptr);
      ExpectEveryValueWhole(window, std::string(name) + " " + sign.EnglishName);
    }
  }
}

TEST_P(ResultValues, EveryNakshatraShowsItsWholeValues) {
  for (const qra::signstar::NakshatraInformation& nakshatra : qra::signstar::NakshatraInformationTable()) {
    qra::signstar::CurrentNakshatraInformation() = nakshatra;
    auto* window = Open("frmResultNakshatra");
    ASSERT_NE(window, nullptr);
    ExpectEveryValueWhole(window, nakshatra.Name);
  }
}

// The pages with the longest values, as pictures at both sizes.
TEST_P(ResultValues, Pictures) {
  QTemporaryDir temporary;
  const QString folder = ShotFolder(temporary);
  const QString size = QString::number(GetParam());
  qra::signstar::CurrentNakshatraInformation() = qra::signstar::NakshatraInformationTable()[13];  // Chitra
  qra::signstar::ui::SignStarResultForm* window = Open("frmResultNakshatra");
  ASSERT_NE(window, nullptr);
  Grab(&Forms::Get<qra::shell::MDI>(), folder, QStringLiteral("values_nakshatra_") + size);
  qra::signstar::CurrentSignInformation() = qra::signstar::SignInformationTable()[8];
  window = Open("frmResultLagna");
  ASSERT_NE(window, nullptr);
  Grab(&Forms::Get<qra::shell::MDI>(), folder, QStringLiteral("values_lagna_1_") + size);
  window->ShowPage(7);
  Grab(&Forms::Get<qra::shell::MDI>(), folder, QStringLiteral("values_lagna_7_") + size);
}

}  // namespace
