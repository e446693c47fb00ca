#pragma once
// The one design of the three input windows frmMainLagna, frmMainRashi and
// frmMainNakshatra. They have the same controls under the same names; what
// differs (caption, calculate button, engine, key and lookup, result window,
// zone rule, link label) is in InputWindowDesign.
#include <QComboBox>
#include <QString>
#include <array>

#include "signstar/SignStarInput.h"
#include "signstar/ui/Controls.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qra::signstar::ui {

struct InputWindowDesign {
  SignStarKind kind;
  const char* caption;           // window caption
  const char* calculateName;     // "cmdCalculate" or "cmdRashi"
  const char* calculateCaption;  // "Find My Lagna" ...
  const char* linkLabelName;     // "Label12" or "Label5"
  const char* resultWindow;      // the result window opened
};

class SignStarInputForm : public SignStarForm {
  Q_OBJECT

 public:
  const InputWindowDesign& Design() const { return design_; }

  // True when the input may be calculated; otherwise the first problem has
  // been shown and the focus moved to its box.
  bool ValidateInput();

  // The calculate command (cmdCalculate_Click / cmdRashi_Click, mnuCalculate).
  void CalculateCommand();
  void cmdBrowser_Click();
  void mnuOnline_Click();
  void mnuVisit_Click();
  void mnuUpdate_Click();
  void mnuDonate_Click();
  void mnuAbout_Click();
  void LinkLabel_Click();  // Label12 / Label5: the fully-branded page

  // Controls.
  QLineEdit* txtName;
  QComboBox* cboMonth;
  QComboBox* cboDate;
  QComboBox* cboYear;
  QComboBox* cboHH;
  QComboBox* cboMM;
  QComboBox* cboSS;
  QGroupBox* fraZone;
  QLineEdit* txtZoneHour;
  QLineEdit* txtZoneMinute;
  QCheckBox* chkDST;
  QLabel* imgTZHelp;  // the small icon of "TZ Help"
  QLabel* lblTZHelp;
  QLineEdit* txtLonD;
  QLineEdit* txtLonM;
  std::array<QRadioButton*, 2> optLong{};
  QLineEdit* txtLatD;
  QLineEdit* txtLatM;
  std::array<QRadioButton*, 2> optLat{};
  QLineEdit* txtMCity;
  QLineEdit* txtMState;
  QLineEdit* txtMCountry;
  QPushButton* cmdBrowser;
  QPushButton* calculateButton;  // cmdCalculate or cmdRashi
  QLabel* picMain;
  QLabel* imgLink;               // the small icon of the link label
  LinkLabel* linkLabel;          // Label12 or Label5

 protected:
  explicit SignStarInputForm(const InputWindowDesign& design);

  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  BirthInputTexts CurrentTexts() const;
  QWidget* FieldWidget(InputField field) const;

  const InputWindowDesign& design_;
  BirthInputValues checkedValues_;
};

}  // namespace qra::signstar::ui
