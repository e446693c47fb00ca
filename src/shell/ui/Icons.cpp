#include "shell/ui/Icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace qra::shell {
namespace {

constexpr double kPi = 3.14159265358979;

// A rounded tile with a soft vertical gradient, the base of every picture.
void DrawTile(QPainter& p, double s, const QColor& top, const QColor& bottom) {
  QLinearGradient fill(0, 0, 0, s);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.setPen(QPen(bottom.darker(140), s / 32.0));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.18, s * 0.18);
}

// The North Indian chart: a square, its diagonals and the inner diamond.
void DrawNorthChart(QPainter& p, const QRectF& r, const QColor& ink, double width) {
  p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
  QPolygonF diamond;
  diamond << QPointF(r.center().x(), r.top()) << QPointF(r.right(), r.center().y())
          << QPointF(r.center().x(), r.bottom()) << QPointF(r.left(), r.center().y());
  p.drawPolygon(diamond);
}

QPolygonF Star(QPointF centre, double outer, double inner, int points) {
  QPolygonF star;
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -kPi / 2 + i * kPi / points;
    star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  return star;
}

void DrawBirthChart(QPainter& p, double s) {
  DrawTile(p, s, QColor(255, 214, 128), QColor(214, 110, 30));
  p.setBrush(QColor(255, 246, 220));
  p.setPen(Qt::NoPen);
  const QRectF chart(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
  p.drawRect(chart);
  DrawNorthChart(p, chart, QColor(128, 30, 20), s / 20.0);
}

void DrawDivisional(QPainter& p, double s) {
  DrawTile(p, s, QColor(150, 200, 255), QColor(30, 80, 170));
  const double cell = s * 0.15;
  const double x0 = s * 0.2;
  const double y0 = s * 0.2;
  p.setPen(QPen(QColor(20, 40, 110), s / 40.0));
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      if ((row == 1 || row == 2) && (col == 1 || col == 2)) continue;  // the middle of a South Indian chart
      const bool lit = (row + col) % 3 == 0;
      p.setBrush(lit ? QColor(255, 236, 150) : QColor(240, 248, 255));
      p.drawRect(QRectF(x0 + col * cell, y0 + row * cell, cell, cell));
    }
  }
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawRect(QRectF(x0 + cell, y0 + cell, cell * 2, cell * 2));
}

void DrawMuhurtha(QPainter& p, double s) {
  DrawTile(p, s, QColor(170, 235, 160), QColor(30, 130, 60));
  const QPointF c(s * 0.5, s * 0.52);
  p.setPen(QPen(QColor(255, 200, 40), s / 22.0, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    p.drawLine(QPointF(c.x() + s * 0.27 * std::cos(a), c.y() + s * 0.27 * std::sin(a)),
               QPointF(c.x() + s * 0.36 * std::cos(a), c.y() + s * 0.36 * std::sin(a)));
  }
  p.setPen(QPen(QColor(20, 80, 40), s / 28.0));
  p.setBrush(QColor(255, 252, 235));
  p.drawEllipse(c, s * 0.22, s * 0.22);
  p.setPen(QPen(QColor(20, 60, 30), s / 18.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, QPointF(c.x(), c.y() - s * 0.15));
  p.drawLine(c, QPointF(c.x() + s * 0.11, c.y() + s * 0.05));
}

void DrawRashi(QPainter& p, double s) {
  DrawTile(p, s, QColor(90, 110, 200), QColor(20, 25, 80));
  QPainterPath moon;
  moon.addEllipse(QPointF(s * 0.48, s * 0.5), s * 0.27, s * 0.27);
  QPainterPath bite;
  bite.addEllipse(QPointF(s * 0.62, s * 0.42), s * 0.23, s * 0.23);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 170));
  p.drawPath(moon.subtracted(bite));
  p.setBrush(QColor(255, 255, 255));
  p.drawPolygon(Star(QPointF(s * 0.72, s * 0.7), s * 0.07, s * 0.03, 4));
}

void DrawLagna(QPainter& p, double s) {
  DrawTile(p, s, QColor(255, 190, 150), QColor(190, 40, 40));
  const QPointF c(s * 0.5, s * 0.66);
  p.setPen(QPen(QColor(255, 240, 120), s / 24.0, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < 8; ++i) {
    const double a = kPi + i * kPi / 8;
    p.drawLine(QPointF(c.x() + s * 0.24 * std::cos(a), c.y() + s * 0.24 * std::sin(a)),
               QPointF(c.x() + s * 0.34 * std::cos(a), c.y() + s * 0.34 * std::sin(a)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 60));
  p.drawPie(QRectF(c.x() - s * 0.19, c.y() - s * 0.19, s * 0.38, s * 0.38), 0, 180 * 16);
  p.setPen(QPen(QColor(110, 20, 20), s / 20.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(s * 0.16, c.y()), QPointF(s * 0.84, c.y()));
}

void DrawNakshatra(QPainter& p, double s) {
  DrawTile(p, s, QColor(210, 160, 255), QColor(90, 30, 140));
  p.setPen(QPen(QColor(90, 50, 10), s / 40.0));
  p.setBrush(QColor(255, 225, 90));
  p.drawPolygon(Star(QPointF(s * 0.45, s * 0.5), s * 0.26, s * 0.11, 5));
  p.setBrush(QColor(255, 255, 255));
  p.setPen(Qt::NoPen);
  p.drawPolygon(Star(QPointF(s * 0.76, s * 0.26), s * 0.08, s * 0.03, 4));
  p.drawPolygon(Star(QPointF(s * 0.77, s * 0.75), s * 0.06, s * 0.025, 4));
}

}  // namespace

QPixmap ProgramPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QRadialGradient fill(QPointF(s * 0.4, s * 0.35), s * 0.8);
  fill.setColorAt(0, QColor(170, 40, 50));
  fill.setColorAt(1, QColor(80, 10, 30));
  p.setPen(QPen(QColor(60, 5, 20), s / 32.0));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.2, s * 0.2);
  DrawNorthChart(p, QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64), QColor(255, 205, 80), s / 18.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 245, 200));
  p.drawPolygon(Star(QPointF(s * 0.5, s * 0.34), s * 0.08, s * 0.035, 5));
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(ProgramPicture(size));
  return icon;
}

QPixmap LauncherPicture(int index, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  switch (index) {
    case 0: DrawBirthChart(p, s); break;
    case 1: DrawDivisional(p, s); break;
    case 2: DrawMuhurtha(p, s); break;
    case 3: DrawRashi(p, s); break;
    case 4: DrawLagna(p, s); break;
    default: DrawNakshatra(p, s); break;
  }
  return pixmap;
}

}  // namespace qra::shell
