#pragma once
// The North Indian chart: a square with both diagonals and the inner diamond,
// which cut it into twelve houses. Box i (sign i) is in house i + 1, counting
// counter-clockwise from the top-centre diamond: 0 top-centre diamond, 1 top
// left triangle, 2 upper left triangle, 3 left diamond, 4 lower left
// triangle, 5 bottom left triangle, 6 bottom diamond, 7 bottom right
// triangle, 8 lower right triangle, 9 right diamond, 10 upper right
// triangle, 11 top right triangle. The signs stay in their houses; each house
// carries its sign number near its innermost corner.
//
//   auto* picNorthRasi = new NorthIndianChart(parent);  // lblNorthStyle_i, lblNorthPosition_i
#include <QPolygonF>

#include "charts/ui/ChartPicture.h"

namespace qra::charts::ui {

class NorthIndianChart : public ChartPicture {
  Q_OBJECT

 public:
  explicit NorthIndianChart(QWidget* parent = nullptr,
                            const ChartLabelNames& names = {QStringLiteral("lblNorthStyle"),
                                                            QStringLiteral("lblNorthPosition"), 0});

  // The house of sign i in a square of side 1 (top left at 0, 0).
  static QPolygonF HouseOfSign(int sign);

 protected:
  void DrawLines(QPainter& painter, const QRectF& square) const override;
  QRectF BoxRect(int sign, const QRectF& square) const override;
  QPolygonF BoxShape(int sign, const QRectF& square) const override;
  QRectF NumberRect(int sign, const QRectF& square) const override;
  QRectF CentreOf(const QRectF& square) const override;
};

}  // namespace qra::charts::ui
