#pragma once
// The one design of the report windows frmSaveLagna, frmSaveRashi and
// frmSaveNakshatra: the current record as a coloured rich-text report in the
// read-only box RTB, saved as an RTF file or printed.
#include <QString>

#include "platform/RichText.h"
#include "signstar/ui/Controls.h"

class QPushButton;
class QTextBrowser;

namespace qra::signstar::ui {

struct ReportWindowDesign {
  SignStarKind kind;
  const char* caption;      // window caption
  const char* dialogTitle;  // title of the save dialog
  platform::RichTextDocument (*buildReport)();  // the report of the current record
};

class SignStarReportForm : public SignStarForm {
  Q_OBJECT

 public:
  void cmdSave_Click();
  void cmdPrint_Click();
  void Label12_Click();
  void Label14_Click();
  void Label3_Click();

  QTextBrowser* RTB;
  QPushButton* cmdSave;
  QPushButton* cmdPrint;
  LinkLabel* Label12;
  LinkLabel* Label14;
  LinkLabel* Label3;
  QLabel* imgLink;  // the small icon of Label12

 protected:
  explicit SignStarReportForm(const ReportWindowDesign& design);

  void Form_Load() override;

 private:
  const ReportWindowDesign& design_;
  platform::RichTextDocument report_;  // what RTB shows, as built when the window loaded
};

}  // namespace qra::signstar::ui
