#pragma once
// The birth-chart window: the chart in South, North (or East) Indian style,
// the birth data, the "Other Revoz Details" and the "Revoz Planetary
// Position" list. The input window frmMainJanam fills it; from here a chart
// is saved to a chart file (".vkd"), reopened, exported as text and printed.
#include <QString>
#include <array>

#include "charts/BirthChartCalculation.h"
#include "charts/BirthChartFile.h"
#include "platform/Form.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPrinter;
class QPushButton;
class QToolBar;
class QWidget;

namespace qra::charts {

namespace ui {
class SouthIndianChart;
class NorthIndianChart;
class EastIndianChart;
}  // namespace ui

// The chart style a calculation shows its chart in.
enum class ChartStyle { Unchanged, South, North };

// File names of the chart window, kept for the whole process.
// The name last chosen in one of its file dialogs (Open, Save As, Export);
// each of them proposes it.
extern QString strChartFileName;
// The file the chart on view is kept in: written by Save As, read by Open;
// Save writes it again. Empty for a chart that has no file yet.
extern QString strSavedChartFile;

class frmDisplayJanam : public platform::Form {
  Q_OBJECT

 public:
  frmDisplayJanam();

  // Fills the window with a calculated chart and its input (kept for Save),
  // then shows it in the given style.
  void ShowChart(const BirthChartInput& input, const BirthChart& chart, ChartStyle style);
  // The input of the chart on view.
  const BirthChartInput& ChartInput() const { return chartInput_; }

  void cmdNorth_Click();
  void cmdSouth_Click();
  void mnuNorth_Click() { cmdNorth_Click(); }
  void mnuSouth_Click() { cmdSouth_Click(); }
  // The toolbar button with this key ("New", "Open", "Save", "Print", "Help").
  void TB_ButtonClick(const QString& key);
  void mnuToolbar_Click();
  void mnuNew_Click();
  void mnuBack_Click();
  void cmdBack_Click() { mnuBack_Click(); }
  void mnuExit_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuExportChart_Click();
  void mnuPrint_Click();

  // Draws the chart on view, the birth data, the details and the planet
  // list on a printer page.
  bool PrintChart(QPrinter& printer);

  QMenuBar* menuBar = nullptr;
  QAction* mnuNew = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuSaveAs = nullptr;
  QAction* mnuExportChart = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuBack = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuToolbar = nullptr;
  QAction* mnuNorth = nullptr;
  QAction* mnuSouth = nullptr;
  QAction* mnuOnline = nullptr;
  QAction* mnuVisit = nullptr;
  QAction* mnuUpdate = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuDonate = nullptr;

  QToolBar* TB = nullptr;
  QWidget* Picture2 = nullptr;
  QPushButton* cmdNorth = nullptr;
  QPushButton* cmdSouth = nullptr;
  QPushButton* cmdBack = nullptr;
  ui::SouthIndianChart* picSouthRasi = nullptr;
  ui::NorthIndianChart* picNorthRasi = nullptr;
  ui::EastIndianChart* picRashiEast = nullptr;
  QLabel* lblStyleCaption = nullptr;
  QLabel* lblName = nullptr;
  QLabel* lblCity = nullptr;
  QLabel* lblState = nullptr;
  QLabel* lblCountry = nullptr;
  QLabel* lblDOB = nullptr;
  QLabel* lblTOB = nullptr;
  QLabel* lblLatitude = nullptr;
  QLabel* lblLongitude = nullptr;
  QGroupBox* fraRevoz = nullptr;
  QLabel* lblAyanamsha = nullptr;
  QLabel* lblLagna = nullptr;
  QLabel* lblNakshatra = nullptr;
  QLabel* lblRashi = nullptr;
  QLabel* lblPada = nullptr;
  QLabel* lblLord = nullptr;
  QLabel* lblLagnaPosition = nullptr;
  QGroupBox* fraWestern = nullptr;
  std::array<QLabel*, 16> PlanetName{};
  std::array<QLabel*, 16> Planet{};

 protected:
  void Form_Load() override;
  // Places the style buttons about the middle of the window.
  void Form_Resize();
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildBody(QWidget* body);
  void ShowHeader();
  // Writes the chart file; asks first when the file would lose characters.
  bool WriteChartFile(const QString& path);

  BirthChartInput chartInput_;
  BirthChartHeader header_;
};

}  // namespace qra::charts
