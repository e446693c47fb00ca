#include "picture_kit.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace qra::drawing {

QPainterPath Circle(double cx, double cy, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), r, r);
  return p;
}

QPainterPath Rotated(const QPainterPath& path, double degrees, double cx, double cy) {
  QTransform t;
  t.translate(cx, cy);
  t.rotate(degrees);
  t.translate(-cx, -cy);
  return t.map(path);
}

QPainterPath Moved(const QPainterPath& path, double dx, double dy) {
  return QTransform::fromTranslate(dx, dy).map(path);
}

QPainterPath MirroredX(const QPainterPath& path, double axis) {
  QTransform t(-1, 0, 0, 1, 2 * axis, 0);
  return t.map(path);
}

QPainterPath MirroredY(const QPainterPath& path, double axis) {
  QTransform t(1, 0, 0, -1, 0, 2 * axis);
  return t.map(path);
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry, double degrees) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return degrees == 0 ? p : Rotated(p, degrees, cx, cy);
}

QPainterPath Poly(std::initializer_list<QPointF> points, bool closed) {
  QPainterPath p;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first) {
      p.moveTo(pt);
      first = false;
    } else {
      p.lineTo(pt);
    }
  }
  if (closed) p.closeSubpath();
  return p;
}

// A smooth curve through the points (Catmull-Rom, drawn as cubic pieces).
QPainterPath Smooth(const std::vector<QPointF>& pts, bool closed, double tension) {
  QPainterPath p;
  const int n = static_cast<int>(pts.size());
  if (n < 2) return p;
  auto at = [&](int i) {
    if (closed) return pts[static_cast<std::size_t>((i % n + n) % n)];
    if (i < 0) return pts.front();
    if (i >= n) return pts.back();
    return pts[static_cast<std::size_t>(i)];
  };
  p.moveTo(pts[0]);
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const QPointF c1 = p1 + (p2 - p0) * (tension / 6.0);
    const QPointF c2 = p2 - (p3 - p1) * (tension / 6.0);
    p.cubicTo(c1, c2, p2);
  }
  if (closed) p.closeSubpath();
  return p;
}

// The outline of a line of the given width, with round ends.
QPainterPath Stroke(const QPainterPath& centre, double width, Qt::PenCapStyle cap) {
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(cap);
  s.setJoinStyle(Qt::RoundJoin);
  return s.createStroke(centre).simplified();
}

QPainterPath Line(std::initializer_list<QPointF> points, double width, Qt::PenCapStyle cap) {
  return Stroke(Poly(points, false), width, cap);
}

QPainterPath Union(std::initializer_list<QPainterPath> parts) {
  QPainterPath u;
  for (const QPainterPath& p : parts) u = u.united(p);
  return u.simplified();
}

// A four- or more-pointed star.
QPainterPath StarShape(double cx, double cy, double outer, double inner, int points, double startDeg) {
  QPainterPath p;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = (startDeg + i * 180.0 / points) * kPi / 180.0;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
    if (i == 0)
      p.moveTo(pt);
    else
      p.lineTo(pt);
  }
  p.closeSubpath();
  return p;
}

// A leaf or petal from its base to its tip.
QPainterPath Petal(QPointF base, QPointF tip, double width) {
  const QPointF d = tip - base;
  const double len = std::hypot(d.x(), d.y());
  const QPointF n(-d.y() / len * width, d.x() / len * width);
  QPainterPath p;
  p.moveTo(base);
  p.cubicTo(base + d * 0.25 + n, base + d * 0.7 + n * 0.9, tip);
  p.cubicTo(base + d * 0.7 - n * 0.9, base + d * 0.25 - n, base);
  p.closeSubpath();
  return p;
}

// An Archimedean spiral as a centre line.
QPainterPath Spiral(double cx, double cy, double r0, double r1, double startDeg, double turns, int steps) {
  QPainterPath p;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double a = (startDeg + t * turns * 360.0) * kPi / 180.0;
    const double r = r0 + (r1 - r0) * t;
    const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
    if (i == 0)
      p.moveTo(pt);
    else
      p.lineTo(pt);
  }
  return p;
}

