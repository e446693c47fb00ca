#include "charts/ui/NorthIndianChart.h"

#include <QPainter>
#include <QPen>
#include <QTransform>
#include <array>
#include <cmath>
#include <vector>

namespace qra::charts::ui {
namespace {

// Corners, edge midpoints and centre of the unit square, and the four points
// where the diagonals cross the inner diamond.
constexpr QPointF kTL(0, 0), kTR(1, 0), kBR(1, 1), kBL(0, 1);
constexpr QPointF kT(0.5, 0), kR(1, 0.5), kB(0.5, 1), kL(0, 0.5), kC(0.5, 0.5);
constexpr QPointF kA(0.25, 0.25), kBb(0.75, 0.25), kCc(0.75, 0.75), kD(0.25, 0.75);

QPointF Centroid(const QPolygonF& p) {
  QPointF sum;
  for (const QPointF& v : p) sum += v;
  return sum / static_cast<double>(p.size());
}

// The vertex of a house nearest the centre of the chart.
QPointF InnermostCorner(const QPolygonF& p) {
  QPointF best = p.front();
  double bestDistance = 10;
  for (const QPointF& v : p) {
    const double d = std::hypot(v.x() - kC.x(), v.y() - kC.y());
    if (d < bestDistance) {
      bestDistance = d;
      best = v;
    }
  }
  return best;
}

QPointF Scaled(const QPointF& unit, const QRectF& square) {
  return {square.left() + unit.x() * square.width(), square.top() + unit.y() * square.height()};
}

}  // namespace

NorthIndianChart::NorthIndianChart(QWidget* parent, const ChartLabelNames& names) : ChartPicture(parent, names) {
  PlaceLabels();
}

QPolygonF NorthIndianChart::HouseOfSign(int sign) {
  switch (sign) {
    case 0: return QPolygonF({kT, kBb, kC, kA});
    case 1: return QPolygonF({kTL, kT, kA});
    case 2: return QPolygonF({kTL, kA, kL});
    case 3: return QPolygonF({kL, kA, kC, kD});
    case 4: return QPolygonF({kL, kD, kBL});
    case 5: return QPolygonF({kBL, kD, kB});
    case 6: return QPolygonF({kB, kD, kC, kCc});
    case 7: return QPolygonF({kB, kCc, kBR});
    case 8: return QPolygonF({kBR, kCc, kR});
    case 9: return QPolygonF({kR, kCc, kC, kBb});
    case 10: return QPolygonF({kR, kBb, kTR});
    case 11: return QPolygonF({kTR, kBb, kT});
    default: return {};
  }
}

void NorthIndianChart::DrawLines(QPainter& painter, const QRectF& square) const {
  QPen pen(Colours().lines, 1.5);
  painter.setPen(pen);
  auto line = [&](QPointF a, QPointF b) { painter.drawLine(Scaled(a, square), Scaled(b, square)); };
  line(kTL, kBR);
  line(kTR, kBL);
  line(kT, kR);
  line(kR, kB);
  line(kB, kL);
  line(kL, kT);
  pen.setWidthF(2.5);
  painter.setPen(pen);
  painter.drawRect(square.adjusted(1, 1, -1, -1));
}

QPolygonF NorthIndianChart::BoxShape(int sign, const QRectF& square) const {
  QPolygonF shape;
  for (const QPointF& corner : HouseOfSign(sign)) shape << Scaled(corner, square);
  return shape;
}

QRectF NorthIndianChart::BoxRect(int sign, const QRectF& square) const {
  const QPolygonF house = HouseOfSign(sign);
  if (house.isEmpty()) return {};
  const QPointF centre = Centroid(house);
  double w = 0.25;
  double h = 0.25;
  if (house.size() == 3) {
    const bool topOrBottom = std::abs(centre.y() - 0.5) > std::abs(centre.x() - 0.5);
    w = topOrBottom ? 0.25 : 0.165;
    h = topOrBottom ? 0.15 : 0.25;
  }
  const QPointF c = Scaled(centre, square);
  return {c.x() - w * square.width() / 2, c.y() - h * square.height() / 2, w * square.width(),
          h * square.height()};
}

QRectF NorthIndianChart::NumberRect(int sign, const QRectF& square) const {
  const QPolygonF house = HouseOfSign(sign);
  if (house.isEmpty()) return {};
  const QPointF corner = InnermostCorner(house);
  QPointF towards = Centroid(house) - corner;
  const double length = std::hypot(towards.x(), towards.y());
  if (length > 0) towards /= length;
  const QPointF at = Scaled(corner + towards * 0.05, square);
  return {at.x() - 8, at.y() - 6, 16, 12};
}

QRectF NorthIndianChart::CentreOf(const QRectF& square) const {
  // The chart has no empty centre; a title goes in the middle of the top diamond.
  return BoxRect(0, square);
}

}  // namespace qra::charts::ui
