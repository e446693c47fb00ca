#include "charts/ui/EastIndianChart.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace qra::charts::ui {
namespace {

constexpr double k1 = 1.0 / 3.0;
constexpr double k2 = 2.0 / 3.0;

QPolygonF Cell(double column, double row) {
  const double x = column * k1;
  const double y = row * k1;
  return QPolygonF({QPointF(x, y), QPointF(x + k1, y), QPointF(x + k1, y + k1), QPointF(x, y + k1)});
}

QPointF Centroid(const QPolygonF& p) {
  QPointF sum;
  for (const QPointF& v : p) sum += v;
  return sum / static_cast<double>(p.size());
}

QPointF Scaled(const QPointF& unit, const QRectF& square) {
  return {square.left() + unit.x() * square.width(), square.top() + unit.y() * square.height()};
}

}  // namespace

EastIndianChart::EastIndianChart(QWidget* parent, const ChartLabelNames& names) : ChartPicture(parent, names) {
  PlaceLabels();
}

QPolygonF EastIndianChart::PlaceOfSign(int sign) {
  switch (sign) {
    case 0: return Cell(1, 0);
    case 1: return QPolygonF({QPointF(0, 0), QPointF(k1, 0), QPointF(k1, k1)});
    case 2: return QPolygonF({QPointF(0, 0), QPointF(k1, k1), QPointF(0, k1)});
    case 3: return Cell(0, 1);
    case 4: return QPolygonF({QPointF(0, k2), QPointF(k1, k2), QPointF(0, 1)});
    case 5: return QPolygonF({QPointF(0, 1), QPointF(k1, k2), QPointF(k1, 1)});
    case 6: return Cell(1, 2);
    case 7: return QPolygonF({QPointF(k2, k2), QPointF(1, 1), QPointF(k2, 1)});
    case 8: return QPolygonF({QPointF(k2, k2), QPointF(1, k2), QPointF(1, 1)});
    case 9: return Cell(2, 1);
    case 10: return QPolygonF({QPointF(k2, k1), QPointF(1, 0), QPointF(1, k1)});
    case 11: return QPolygonF({QPointF(k2, 0), QPointF(1, 0), QPointF(k2, k1)});
    default: return {};
  }
}

void EastIndianChart::DrawLines(QPainter& painter, const QRectF& square) const {
  painter.fillRect(CentreOf(square), Colours().background.darker(104));
  QPen pen(Colours().lines, 1.5);
  painter.setPen(pen);
  // The nine squares of the grid ...
  const double side = square.width() * k1;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawRect(QRectF(square.left() + column * side, square.top() + row * side, side, side));
    }
  }
  // ... and the four lines from the chart's corners to the centre square.
  auto line = [&](QPointF a, QPointF b) { painter.drawLine(Scaled(a, square), Scaled(b, square)); };
  line({0, 0}, {k1, k1});
  line({1, 0}, {k2, k1});
  line({0, 1}, {k1, k2});
  line({1, 1}, {k2, k2});
  pen.setWidthF(2.5);
  painter.setPen(pen);
  painter.drawRect(square.adjusted(1, 1, -1, -1));
}

QPolygonF EastIndianChart::BoxShape(int sign, const QRectF& square) const {
  QPolygonF shape;
  for (const QPointF& corner : PlaceOfSign(sign)) shape << Scaled(corner, square);
  return shape;
}

QRectF EastIndianChart::BoxRect(int sign, const QRectF& square) const {
  const QPolygonF place = PlaceOfSign(sign);
  if (place.isEmpty()) return {};
  if (place.size() == 4) {
    const QPointF a = Scaled(place[0], square);
    const QPointF b = Scaled(place[2], square);
    return QRectF(a, b).adjusted(3, 3, -3, -3);
  }
  const QPointF centre = Centroid(place);
  // Triangles along the top and bottom edges are wide, those along the sides tall.
  const bool topOrBottom = std::abs(centre.y() - 0.5) > std::abs(centre.x() - 0.5);
  const double w = topOrBottom ? 0.2 : 0.16;
  const double h = topOrBottom ? 0.15 : 0.2;
  const QPointF c = Scaled(centre, square);
  return {c.x() - w * square.width() / 2, c.y() - h * square.height() / 2, w * square.width(),
          h * square.height()};
}

QRectF EastIndianChart::CentreOf(const QRectF& square) const {
  const double side = square.width() * k1;
  return {square.left() + side, square.top() + side, side, side};
}

}  // namespace qra::charts::ui
