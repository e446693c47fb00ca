#include "charts/ui/SouthIndianChart.h"

#include <QPainter>
#include <QPen>
#include <array>

namespace qra::charts::ui {
namespace {

// Column and row of each sign's cell, Aries first.
constexpr std::array<std::array<int, 2>, kChartSigns> kCells = {{
    {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}};

constexpr double kPad = 3.0;
constexpr double kNumberWidth = 16.0;
constexpr double kNumberHeight = 12.0;

}  // namespace

SouthIndianChart::SouthIndianChart(QWidget* parent, const ChartLabelNames& names) : ChartPicture(parent, names) {
  PlaceLabels();
}

void SouthIndianChart::SetSignNumberCorner(Qt::Corner corner) {
  numberCorner_ = corner;
  PlaceLabels();
}

QPoint SouthIndianChart::CellOfSign(int sign) {
  if (sign < 0 || sign >= kChartSigns) return {-1, -1};
  const auto& cell = kCells[static_cast<std::size_t>(sign)];
  return {cell[0], cell[1]};
}

int SouthIndianChart::SignAtCell(int column, int row) {
  for (int i = 0; i < kChartSigns; ++i) {
    const auto& cell = kCells[static_cast<std::size_t>(i)];
    if (cell[0] == column && cell[1] == row) return i;
  }
  return -1;
}

QRectF SouthIndianChart::CellRect(int sign, const QRectF& square) const {
  const double cell = square.width() / 4.0;
  const QPoint c = CellOfSign(sign);
  return {square.left() + c.x() * cell, square.top() + c.y() * cell, cell, cell};
}

void SouthIndianChart::DrawLines(QPainter& painter, const QRectF& square) const {
  const double cell = square.width() / 4.0;
  const QRectF centre = CentreOf(square);
  painter.fillRect(centre, Colours().background.darker(104));
  QPen pen(Colours().lines, 1.5);
  painter.setPen(pen);
  for (int k = 1; k < 4; ++k) {
    const double x = square.left() + k * cell;
    const double y = square.top() + k * cell;
    // Inner lines stop at the empty centre.
    if (k == 2) {
      painter.drawLine(QPointF(x, square.top()), QPointF(x, square.top() + cell));
      painter.drawLine(QPointF(x, square.bottom() - cell), QPointF(x, square.bottom()));
      painter.drawLine(QPointF(square.left(), y), QPointF(square.left() + cell, y));
      painter.drawLine(QPointF(square.right() - cell, y), QPointF(square.right(), y));
    } else {
      painter.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom()));
      painter.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
    }
  }
  pen.setWidthF(2.5);
  painter.setPen(pen);
  painter.drawRect(square.adjusted(1, 1, -1, -1));
}

QRectF SouthIndianChart::BoxRect(int sign, const QRectF& square) const {
  QRectF r = CellRect(sign, square).adjusted(kPad, kPad, -kPad, -kPad);
  if (!HasSignNumbers()) return r;
  // The text keeps clear of the number's line.
  if (numberCorner_ == Qt::BottomRightCorner || numberCorner_ == Qt::BottomLeftCorner) {
    r.setBottom(r.bottom() - kNumberHeight + kPad);
  } else {
    r.setTop(r.top() + kNumberHeight - kPad);
  }
  return r;
}

QPolygonF SouthIndianChart::BoxShape(int sign, const QRectF& square) const {
  // The whole cell; the sign number is kept clear of the names.
  return QPolygonF(CellRect(sign, square).adjusted(kPad / 2, kPad / 2, -kPad / 2, -kPad / 2));
}

QRectF SouthIndianChart::NumberRect(int sign, const QRectF& square) const {
  const QRectF cell = CellRect(sign, square).adjusted(kPad, kPad / 2, -kPad, -kPad / 2);
  const bool right = numberCorner_ == Qt::BottomRightCorner || numberCorner_ == Qt::TopRightCorner;
  const bool bottom = numberCorner_ == Qt::BottomRightCorner || numberCorner_ == Qt::BottomLeftCorner;
  const double x = right ? cell.right() - kNumberWidth : cell.left();
  const double y = bottom ? cell.bottom() - kNumberHeight : cell.top();
  return {x, y, kNumberWidth, kNumberHeight};
}

QRectF SouthIndianChart::CentreOf(const QRectF& square) const {
  const double cell = square.width() / 4.0;
  return {square.left() + cell, square.top() + cell, 2 * cell, 2 * cell};
}

}  // namespace qra::charts::ui