void Fill(QPainter& p, const QPainterPath& path, const Style& s) {
  if (s.haloPass) {
    p.strokePath(path, QPen(s.halo, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return;
  }
  p.setPen(QPen(s.outline, s.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(s.fill);
  p.drawPath(path);
}

void Accent(QPainter& p, const QPainterPath& path, const Style& s) {
  if (s.haloPass) {
    p.strokePath(path, QPen(s.halo, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return;
  }
  p.setPen(QPen(s.accentOutline, s.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(s.accent);
  p.drawPath(path);
}

void Painted(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& outline,
             const Style& s) {
  if (s.haloPass) {
    p.strokePath(path, QPen(s.halo, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return;
  }
  p.setPen(QPen(outline, s.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(brush);
  p.drawPath(path);
}

// A detail line drawn on top of a part (no halo).
void Detail(QPainter& p, const QPainterPath& centre, const Style& s, double width) {
  if (s.haloPass) return;
  p.setPen(QPen(s.detail, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(centre);
}

void Dot(QPainter& p, double x, double y, double r, const QColor& c, const Style& s) {
  if (s.haloPass) return;
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QPointF(x, y), r, r);
}

void WaterLine(QPainter& p, const QPainterPath& centre, const Style& s, double width) {
  if (s.haloPass) return;
  p.setPen(QPen(s.water, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(centre);
}

void PaintFigure(QPainter& p, const Figure& f, const Style& style) {
  Style halo = style;
  halo.haloPass = true;
  p.setBrush(Qt::NoBrush);
  f(p, halo);
  f(p, style);
}

// A line that narrows from base to tip, drawn as short pieces.
void TaperedLine(QPainter& p, const QPainterPath& centre, double w0, double w1, const Style& s) {
  const int pieces = 10;
  QPainterPath shape;
  for (int i = 0; i < pieces; ++i) {
    const QPointF a = centre.pointAtPercent(static_cast<double>(i) / pieces);
    const QPointF b = centre.pointAtPercent(static_cast<double>(i + 1) / pieces);
    const double w = w0 + (w1 - w0) * (i + 0.5) / pieces;
    shape = shape.united(Stroke(Poly({a, b}, false), w));
  }
  Fill(p, shape.simplified(), s);
}

QFont Font(double pixelSize, bool bold, bool condensed, bool serif) {
  QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
  if (condensed) f.setStretch(QFont::Condensed);
  f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
                 const QColor& shadow) {
  p.setFont(font);
  if (shadow.alpha() > 0) {
    p.setPen(shadow);
    p.drawText(box.translated(0.8, 1), Qt::AlignCenter, text);
  }
  p.setPen(color);
  p.drawText(box, Qt::AlignCenter, text);
}

// The largest font not above maxSize in which the text fits the width.
QFont FittedFont(const QString& text, double width, double maxSize, bool bold, bool condensed, bool serif,
                 double spacing) {
  for (double size = maxSize; size > 6; size -= 0.5) {
    QFont f = Font(size, bold, condensed, serif);
    if (spacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
  }
  return Font(6, bold, condensed, serif);
}

void Stars(QPainter& p, const QRectF& area, int count, quint32 seed, const QColor& color) {
  QRandomGenerator rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = area.left() + rng.bounded(area.width());
    const double y = area.top() + rng.bounded(area.height());
    const double r = 0.35 + rng.bounded(0.9);
    QColor c = color;
    c.setAlphaF(static_cast<float>(0.35 + rng.bounded(0.65)));
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
    if (r > 1.1) {
      p.setPen(QPen(c, 0.5));
      p.drawLine(QPointF(x - 2.6 * r, y), QPointF(x + 2.6 * r, y));
      p.drawLine(QPointF(x, y - 2.6 * r), QPointF(x, y + 2.6 * r));
      p.setPen(Qt::NoPen);
    }
  }
}

void Crescent(QPainter& p, QPointF c, double r, double angleDeg) {
  QRadialGradient glow(c, r * 2.2);
  glow.setColorAt(0, QColor(255, 250, 220, 90));
  glow.setColorAt(1, QColor(255, 250, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r * 2.2, r * 2.2);
  const double a = angleDeg * kPi / 180;
  QPainterPath moon =
      Circle(c.x(), c.y(), r)
          .subtracted(Circle(c.x() + r * 0.55 * std::cos(a), c.y() + r * 0.55 * std::sin(a), r * 0.88));
  QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
  g.setColorAt(0, QColor(255, 252, 230));
  g.setColorAt(1, QColor(238, 214, 150));
  p.setBrush(g);
  p.drawPath(moon);
}

Style NightStyle() {
  Style s;
  QLinearGradient g(0, 10, 0, 95);
  g.setColorAt(0, QColor(250, 248, 255));
  g.setColorAt(1, QColor(170, 186, 232));
  s.fill = g;
  s.outline = QColor(24, 30, 74);
  s.detail = QColor(58, 72, 140);
  QLinearGradient a(0, 0, 0, 100);
  a.setColorAt(0, QColor(255, 238, 170));
  a.setColorAt(1, QColor(214, 160, 70));
  s.accent = a;
  s.accentOutline = QColor(70, 46, 16);
  s.water = QColor(140, 200, 255);
  s.halo = QColor(170, 190, 255, 55);
  s.outlineWidth = 1.3;
  return s;
}

Style SunriseStyle() {
  Style s;
  QLinearGradient g(0, 10, 0, 95);
  g.setColorAt(0, QColor(96, 38, 66));
  g.setColorAt(1, QColor(44, 14, 34));
  s.fill = g;
  s.outline = QColor(255, 214, 130);
  s.detail = QColor(255, 196, 110);
  QLinearGradient a(0, 0, 0, 100);
  a.setColorAt(0, QColor(255, 210, 110));
  a.setColorAt(1, QColor(232, 120, 40));
  s.accent = a;
  s.accentOutline = QColor(90, 30, 20);
  s.water = QColor(255, 232, 170);
  s.halo = QColor(255, 210, 140, 70);
  s.outlineWidth = 1.3;
  return s;
}

QImage NewImage(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void NightSky(QPainter& p, const QRectF& r, quint32 seed) {
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(8, 12, 40));
  sky.setColorAt(0.6, QColor(20, 30, 78));
  sky.setColorAt(1, QColor(36, 46, 104));
  p.fillRect(r, sky);
  Stars(p, r, static_cast<int>(r.width() * r.height() / 450), seed, QColor(235, 238, 255));
}

// Sky from deep blue to the glow of the rising Sun, the Sun on the horizon at
// horizonY and dark land below it.
void SunriseSky(QPainter& p, const QRectF& r, double horizonY, double sunRadius, quint32 seed) {
  QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizonY));
  sky.setColorAt(0, QColor(26, 36, 96));
  sky.setColorAt(0.45, QColor(120, 70, 140));
  sky.setColorAt(0.75, QColor(232, 110, 96));
  sky.setColorAt(1, QColor(255, 196, 110));
  p.fillRect(r, sky);
  Stars(p, QRectF(r.left(), r.top(), r.width(), (horizonY - r.top()) * 0.35), 10, seed,
        QColor(255, 240, 230));
  const QPointF sun(r.center().x(), horizonY);
  QRadialGradient glow(sun, sunRadius * 2.4);
  glow.setColorAt(0, QColor(255, 240, 190, 200));
  glow.setColorAt(1, QColor(255, 200, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(sun, sunRadius * 2.4, sunRadius * 2.4);
  p.save();
  for (int i = 0; i < 13; ++i) {
    const double a = kPi + (i + 0.5) * kPi / 13;
    const double a1 = a - 0.045, a2 = a + 0.045;
    QPainterPath ray = Poly({sun, sun + QPointF(std::cos(a1), std::sin(a1)) * sunRadius * 3,
                             sun + QPointF(std::cos(a2), std::sin(a2)) * sunRadius * 3});
    QRadialGradient rg(sun, sunRadius * 3);
    rg.setColorAt(0, QColor(255, 244, 200, 120));
    rg.setColorAt(1, QColor(255, 244, 200, 0));
    p.setBrush(rg);
    p.drawPath(ray);
  }
  p.restore();
  QRadialGradient disc(sun, sunRadius);
  disc.setColorAt(0, QColor(255, 252, 230));
  disc.setColorAt(0.7, QColor(255, 222, 130));
  disc.setColorAt(1, QColor(255, 170, 70));
  p.setBrush(disc);
  p.drawEllipse(sun, sunRadius, sunRadius);
  // Hills of the eastern horizon.
  QPainterPath land;
  land.moveTo(r.left(), horizonY - 2);
  land.cubicTo(r.left() + r.width() * 0.2, horizonY - 8, r.left() + r.width() * 0.35, horizonY + 1,
               r.center().x(), horizonY);
  land.cubicTo(r.left() + r.width() * 0.7, horizonY - 1, r.left() + r.width() * 0.85, horizonY - 7, r.right(),
               horizonY - 3);
  land.lineTo(r.bottomRight());
  land.lineTo(r.bottomLeft());
  land.closeSubpath();
  QLinearGradient lg(QPointF(0, horizonY), r.bottomLeft());
  lg.setColorAt(0, QColor(70, 26, 46));
  lg.setColorAt(1, QColor(26, 8, 22));
  p.setBrush(lg);
  p.drawPath(land);
}

void PlaceFigure(QPainter& p, const QRectF& box, const Figure& f, const Style& s) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 100.0, box.height() / 100.0);
  PaintFigure(p, f, s);
  p.restore();
}

void Border(QPainter& p, const QRectF& all, const QColor& colour) {
  p.setPen(QPen(colour, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(1, 1, -1, -1));
}

void CardFrame(QPainter& p, const QRectF& all, const QColor& colour) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 2.4));
  p.drawRoundedRect(all.adjusted(2, 2, -2, -2), 7, 7);
  p.setPen(QPen(QColor(255, 240, 200, 120), 0.8));
  p.drawRoundedRect(all.adjusted(5.5, 5.5, -5.5, -5.5), 4.5, 4.5);
}

void CardTitle(QPainter& p, const QRectF& all, const QString& text, const QColor& colour) {
  QFont f = Font(17, true, false, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  CentredText(p, QRectF(all.left(), all.bottom() - 36, all.width(), 26), text, f, colour);
}

void IconTile(QPainter& p, double size, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, 0, 0, size);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(size >= 32 ? QPen(QColor(0, 0, 0, 120), size / 48.0) : QPen(Qt::NoPen));
  p.setBrush(g);
  const double m = size / 32.0;
  p.drawRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size * 0.18, size * 0.18);
}

QImage LinkIconImage() {
  QImage img = NewImage(16, 16);
  QPainter p(&img);
  Begin(p);
  QRadialGradient g(QPointF(6, 5), 10);
  g.setColorAt(0, QColor(150, 210, 255));
  g.setColorAt(1, QColor(20, 90, 190));
  p.setPen(QPen(QColor(10, 50, 120), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(8, 8), 7, 7);
  p.setPen(QPen(QColor(255, 255, 255, 220), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(8, 8), 3, 7);
  p.drawLine(QPointF(8, 1), QPointF(8, 15));
  p.drawLine(QPointF(1.2, 8), QPointF(14.8, 8));
  p.drawLine(QPointF(2.5, 4.5), QPointF(13.5, 4.5));
  p.drawLine(QPointF(2.5, 11.5), QPointF(13.5, 11.5));
  return img;
}

QImage TimeZoneHelpIconImage() {
  QImage img = NewImage(16, 16);
  QPainter p(&img);
  Begin(p);
  p.setPen(QPen(QColor(20, 70, 150), 1.6));
  p.setBrush(QColor(255, 255, 250));
  p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
  p.setPen(QPen(QColor(20, 30, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(8, 3.8));
  p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
  p.setPen(QPen(QColor(200, 40, 40), 0.9));
  p.drawLine(QPointF(8, 8), QPointF(5, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 30, 60));
  p.drawEllipse(QPointF(8, 8), 1, 1);
  return img;
}

bool PictureWriter::Save(const QImage& img, const QString& name) {
  written_.push_back(img);
  const QString path = folder_ + QLatin1Char('/') + name;
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!img.save(path, "PNG", 9)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QImage PictureWriter::ContactSheet() const {
  const int columns = 12, cell = 168;
  int x = 0, rowHeight = 0, y = 0;
  std::vector<QPoint> at;
  for (const QImage& img : written_) {
    if (x + img.width() > columns * cell) {
      y += rowHeight + 8;
      x = 0;
      rowHeight = 0;
    }
    at.emplace_back(x + 8, y + 8);
    x += img.width() + 8;
    rowHeight = std::max(rowHeight, img.height());
  }
  QImage sheet(columns * cell + 16, y + rowHeight + 24, QImage::Format_RGB32);
  sheet.fill(QColor(128, 128, 128));
  QPainter p(&sheet);
  for (std::size_t i = 0; i < written_.size(); ++i) p.drawImage(at[i], written_[i]);
  return sheet;
}

}  // namespace qra::drawing
