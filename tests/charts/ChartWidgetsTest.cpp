#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QPolygonF>
#include <gtest/gtest.h>

#include "ScreenshotSupport.h"
#include "charts/ui/EastIndianChart.h"
#include "charts/ui/NorthIndianChart.h"
#include "charts/ui/SouthIndianChart.h"

namespace qra::charts::ui {
namespace {

QPointF UnitCentreOf(const ChartPicture& chart, const QLabel* label) {
  const QRectF square = chart.ChartSquare();
  const QPointF c = QRectF(label->geometry()).center();
  return {(c.x() - square.left()) / square.width(), (c.y() - square.top()) / square.height()};
}

ChartBoxTexts SampleTexts() {
  ChartBoxTexts texts;
  texts[0] = QStringLiteral("Shukra");
  texts[4] = QStringLiteral("Mangala\r\nGuru\r\nRahu");
  texts[5] = QStringLiteral("Chandra\r\nShani");
  texts[10] = QStringLiteral("Asc\r\nSurya\r\nBudha\r\nKetu");
  return texts;
}

TEST(SouthIndianChart, SignsRunClockwiseFromPiscesInTheTopLeftCell) {
  // Rows of the grid as the signs sit in them; -1 marks the empty centre.
  const int grid[4][4] = {{11, 0, 1, 2}, {10, -1, -1, 3}, {9, -1, -1, 4}, {8, 7, 6, 5}};
  SouthIndianChart chart;
  chart.resize(400, 400);
  chart.show();
  const QRectF square = chart.ChartSquare();
  const double cell = square.width() / 4;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int sign = grid[row][column];
      EXPECT_EQ(SouthIndianChart::SignAtCell(column, row), sign) << row << "," << column;
      if (sign < 0) continue;
      EXPECT_EQ(SouthIndianChart::CellOfSign(sign), QPoint(column, row));
      const QRectF cellRect(square.left() + column * cell, square.top() + row * cell, cell, cell);
      EXPECT_TRUE(cellRect.contains(QRectF(chart.Box(sign)->geometry()))) << "box " << sign;
      const QRectF number(chart.SignNumber(sign)->geometry());
      EXPECT_TRUE(cellRect.contains(number)) << "number " << sign;
      // The sign number sits at the lower right of its cell.
      EXPECT_GT(number.center().x(), cellRect.center().x());
      EXPECT_GT(number.center().y(), cellRect.center().y());
      EXPECT_EQ(chart.SignNumber(sign)->text(), QString::number(sign + 1));
    }
  }
  EXPECT_FALSE(chart.CentreRect().intersects(QRectF(chart.Box(0)->geometry())));
}

TEST(SouthIndianChart, LabelNamesTitleAndNumberCorner) {
  SouthIndianChart chart(nullptr, {QStringLiteral("lblPlanet"), QStringLiteral("lblRashiPosition"), 36});
  chart.resize(240, 240);
  chart.show();
  chart.SetSignNumberCorner(Qt::TopRightCorner);
  chart.SetTitle(QStringLiteral("Navamsa"));
  EXPECT_EQ(chart.Box(0)->objectName(), QStringLiteral("lblPlanet_36"));
  EXPECT_EQ(chart.Box(11)->objectName(), QStringLiteral("lblPlanet_47"));
  EXPECT_EQ(chart.SignNumber(11)->objectName(), QStringLiteral("lblRashiPosition_47"));
  EXPECT_EQ(chart.findChild<QLabel*>(QStringLiteral("lblPlanet_40")), chart.Box(4));
  const QRectF cell(chart.ChartSquare().left() + chart.ChartSquare().width() / 4, chart.ChartSquare().top(),
                    chart.ChartSquare().width() / 4, chart.ChartSquare().width() / 4);  // Aries
  EXPECT_LT(QRectF(chart.SignNumber(0)->geometry()).center().y(), cell.center().y());
  EXPECT_TRUE(chart.CentreRect().contains(QRectF(chart.TitleLabel()->geometry())));
  EXPECT_TRUE(chart.TitleLabel()->isVisibleTo(&chart));
  chart.SetTitle(QString());
  EXPECT_FALSE(chart.TitleLabel()->isVisibleTo(&chart));
}

