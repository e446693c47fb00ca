#pragma once
// The birth-chart (Janam Kundali) input window: the native's name, the date
// and time of birth, the zone with its daylight-saving flag, the birthplace's
// coordinates and names. Its calculate commands check the entries, run the
// birth-chart engine, fill the chart window frmDisplayJanam and hand over to
// it; the chart window's Open command fills these fields from a chart file
// and calculates the same way.
#include <QString>
#include <QStringList>

#include "charts/BirthChartCalculation.h"
#include "charts/BirthChartFile.h"
#include "platform/Form.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace qra::charts {

enum class ChartStyle;

class frmMainJanam : public platform::Form {
  Q_OBJECT

 public:
  frmMainJanam();

  // The checks of the entries in their order; on the first that fails it
  // shows its message, moves the focus where the check says and returns false.
  bool ValidateInput();

  void cmdCalculate_Click();   // South Indian style
  void cmdCalculate2_Click();  // North Indian style
  void mnuCalculate_Click();   // South Indian style
  void Command1_Click();       // place search
  void mnuExit_Click();

  // Checks and calculates the entries, shows the chart in the chart window
  // (in the given style) and unloads this window. False when a check failed:
  // then nothing else happens.
  bool Calculate(ChartStyle style);

  // The chart input as the fields hold it.
  BirthChartInput FieldsInput() const;
  // Fills the fields from a chart file's input: texts as read, each list on
  // its entry equal to the text (a text that is no entry leaves the list
  // where it was), the direction options, and the zone and daylight-saving
  // flag when the file kept its zone. A number too long for its box is shown
  // as the number it is ("0045" as "45"); other text too long for its box is
  // cut. Returns a line for each value the fields did not take as it was.
  QStringList FillFields(const BirthChartInput& input, bool zoneRead);

  QMenuBar* menuBar = nullptr;
  QAction* mnuCalculate = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuOnline = nullptr;
  QAction* mnuVisit = nullptr;
  QAction* mnuUpdate = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuDonate = nullptr;

  QLineEdit* txtName = nullptr;
  QComboBox* cboDate = nullptr;
  QComboBox* cboMonth = nullptr;
  QComboBox* cboYear = nullptr;
  QComboBox* cboHour = nullptr;
  QComboBox* cboMinute = nullptr;
  QLineEdit* txtLatDeg = nullptr;
  QLineEdit* txtLatMin = nullptr;
  QRadioButton* optLat[2] = {nullptr, nullptr};  // North, South
  QLineEdit* txtLonDeg = nullptr;
  QLineEdit* txtLonMin = nullptr;
  QRadioButton* optLong[2] = {nullptr, nullptr};  // East, West
  QLineEdit* txtCity = nullptr;
  QLineEdit* txtState = nullptr;
  QLineEdit* txtCountry = nullptr;
  QComboBox* cboTimeZone = nullptr;
  QCheckBox* chkDST = nullptr;
  QPushButton* cmdCalculate = nullptr;
  QPushButton* cmdCalculate2 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label7 = nullptr;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildFields(QWidget* body);
  QWidget* FieldOf(BirthChartInputField field) const;

  QButtonGroup* latGroup_ = nullptr;
  QButtonGroup* lonGroup_ = nullptr;
};

}  // namespace qra::charts
