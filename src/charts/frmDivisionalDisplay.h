#pragma once
// The divisional chart window ("Divitional chart"): birth details, vedic
// details and the planet list on three pages at the left, the rashi chart or
// one of the seven divisional charts in South Indian boxes at the right, and
// the title and description of the chart on view below.
//
// Two modes: rashi mode (rashi chart, TabStrip1 hidden) and divisional mode
// (TabStrip1 shown, one of the seven charts). The buttons and TabStrip3 switch
// the mode, TabStrip1 the chart, TabStrip2 the detail page. A click on a tab
// that is already selected runs its handler again, so entering divisional
// mode shows the Hora chart whatever tab TabStrip1 marks.
#include <QString>
#include <array>

#include "charts/DivisionalCalculation.h"
#include "platform/Form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace qra::charts {

namespace ui {
class SouthIndianChart;
}  // namespace ui

class frmDivisionalDisplay : public platform::Form {
  Q_OBJECT

 public:
  static constexpr int kChartCount = 7;  // in TabStrip1's order

  frmDivisionalDisplay();

  // Writes what the calculation shows: the detail labels, the planet list,
  // the rashi chart, lagna, nakshatra, lord and pada, and the 84 divisional
  // boxes.
  void ShowResult(const DivisionalResult& result);
  // The seven placers, from the divisional engine instance's positions.
  void DrawDivisionalCharts();
  // Caption of lblPlanet(index), 0..83.
  void SetPlanetBox(int index, const QString& caption);

  void cmdRashiChart_Click();
  void cmdDivisionalChart_Click();
  void TabStrip1_Click();
  void TabStrip2_Click();
  void TabStrip3_Click();

  QLabel* lblPlanet(int index) const { return lblPlanet_[static_cast<std::size_t>(index)]; }

  // Title and description texts, in TabStrip1's order.
  static const std::array<QString, kChartCount>& strChartTitles();
  static const std::array<QString, kChartCount>& strChartDescriptions();
  static const QString& RashiDescription();

 protected:
  void Form_Load() override;

 private:
  struct ChartArea;
  void BuildLeftPanel(QWidget* parent);
  void BuildRightPanel(QWidget* parent);
  void BuildBottom(QWidget* parent);
  void ShowDivisionalFrame(int chart);
  void ShowDetailPage(int page);

  // Left panel.
  QPushButton* cmdRashiChart = nullptr;
  QPushButton* cmdDivisionalChart = nullptr;
  QTabBar* TabStrip2 = nullptr;
  QGroupBox* fraDetails = nullptr;
  QGroupBox* fraRevoz = nullptr;
  QGroupBox* fraWestern = nullptr;
  QLabel* lblName = nullptr;
  QLabel* lblDOB = nullptr;
  QLabel* lblTOB = nullptr;
  QLabel* lblLatitude = nullptr;
  QLabel* lblLongitude = nullptr;
  QLabel* lblCity = nullptr;
  QLabel* lblState = nullptr;
  QLabel* lblCountry = nullptr;
  QLabel* lblAyanamsha = nullptr;
  QLabel* lblLagna = nullptr;
  QLabel* lblLagnaPosition = nullptr;
  QLabel* lblNakshatra = nullptr;
  QLabel* lblPada = nullptr;
  QLabel* lblLord = nullptr;
  QLabel* lblRashi = nullptr;
  std::array<QLabel*, Divisional_chart::kPlanetCount> Planet{};
  QLabel* lblHTB2 = nullptr;
  QLabel* lblTab2 = nullptr;

  // Right panel.
  QTabBar* TabStrip1 = nullptr;
  QLabel* Label24 = nullptr;
  QFrame* fraBirthchart = nullptr;
  std::array<QFrame*, kChartCount> divisionalFrames_{};  // fraHora .. fraDwadasamsa
  std::array<ui::SouthIndianChart*, kChartCount> divisionalCharts_{};
  ui::SouthIndianChart* rashiChart_ = nullptr;
  std::array<QLabel*, Divisional_chart::kBoxCount> lblPlanet_{};
  std::array<QLabel*, 96> lblRandom{};

  // Bottom.
  QLabel* lblHeader = nullptr;
  QLabel* lblDescription = nullptr;
  QTabBar* TabStrip3 = nullptr;
};

}  // namespace qra::charts
