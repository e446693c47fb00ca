#pragma once
// The divisional-chart calculator's input window: name, birth date and clock
// time, time zone with daylight saving, longitude and latitude, and city,
// state and country for the place search. "Analyze The Divisional Charts"
// validates the input, runs the divisional engine instance, fills the
// divisional chart window and hides this window.
#include <QString>
#include <array>

#include "charts/DivisionalCalculation.h"
#include "platform/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace qra::charts {

class frmDivisionalMain : public platform::Form {
  Q_OBJECT

 public:
  frmDivisionalMain();

  // The calculate command (button cmdRashi and File > mnuNext).
  void cmdRashi_Click();
  // The place search.
  void cmdBrowser_Click();

  // True when the input may be calculated; otherwise shows the message of the
  // first bad field (focus back into a text box) and returns False.
  bool ValidateInput();
  // Sets varZoneHoursWest / varZoneMinutesWest of the divisional engine
  // instance from the chosen zone.
  void Zone_Calculation();

  // The controls as the calculation reads them.
  DivisionalInput ReadInput() const;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  void BuildControls();
  void BuildMenus(QMenuBar* menuBar);
  QLineEdit* FieldBox(InputField field) const;

  QLineEdit* txtName = nullptr;
  QComboBox* cboMonth = nullptr;
  QComboBox* cboDate = nullptr;
  QComboBox* cboYear = nullptr;
  QComboBox* cboHH = nullptr;
  QComboBox* cboMM = nullptr;
  QComboBox* cboSS = nullptr;
  QComboBox* cmbTimeZone = nullptr;
  QCheckBox* chkDST = nullptr;
  QLineEdit* txtLonD = nullptr;
  QLineEdit* txtLonM = nullptr;
  std::array<QRadioButton*, 2> optLong{};
  QLineEdit* txtLatD = nullptr;
  QLineEdit* txtLatM = nullptr;
  std::array<QRadioButton*, 2> optLat{};
  QLineEdit* txtMCity = nullptr;
  QLineEdit* txtMState = nullptr;
  QLineEdit* txtMCountry = nullptr;
  QPushButton* cmdBrowser = nullptr;
  QPushButton* cmdRashi = nullptr;
};

}  // namespace qra::charts
