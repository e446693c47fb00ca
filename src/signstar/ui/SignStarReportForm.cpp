#include "signstar/ui/SignStarReportForm.h"

#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/RichTextQt.h"
#include "platform/RtfWriter.h"
#include "platform/SaveOutcome.h"
#include "platform/TextColour.h"
#include "shell/ui/Openers.h"

#include "shell/ui/RichTextLinks.h"

namespace qra::signstar::ui {
namespace {

constexpr int kBodyWidth = 720;
constexpr int kBodyHeight = 560;

using platform::MsgBox;
using platform::MsgIcon;

}  // namespace

SignStarReportForm::SignStarReportForm(const ReportWindowDesign& design)
    : SignStarForm(kBodyWidth, kBodyHeight), design_(design) {
  SetCaption(QString::fromUtf8(design.caption));
  setWindowIcon(CalculatorIcon(CalculatorOf(design.kind)));
  QWidget* body = Body();

  // The report box: read-only; links in it open only through the program's
  // link handling, never by the box itself.
  RTB = new QTextBrowser(body);
  RTB->setObjectName(QStringLiteral("RTB"));
  RTB->setGeometry(PxRect(10, 10, 700, 446));
  RTB->setReadOnly(true);
  RTB->setOpenLinks(false);
  RTB->setOpenExternalLinks(false);
  RTB->setUndoRedoEnabled(false);
  // The report's colours are chosen for paper: it keeps a white ground and
  // black text on any desktop.
  platform::KeepLightGround(RTB);
  platform::ShowFocusFrame(RTB);

  cmdSave = MakeButton(body, QStringLiteral("cmdSave"), QStringLiteral("&Save"), PxRect(10, 466, 110, 30));
  cmdPrint = MakeButton(body, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), PxRect(128, 466, 110, 30));
  Label14 = MakeLinkLabel(body, QStringLiteral("Label14"), QStringLiteral("The Most Popular Online Velmora Discussion Board"),
                          PxRect(256, 462, 454, 18));
  Label3 = MakeLinkLabel(body, QStringLiteral("Label3"), MainSiteInvitation(), PxRect(256, 482, 454, 18));
  imgLink = MakePictureBox(body, QStringLiteral("imgLink"), PxRect(10, 518, 18, 18));
  imgLink->setFrameStyle(QFrame::NoFrame);
  imgLink->setPixmap(LinkIcon());
  Label12 = MakeLinkLabel(body, QStringLiteral("Label12"), FullBrandAdvert(), PxRect(34, 512, 676, 40));

  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(Label12, &LinkLabel::clicked, this, [this] { Label12_Click(); });
  connect(Label14, &LinkLabel::clicked, this, [this] { Label14_Click(); });
  connect(Label3, &LinkLabel::clicked, this, [this] { Label3_Click(); });
}

void SignStarReportForm::Form_Load() {
  PlaceAtTopCentre();
  shell::EnableRichTextLinks(RTB, this);
  // Built afresh on every loading from the record as it is now.
  report_ = design_.buildReport();
  platform::ShowRichText(report_, *RTB->document());
  RTB->moveCursor(QTextCursor::Start);
}

void SignStarReportForm::cmdSave_Click() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = QString::fromUtf8(design_.dialogTitle);
  request.filter = QStringLiteral("Rich Text Format (*.rtf)");
  request.defaultSuffix = QStringLiteral("rtf");
  request.initialPath = QString();  // the file name starts empty every time
  request.confirmOverwrite = true;
  const QString path = platform::ShowFileDialog(request, this);
  if (path.isEmpty()) return;  // cancelled: nothing written, no message

  platform::SaveFileTellingUser(path, platform::WriteRtf(report_), QStringLiteral("The report could not be saved as"));
}

void SignStarReportForm::cmdPrint_Click() {
  // The whole report is printed, whatever part of it is selected.
  QTextCursor cursor = RTB->textCursor();
  cursor.clearSelection();
  RTB->setTextCursor(cursor);

  // Straight to the default printer, without a dialog.
  platform::PrintJob job;
  job.documentName = Caption();
  job.showDialog = false;
  const platform::PrintOutcome outcome = platform::PrintDocument(
      this, job, [this](QPrinter& printer) { return platform::PrintTextDocument(*RTB->document(), printer); });
  if (outcome == platform::PrintOutcome::NoPrinter || outcome == platform::PrintOutcome::Failed) {
    MsgBox(platform::PrintOutcomeMessage(outcome), MsgIcon::Critical);
  }
}

void SignStarReportForm::Label12_Click() { shell::GoToFullBrandPage(); }
void SignStarReportForm::Label14_Click() { shell::GoToHomePage(); }
void SignStarReportForm::Label3_Click() { shell::GoToHomePage(); }

}  // namespace qra::signstar::ui