TEST(ChartPicture, BoxTextsBreakLinesAndClear) {
  SouthIndianChart chart;
  chart.SetBoxTexts(SampleTexts());
  EXPECT_EQ(chart.BoxText(10), QStringLiteral("Asc\nSurya\nBudha\nKetu"));
  EXPECT_EQ(chart.BoxText(0), QStringLiteral("Shukra"));
  EXPECT_EQ(chart.BoxText(1), QString());
  EXPECT_EQ(chart.BoxTexts()[5], QStringLiteral("Chandra\nShani"));
  chart.SetBoxText(1, QStringLiteral("Guru"));
  EXPECT_EQ(chart.BoxText(1), QStringLiteral("Guru"));
  EXPECT_EQ(chart.BoxText(12), QString());
  EXPECT_EQ(chart.Box(-1), nullptr);
  chart.ClearBoxes();
  for (int i = 0; i < kChartSigns; ++i) EXPECT_TRUE(chart.BoxText(i).isEmpty()) << i;
  EXPECT_EQ(NormaliseLineBreaks(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
}

TEST(NorthIndianChart, EachBoxAndNumberSitsInItsHouse) {
  NorthIndianChart chart;
  chart.resize(360, 360);
  chart.show();
  // The middle of each house, counter-clockwise from the top diamond.
  const QPointF expected[12] = {{0.5, 0.25},  {0.25, 0.08}, {0.08, 0.25}, {0.25, 0.5},
                                {0.08, 0.75}, {0.25, 0.92}, {0.5, 0.75},  {0.75, 0.92},
                                {0.92, 0.75}, {0.75, 0.5},  {0.92, 0.25}, {0.75, 0.08}};
  for (int sign = 0; sign < kChartSigns; ++sign) {
    const QPolygonF house = NorthIndianChart::HouseOfSign(sign);
    const QPointF box = UnitCentreOf(chart, chart.Box(sign));
    EXPECT_NEAR(box.x(), expected[sign].x(), 0.02) << sign;
    EXPECT_NEAR(box.y(), expected[sign].y(), 0.02) << sign;
    EXPECT_TRUE(house.containsPoint(box, Qt::OddEvenFill)) << sign;
    EXPECT_TRUE(house.containsPoint(UnitCentreOf(chart, chart.SignNumber(sign)), Qt::OddEvenFill)) << sign;
    EXPECT_EQ(chart.SignNumber(sign)->text(), QString::number(sign + 1));
    EXPECT_EQ(chart.Box(sign)->objectName(), QStringLiteral("lblNorthStyle_%1").arg(sign));
  }
}

TEST(EastIndianChart, EachBoxSitsInItsPlaceAndThereAreNoNumbers) {
  EastIndianChart chart;
  chart.resize(360, 360);
  chart.show();
  EXPECT_FALSE(chart.HasSignNumbers());
  // Top-middle first, then counter-clockwise, two triangles per corner.
  const QPointF inside[12] = {{0.5, 0.15},  {0.25, 0.08}, {0.08, 0.25}, {0.15, 0.5},
                              {0.08, 0.75}, {0.25, 0.92}, {0.5, 0.85},  {0.75, 0.92},
                              {0.92, 0.75}, {0.85, 0.5},  {0.92, 0.25}, {0.75, 0.08}};
  for (int sign = 0; sign < kChartSigns; ++sign) {
    const QPolygonF place = EastIndianChart::PlaceOfSign(sign);
    EXPECT_TRUE(place.containsPoint(inside[sign], Qt::OddEvenFill)) << sign;
    EXPECT_TRUE(place.containsPoint(UnitCentreOf(chart, chart.Box(sign)), Qt::OddEvenFill)) << sign;
    EXPECT_EQ(chart.Box(sign)->objectName(), QStringLiteral("lblEast_%1").arg(sign));
  }
}

// The house of sign i in widget coordinates, worked out from the chart's
// public geometry (grid cells and unit polygons).
QPolygonF HouseInWidget(const ChartPicture& chart, int sign) {
  const QRectF square = chart.ChartSquare();
  QPolygonF unit;
  if (dynamic_cast<const NorthIndianChart*>(&chart)) {
    unit = NorthIndianChart::HouseOfSign(sign);
  } else if (dynamic_cast<const EastIndianChart*>(&chart)) {
    unit = EastIndianChart::PlaceOfSign(sign);
  } else {
    const QPoint cell = SouthIndianChart::CellOfSign(sign);
    unit = QPolygonF(QRectF(cell.x() / 4.0, cell.y() / 4.0, 0.25, 0.25));
  }
  QPolygonF house;
  for (const QPointF& p : unit) house << QPointF(square.left() + p.x() * square.width(), square.top() + p.y() * square.height());
  return house;
}

bool Inside(const QPolygonF& house, const QRectF& r) {
  for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
    if (!house.containsPoint(corner, Qt::OddEvenFill)) return false;
  }
  return true;
}

// Every name of a full box is drawn whole, inside its house, clear of the
// sign number, at a readable size: all ten names in one sign, in every box of
// the three styles at the size of the chart window.
TEST(ChartPictures, EveryNameOfAFullBoxStaysInsideItsHouse) {
  const QStringList names = {QStringLiteral("Asc"),   QStringLiteral("Surya"),   QStringLiteral("Chandra"),
                             QStringLiteral("Budha"), QStringLiteral("Shukra"),  QStringLiteral("Mangala"),
                             QStringLiteral("Guru"),  QStringLiteral("Shani"),   QStringLiteral("Rahu"),
                             QStringLiteral("Ketu")};
  SouthIndianChart south;
  NorthIndianChart north;
  EastIndianChart east;
  for (ChartPicture* chart : std::initializer_list<ChartPicture*>{&south, &north, &east}) {
    chart->resize(364, 364);
    chart->show();
    for (int sign = 0; sign < kChartSigns; ++sign) {
      chart->ClearBoxes();
      chart->SetBoxText(sign, names.join(QStringLiteral("\r\n")));
      const BoxTextLayout& layout = chart->BoxLayout(sign);
      const QPolygonF house = HouseInWidget(*chart, sign);
      const QString where = chart->Box(sign)->objectName();
      EXPECT_TRUE(layout.fits) << where.toStdString();
      EXPECT_GE(layout.font.pointSizeF(), kMinimumBoxPointSize) << where.toStdString();
      EXPECT_EQ(chart->Box(sign)->font().pointSizeF(), layout.font.pointSizeF());
      QStringList shown;
      const QFontMetricsF metrics(layout.font, chart);
      for (const auto& item : layout.items) {
        shown << item.text;
        EXPECT_GE(item.rect.width(), metrics.horizontalAdvance(item.text) - 0.01) << where.toStdString();
        EXPECT_TRUE(Inside(house, item.rect)) << where.toStdString() << " " << item.text.toStdString();
        EXPECT_TRUE(QRectF(chart->Box(sign)->geometry()).contains(item.rect)) << where.toStdString();
        if (const QLabel* number = chart->SignNumber(sign)) {
          EXPECT_FALSE(QRectF(number->geometry()).intersects(item.rect)) << where.toStdString();
        }
      }
      EXPECT_EQ(shown, names) << where.toStdString();
      EXPECT_EQ(chart->BoxText(sign), names.join(QLatin1Char('\n')));
    }
    // For looking at: full boxes in houses of every shape.
    chart->ClearBoxes();
    for (int sign : {0, 2, 7, 10}) chart->SetBoxText(sign, names.join(QStringLiteral("\r\n")));
    test::SaveScreenshot(chart, QStringLiteral("full-") + chart->Box(0)->objectName());
  }
  // Three names sit one below the other at the box's own size.
  south.ClearBoxes();
  south.SetBoxText(4, QStringLiteral("Asc\r\nSurya\r\nBudha"));
  const BoxTextLayout& few = south.BoxLayout(4);
  EXPECT_FALSE(few.wrapped);
  EXPECT_EQ(few.font.pointSizeF(), 8.0);
  ASSERT_EQ(few.items.size(), 3u);
  EXPECT_LT(few.items[0].rect.bottom(), few.items[1].rect.top() + 1);
}

TEST(ChartPictures, DrawnChartsScreenshot) {
  SouthIndianChart south;
  NorthIndianChart north;
  EastIndianChart east;
  SouthIndianChart small(nullptr, {QStringLiteral("lblPlanet"), QStringLiteral("lblRashiPosition"), 0});
  small.SetSignNumberCorner(Qt::TopRightCorner);
  small.SetBoxAlignment(Qt::AlignLeft | Qt::AlignTop);
  small.SetTitle(QStringLiteral("Navamsa"));
  small.resize(220, 220);
  for (ChartPicture* chart : std::initializer_list<ChartPicture*>{&south, &north, &east, &small}) {
    if (chart != &small) chart->resize(360, 360);
    chart->show();
    chart->SetBoxTexts(SampleTexts());
    const QPixmap picture = chart->grab();
    EXPECT_FALSE(picture.isNull());
  }
  test::SaveScreenshot(&south, QStringLiteral("chart-south"));
  test::SaveScreenshot(&north, QStringLiteral("chart-north"));
  test::SaveScreenshot(&east, QStringLiteral("chart-east"));
  test::SaveScreenshot(&small, QStringLiteral("chart-south-small"));
}

}  // namespace
}  // namespace qra::charts::ui
