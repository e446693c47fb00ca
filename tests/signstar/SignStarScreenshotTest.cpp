// Grabs each window of the three calculators to a picture, filled with the
// results of one calculation, and prints each report. The pictures go to the folder named by
// QRA_SCREENSHOT_DIR when it is set (to look at them), else to a temporary
// folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include "signstar/ui/TabStrip.h"
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogHooks.h"
#include "TestHooks.h"
#include "platform/Form.h"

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

}  // namespace
