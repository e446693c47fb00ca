#pragma once
// The East Indian chart: a 3 x 3 square with an empty centre; each corner
// cell is cut by the diagonal from the chart's corner to the centre square
// into two triangles. Box 0 (Aries) is the top-middle cell, the others follow
// counter-clockwise: 1 and 2 the upper and left triangles of the top left
// corner, 3 left-middle, 4 and 5 the left and lower triangles of the bottom
// left corner, 6 bottom-middle, 7 and 8 the lower and right triangles of the
// bottom right corner, 9 right-middle, 10 and 11 the right and upper
// triangles of the top right corner. The chart carries no sign numbers.
//
//   auto* picRashiEast = new EastIndianChart(parent);  // lblEast_i
#include <QPolygonF>

#include "charts/ui/ChartPicture.h"

namespace qra::charts::ui {

class EastIndianChart : public ChartPicture {
  Q_OBJECT

 public:
  explicit EastIndianChart(QWidget* parent = nullptr,
                           const ChartLabelNames& names = {QStringLiteral("lblEast"), QString(), 0});

  // The place of sign i in a square of side 1 (top left at 0, 0).
  static QPolygonF PlaceOfSign(int sign);

 protected:
  void DrawLines(QPainter& painter, const QRectF& square) const override;
  QRectF BoxRect(int sign, const QRectF& square) const override;
  QPolygonF BoxShape(int sign, const QRectF& square) const override;
  QRectF CentreOf(const QRectF& square) const override;
};

}  // namespace qra::charts::ui
