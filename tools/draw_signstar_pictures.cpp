// Draws the pictures of the Lagna, Rashi and Nakshatra calculators and writes
// them as PNG files:
//
//   draw_signstar_pictures <folder> [<contact sheet.png>]
//
// <folder> is normally src/signstar/pictures. The optional contact sheet shows
// every picture on one page, for looking them over together.
//
// Everything is drawn here with QPainter: paths, gradients and the DejaVu
// fonts. The build does not run this program; run it by hand after changing a
// drawing and commit the PNG files it writes.
//
// Folders written: rashi/ and lagna/ (twelve square sign pictures each),
// nakshatra/ (27 pictures, taller than wide), input/ (the main pictures of
// the three input windows, nakshatra-sized) and icons/ (calculator icons in
// 16, 32 and 64 pixels, the link icon and the time-zone help icon).
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr int kSignSize = 160;
constexpr int kStarWidth = 128;
constexpr int kStarHeight = 176;

// ---------------------------------------------------------------------------
// Shapes. Figures are drawn in a box of 100 x 100 units.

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

QPainterPath MirroredX(const QPainterPath& path, double axis = 50) {
  QTransform t(-1, 0, 0, 1, 2 * axis, 0);
  return t.map(path);
}

QPainterPath MirroredY(const QPainterPath& path, double axis = 50) {
  QTransform t(1, 0, 0, -1, 0, 2 * axis);
  return t.map(path);
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry, double degrees = 0) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return degrees == 0 ? p : Rotated(p, degrees, cx, cy);
}

QPainterPath Poly(std::initializer_list<QPointF> points, bool closed = true) {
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
QPainterPath Smooth(const std::vector<QPointF>& pts, bool closed = true, double tension = 1.0) {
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
QPainterPath Stroke(const QPainterPath& centre, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(cap);
  s.setJoinStyle(Qt::RoundJoin);
  return s.createStroke(centre).simplified();
}

QPainterPath Line(std::initializer_list<QPointF> points, double width,
                  Qt::PenCapStyle cap = Qt::RoundCap) {
  return Stroke(Poly(points, false), width, cap);
}

QPainterPath Union(std::initializer_list<QPainterPath> parts) {
  QPainterPath u;
  for (const QPainterPath& p : parts) u = u.united(p);
  return u.simplified();
}

// A four- or more-pointed star.
QPainterPath StarShape(double cx, double cy, double outer, double inner, int points,
                       double startDeg = -90) {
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
QPainterPath Spiral(double cx, double cy, double r0, double r1, double startDeg, double turns,
                    int steps = 80) {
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

// ---------------------------------------------------------------------------
// Painting a figure. Every figure is painted twice: first the halo pass, which
// only draws a soft glow around each part, then the real pass.

struct Style {
  QBrush fill;
  QColor outline;
  QColor detail;
  QBrush accent;
  QColor accentOutline;
  QColor water;
  QColor halo;
  double outlineWidth = 1.4;
  bool haloPass = false;
};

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

using Figure = std::function<void(QPainter&, const Style&)>;

void PaintFigure(QPainter& p, const Figure& f, const Style& style) {
  Style halo = style;
  halo.haloPass = true;
  p.setBrush(Qt::NoBrush);
  f(p, halo);
  f(p, style);
}

// ---------------------------------------------------------------------------
// The twelve sign figures.

void DrawRam(QPainter& p, const Style& s) {
  // Legs first, the body's wool covers their tops.
  for (auto [x0, x1] : {std::pair{27.0, 25.0}, {36.0, 37.0}, {56.0, 57.0}, {64.0, 67.0}}) {
    Fill(p, Line({{x0, 64}, {x1, 88}}, 5.5), s);
    Dot(p, x1, 88.5, 2.8, s.detail, s);
  }
  QPainterPath body = Smooth({{18, 50}, {28, 42}, {42, 42}, {56, 40}, {66, 46},
                              {69, 57}, {64, 68}, {50, 71}, {36, 71}, {23, 69}, {15, 60}});
  QPainterPath wool = body;
  for (int i = 0; i < 22; ++i) {
    const QPointF pt = body.pointAtPercent(i / 22.0);
    wool = wool.united(Circle(pt.x(), pt.y(), 5.2));
  }
  wool = wool.united(Circle(13, 52, 5));  // tail
  Fill(p, wool.simplified(), s);
  // Curls of the fleece.
  for (auto [x, y] : {std::pair{28.0, 52.0}, {40.0, 58.0}, {52.0, 52.0}, {34.0, 63.0},
                      {48.0, 64.0}, {22.0, 59.0}, {58.0, 61.0}}) {
    Detail(p, Spiral(x, y, 3.2, 0.6, 0, 0.9, 20), s, 1.0);
  }
  QPainterPath head = Smooth({{64, 40}, {72, 31}, {82, 30}, {90, 39}, {95, 50},
                              {91, 56}, {84, 54}, {76, 51}, {67, 50}});
  Fill(p, head, s);
  Fill(p, Ellipse(68, 45, 7.5, 3, 25), s);  // ear
  Accent(p, Stroke(Spiral(73, 41, 12.5, 3.2, -95, -1.35), 5.2), s);  // horn
  Dot(p, 83.5, 40, 1.8, s.detail, s);
  Detail(p, Poly({{90, 52}, {94, 51}}, false), s, 1.2);
}

void DrawBull(QPainter& p, const Style& s) {
  for (auto [x0, x1] : {std::pair{21.0, 19.0}, {29.0, 30.0}, {58.0, 58.0}, {67.0, 69.0}}) {
    Fill(p, Line({{x0, 62}, {x1, 89}}, 6.2), s);
    Dot(p, x1, 89.5, 3.1, s.detail, s);
  }
  Fill(p, Stroke(Smooth({{13, 48}, {7, 58}, {8, 70}, {8, 77}}, false), 2.2), s);  // tail
  Fill(p, Ellipse(8, 80, 2.6, 4.2), s);
  QPainterPath body = Smooth({{12, 47}, {24, 41}, {42, 42}, {56, 36}, {65, 31}, {74, 35},
                              {77, 47}, {74, 60}, {67, 68}, {55, 69}, {36, 69}, {20, 68}, {12, 60}});
  Fill(p, body, s);
  Detail(p, Smooth({{60, 44}, {64, 54}, {62, 64}}, false), s, 1.0);  // shoulder
  Detail(p, Smooth({{24, 50}, {28, 58}, {26, 66}}, false), s, 1.0);  // haunch
  // Far horn, head, near horn.
  QPainterPath farHorn;
  farHorn.moveTo(73, 40);
  farHorn.cubicTo(68, 31, 64, 27, 58, 25);
  farHorn.cubicTo(64, 30, 67, 35, 70, 43);
  farHorn.closeSubpath();
  Accent(p, farHorn, s);
  QPainterPath head = Smooth({{70, 36}, {80, 37}, {88, 44}, {94, 56}, {93, 64},
                              {85, 65}, {79, 57}, {72, 50}});
  Fill(p, head, s);
  Fill(p, Ellipse(90, 61, 5.2, 4.4), s);  // muzzle
  Dot(p, 92.5, 60.5, 1.1, s.detail, s);
  Fill(p, Ellipse(73, 45, 7, 2.6, 18), s);  // ear
  QPainterPath horn;
  horn.moveTo(77, 41);
  horn.cubicTo(77, 29, 84, 22, 95, 22);
  horn.cubicTo(87, 27, 83, 33, 83, 42);
  horn.closeSubpath();
  Accent(p, horn, s);
  Dot(p, 84, 47, 1.8, s.detail, s);
}

QPainterPath Pictogram(double x, double headY, bool leftArmOut) {
  const double sign = leftArmOut ? 1 : -1;
  return Union({Circle(x, headY, 7.5), Line({{x, headY + 11}, {x, headY + 36}}, 12),
                Line({{x - 3, headY + 36}, {x - 6, headY + 66}}, 7),
                Line({{x + 3, headY + 36}, {x + 6, headY + 66}}, 7),
                Line({{x - sign * 4, headY + 14}, {x - sign * 14, headY + 38}}, 6),
                Line({{x + sign * 4, headY + 14}, {x + sign * 16, headY + 30}}, 6)});
}

void DrawTwins(QPainter& p, const Style& s) {
  Fill(p, Pictogram(33, 22, true), s);
  Fill(p, Pictogram(67, 22, false), s);
  Accent(p, Circle(50, 52, 3.2), s);  // clasped hands
  Accent(p, StarShape(33, 7, 5.5, 2, 4), s);
  Accent(p, StarShape(67, 7, 5.5, 2, 4), s);
}

QPainterPath Pincer(double cx, double cy, double rx, double ry, double degrees) {
  QPainterPath claw = Ellipse(cx, cy, rx, ry);
  QPainterPath notch = Poly({{cx, cy - ry * 0.05}, {cx - rx * 0.75, cy - ry * 1.4},
                             {cx + rx * 0.75, cy - ry * 1.4}});
  return Rotated(claw.subtracted(notch).simplified(), degrees, cx, cy);
}

void DrawCrab(QPainter& p, const Style& s) {
  for (int side = 0; side < 2; ++side) {
    auto m = [&](const QPainterPath& path) { return side == 0 ? path : MirroredX(path); };
    Fill(p, m(Line({{30, 60}, {17, 59}, {8, 68}}, 3.6)), s);
    Fill(p, m(Line({{31, 65}, {19, 69}, {12, 80}}, 3.6)), s);
    Fill(p, m(Line({{35, 70}, {27, 78}, {23, 89}}, 3.6)), s);
    Fill(p, m(Line({{33, 52}, {22, 44}, {20, 35}}, 5.5)), s);
    Fill(p, m(Pincer(20, 25, 9, 12, -12)), s);
    Fill(p, m(Line({{45, 46}, {42, 35}}, 2.6)), s);
    Fill(p, m(Circle(42, 34, 3.4)), s);
    Dot(p, side == 0 ? 42 : 58, 34, 1.6, s.detail, s);
  }
  Accent(p, Smooth({{26, 58}, {32, 47}, {50, 43}, {68, 47}, {74, 58}, {68, 70}, {50, 75},
                    {32, 70}}),
         s);
  Detail(p, Smooth({{38, 58}, {44, 53}, {50, 55}, {56, 53}, {62, 58}}, false), s, 1.2);
  Detail(p, Smooth({{42, 66}, {50, 63}, {58, 66}}, false), s, 1.2);
}

void DrawLion(QPainter& p, const Style& s) {
  for (auto [x0, x1] : {std::pair{24.0, 22.0}, {32.0, 34.0}, {58.0, 58.0}, {66.0, 68.0}}) {
    Fill(p, Line({{x0, 62}, {x1, 88}}, 6.6), s);
    Fill(p, Ellipse(x1 + 1.5, 89, 4.2, 2.5), s);
  }
  Fill(p, Stroke(Smooth({{17, 54}, {8, 52}, {6, 40}, {11, 33}}, false), 2.6), s);
  Accent(p, Ellipse(12, 31, 3.6, 5, 20), s);
  Fill(p, Smooth({{15, 52}, {26, 46}, {44, 47}, {60, 44}, {71, 48}, {74, 58}, {70, 67},
                  {58, 69}, {40, 69}, {24, 69}, {15, 62}}),
       s);
  std::vector<QPointF> mane;
  for (int i = 0; i < 22; ++i) {
    const double a = i * 2 * kPi / 22;
    const double r = (i % 2 == 0 ? 21.0 : 15.5);
    mane.emplace_back(74 + r * std::cos(a), 43 + r * 0.95 * std::sin(a));
  }
  Accent(p, Smooth(mane), s);
  for (int i = 0; i < 11; ++i) {
    const double a = (i * 2 + 1) * kPi / 11;
    Detail(p, Poly({{74 + 10 * std::cos(a), 43 + 10 * std::sin(a)},
                    {74 + 16 * std::cos(a), 43 + 16 * std::sin(a)}},
                   false),
           s, 1.0);
  }
  Fill(p, Circle(68, 33, 3.6), s);
  Fill(p, Circle(81, 32, 3.6), s);
  Fill(p, Smooth({{66, 36}, {75, 33}, {83, 37}, {86, 45}, {84, 53}, {76, 56}, {68, 52}, {64, 44}}), s);
  Fill(p, Ellipse(85, 49, 6, 5), s);  // muzzle
  Dot(p, 90, 46.5, 1.8, s.detail, s);
  Dot(p, 79, 42, 1.7, s.detail, s);
  Detail(p, Smooth({{84, 52}, {87, 54}, {90, 52}}, false), s, 1.0);
}

void DrawMaiden(QPainter& p, const Style& s) {
  // Hair, dress, arms, head, the ear of wheat.
  Accent(p, Smooth({{38, 16}, {46, 10}, {54, 14}, {55, 24}, {49, 31}, {43, 42}, {36, 50},
                    {33, 40}, {36, 28}}),
         s);
  QPainterPath dress = Union({Smooth({{41, 29}, {52, 29}, {55, 36}, {53, 46}, {58, 62},
                                      {65, 86}, {48, 89}, {31, 86}, {38, 62}, {42, 46}, {38, 36}}),
                              Line({{41, 33}, {34, 54}}, 5.5),
                              Line({{52, 33}, {62, 42}, {66, 36}}, 5.5)});
  Fill(p, dress, s);
  Detail(p, Smooth({{42, 47}, {47, 49}, {53, 47}}, false), s, 1.1);  // girdle
  Detail(p, Smooth({{44, 60}, {42, 74}, {40, 86}}, false), s, 0.9);
  Detail(p, Smooth({{50, 60}, {53, 74}, {56, 87}}, false), s, 0.9);
  Fill(p, Circle(46, 20, 7.5), s);
  Accent(p, Stroke(Smooth({{67, 84}, {67, 50}, {69, 20}, {70, 8}}, false), 2.2), s);
  for (int k = 0; k < 6; ++k) {
    const double y = 12 + k * 5.6;
    Accent(p, Ellipse(66.2, y, 2.2, 4.2, -28), s);
    Accent(p, Ellipse(73.4, y + 2, 2.2, 4.2, 28), s);
  }
  Accent(p, Ellipse(70, 7, 2, 4), s);
  Accent(p, Petal({67.5, 62}, {58, 48}, 3), s);
  Fill(p, Circle(66.5, 37, 3.4), s);  // hand on the stalk
}

void DrawBalance(QPainter& p, const Style& s) {
  Fill(p, Union({Line({{50, 22}, {50, 82}}, 4.5), Poly({{38, 82}, {62, 82}, {67, 91}, {33, 91}}),
                 Line({{15, 30}, {85, 30}}, 4), Circle(50, 17, 4.2)}),
       s);
  for (double x : {16.0, 84.0}) {
    Detail(p, Poly({{x - 11, 62}, {x, 31}, {x + 11, 62}}, false), s, 1.3);
    Fill(p, Circle(x, 30, 3), s);
    QPainterPath pan;
    pan.moveTo(x - 14, 62);
    pan.cubicTo(x - 12, 76, x + 12, 76, x + 14, 62);
    pan.closeSubpath();
    Accent(p, pan, s);
  }
  Accent(p, Circle(50, 30, 5), s);
}

void DrawScorpion(QPainter& p, const Style& s) {
  for (int side = 0; side < 2; ++side) {
    auto m = [&](const QPainterPath& path) { return side == 0 ? path : MirroredY(path, 62); };
    Fill(p, m(Line({{33, 57}, {34, 46}, {29, 40}}, 2.8)), s);
    Fill(p, m(Line({{39, 57}, {42, 46}, {40, 39}}, 2.8)), s);
    Fill(p, m(Line({{45, 58}, {50, 48}, {50, 41}}, 2.8)), s);
    Fill(p, m(Line({{25, 58}, {16, 50}, {14, 43}}, 4.2)), s);
  }
  Fill(p, Pincer(13, 35, 7, 10, -30), s);
  Fill(p, MirroredY(Pincer(13, 35, 7, 10, -30), 62), s);
  // Tail segments curl up and over the back.
  const QPointF tail[] = {{66, 57}, {72, 49}, {75, 40}, {73, 31}, {67, 25}};
  const double radius[] = {5.4, 5, 4.6, 4.3, 4};
  for (int i = 0; i < 5; ++i) Fill(p, Circle(tail[i].x(), tail[i].y(), radius[i]), s);
  QPainterPath sting;
  sting.moveTo(63, 21);
  sting.cubicTo(58, 19, 53, 22, 52, 30);
  sting.cubicTo(55, 27, 58, 27, 63, 28);
  sting.closeSubpath();
  Accent(p, Union({Circle(61, 24.5, 4.2), sting}), s);
  Fill(p, Ellipse(58, 60, 7, 7), s);
  Fill(p, Ellipse(49, 62, 7.5, 8), s);
  Fill(p, Ellipse(32, 62, 12, 8.5), s);
  Detail(p, Poly({{41, 55}, {41, 69}}, false), s, 1.0);
  Detail(p, Poly({{53, 55}, {53, 68}}, false), s, 1.0);
  Dot(p, 24, 60, 1.3, s.detail, s);
  Dot(p, 24, 64, 1.3, s.detail, s);
}

void DrawArcher(QPainter& p, const Style& s) {
  const double ax = 0.866, ay = -0.5;  // aim: up and to the right
  const QPointF hand(62, 27);
  const QPointF perp(0.5, 0.866);
  const QPointF tipA = hand - perp * 23, tipB = hand + perp * 23;
  const QPointF apex = hand + QPointF(ax, ay) * 7;
  const QPointF draw(31, 34);
  QPainterPath bow;
  bow.moveTo(tipA);
  bow.quadTo(apex * 2 - hand, tipB);
  Detail(p, Poly({tipA, draw, tipB}, false), s, 1.0);
  if (!s.haloPass) {
    p.setPen(QPen(s.fill, 1.1));
    p.drawPath(Poly({tipA, draw, tipB}, false));
  }
  Accent(p, Stroke(bow, 3.6), s);
  Fill(p, Union({Circle(36, 22, 7), Line({{38, 32}, {34, 58}}, 11.5),
                 Line({{34, 58}, {23, 72}, {17, 88}}, 7), Line({{35, 58}, {49, 70}, {52, 88}}, 7),
                 Line({{40, 36}, {hand.x(), hand.y()}}, 5.2), Line({{38, 37}, {draw.x(), draw.y()}}, 5.2)}),
       s);
  const QPointF tip = draw + QPointF(ax, ay) * 64;
  Accent(p, Union({Stroke(Poly({draw, tip}, false), 2.2),
                   Poly({tip + QPointF(ax, ay) * 6, tip + QPointF(-ay, ax) * 3.6,
                         tip - QPointF(-ay, ax) * 3.6})}),
         s);
  Accent(p, Poly({draw + QPointF(ax, ay) * 2, draw + QPointF(-3, -7), draw + QPointF(-6, -5)}), s);
}

void DrawCrocodile(QPainter& p, const Style& s) {
  Fill(p, Line({{36, 64}, {31, 74}, {37, 78}}, 4.6), s);
  Fill(p, Line({{64, 62}, {68, 72}, {75, 75}}, 4.6), s);
  const std::vector<QPointF> top = {{4, 59}, {16, 56}, {30, 52}, {44, 48}, {58, 48},
                                    {68, 50}, {76, 49}, {86, 52}, {97, 56}};
  std::vector<QPointF> outline = top;
  for (const QPointF& pt : std::vector<QPointF>{
           {97, 60}, {86, 61}, {76, 62}, {64, 66}, {46, 68}, {30, 66}, {16, 62}, {6, 60.5}}) {
    outline.push_back(pt);
  }
  // Ridged back.
  for (double x = 20; x <= 68; x += 6) {
    double y = 0;
    for (std::size_t i = 0; i + 1 < top.size(); ++i) {
      if (x >= top[i].x() && x <= top[i + 1].x()) {
        const double t = (x - top[i].x()) / (top[i + 1].x() - top[i].x());
        y = top[i].y() + t * (top[i + 1].y() - top[i].y());
      }
    }
    Accent(p, Poly({{x - 2.6, y + 1.5}, {x, y - 4}, {x + 2.6, y + 1.5}}), s);
  }
  Fill(p, Smooth(outline, true, 0.9), s);
  Fill(p, Line({{38, 65}, {34, 76}, {41, 80}}, 5), s);
  Fill(p, Line({{66, 63}, {71, 74}, {78, 77}}, 5), s);
  Fill(p, Circle(76, 48.5, 3.8), s);
  Dot(p, 76.5, 48, 1.6, s.detail, s);
  Detail(p, Smooth({{96, 58.5}, {86, 57.5}, {77, 57}}, false), s, 1.1);
  for (double x = 80; x <= 94; x += 3.5) {
    Detail(p, Poly({{x, 57.5}, {x + 1, 59.8}}, false), s, 0.9);
  }
  for (double x = 24; x <= 58; x += 8) {
    Detail(p, Poly({{x, 55}, {x + 2, 62}}, false), s, 0.8);
  }
  WaterLine(p, Smooth({{2, 86}, {16, 83}, {30, 86}, {44, 83}, {58, 86}, {72, 83}, {86, 86}, {98, 83}},
                      false),
            s, 1.6);
  WaterLine(p, Smooth({{12, 92}, {26, 89}, {40, 92}, {54, 89}, {68, 92}, {82, 89}}, false), s, 1.2);
}

void DrawWaterCarrier(QPainter& p, const Style& s) {
  // Stream first, the jar's mouth overlaps it.
  for (double off : {-3.0, 0.0, 3.0}) {
    WaterLine(p, Smooth({{73 + off, 34}, {77 + off, 46}, {74 + off, 58}, {80 + off, 70}, {78 + off, 82}, {83 + off, 92}},
                        false),
              s, off == 0 ? 2.4 : 1.4);
  }
  WaterLine(p, Smooth({{66, 93}, {80, 90}, {94, 93}}, false), s, 1.4);
  Fill(p, Union({Circle(34, 20, 7.2), Line({{35, 30}, {33, 58}}, 11.5),
                 Line({{31, 58}, {26, 88}}, 7), Line({{35, 58}, {43, 88}}, 7),
                 Line({{37, 33}, {49, 36}, {54, 30}}, 5.2), Line({{36, 31}, {46, 21}, {54, 17}}, 5.2)}),
       s);
  QPainterPath jar = Union({Circle(0, 0, 10), Poly({{5, -4.5}, {15, -5.5}, {15, 5.5}, {5, 4.5}}),
                            Ellipse(16, 0, 2.4, 6.5)});
  QTransform t;
  t.translate(60, 24);
  t.rotate(38);
  Accent(p, t.map(jar), s);
  Detail(p, t.map(Poly({{-8, -3}, {8, -3}}, false)), s, 1.0);
  Detail(p, t.map(Poly({{-8, 3}, {8, 3}}, false)), s, 1.0);
}

QPainterPath FishBody(double cx, double cy, double scale, bool facingRight) {
  QPainterPath body = Smooth({{22, 0}, {13, -8.5}, {0, -10.5}, {-12, -6.5}, {-17, 0},
                              {-12, 6.5}, {0, 10.5}, {13, 8.5}});
  QPainterPath tail = Poly({{-15, 0}, {-28, -11}, {-24, 0}, {-28, 11}});
  QPainterPath fin = Poly({{-2, -10}, {6, -16}, {8, -9.5}});
  QTransform t;
  t.translate(cx, cy);
  t.scale(facingRight ? scale : -scale, scale);
  return t.map(Union({body, tail, fin}));
}

void DrawFishDetails(QPainter& p, double cx, double cy, double scale, bool facingRight,
                     const Style& s) {
  QTransform t;
  t.translate(cx, cy);
  t.scale(facingRight ? scale : -scale, scale);
  Detail(p, t.map(Smooth({{10, -7}, {7, 0}, {10, 7}}, false)), s, 1.1);
  for (double x : {-6.0, 0.0}) {
    Detail(p, t.map(Smooth({{x, -4}, {x - 3, 0}, {x, 4}}, false)), s, 0.9);
  }
  const QPointF eye = t.map(QPointF(15, -2.5));
  Dot(p, eye.x(), eye.y(), 1.6 * scale, s.detail, s);
}

void DrawFishes(QPainter& p, const Style& s) {
  QPainterPath cord;
  cord.moveTo(24, 28);
  cord.cubicTo(-2, 44, 102, 56, 76, 72);
  Accent(p, Stroke(cord, 2.4), s);
  Fill(p, FishBody(54, 28, 1.15, true), s);
  DrawFishDetails(p, 54, 28, 1.15, true, s);
  Fill(p, FishBody(46, 72, 1.15, false), s);
  DrawFishDetails(p, 46, 72, 1.15, false, s);
}

struct SignDef {
  const char* english;
  const char* file;
  char16_t glyph;
  Figure figure;
};

const std::vector<SignDef>& Signs() {
  static const std::vector<SignDef> signs = {
      {"Aries", "aries", u'\u2648', DrawRam},
      {"Taurus", "taurus", u'\u2649', DrawBull},
      {"Gemini", "gemini", u'\u264A', DrawTwins},
      {"Cancer", "cancer", u'\u264B', DrawCrab},
      {"Leo", "leo", u'\u264C', DrawLion},
      {"Virgo", "virgo", u'\u264D', DrawMaiden},
      {"Libra", "libra", u'\u264E', DrawBalance},
      {"Scorpio", "scorpio", u'\u264F', DrawScorpion},
      {"Sagittarius", "sagittarius", u'\u2650', DrawArcher},
      {"Capricorn", "capricorn", u'\u2651', DrawCrocodile},
      {"Aquarius", "aquarius", u'\u2652', DrawWaterCarrier},
      {"Pisces", "pisces", u'\u2653', DrawFishes},
  };
  return signs;
}

// ---------------------------------------------------------------------------
// The 27 nakshatra symbols.

void DrawHorseHead(QPainter& p, const Style& s) {
  QPainterPath head = Smooth({{30, 92}, {28, 72}, {31, 54}, {37, 38}, {44, 26}, {50, 20},
                              {58, 21}, {66, 30}, {74, 44}, {80, 56}, {79, 64}, {72, 67},
                              {63, 63}, {56, 58}, {52, 66}, {54, 80}, {58, 92}});
  Fill(p, Union({head, Poly({{44, 24}, {45, 9}, {53, 21}})}), s);
  Accent(p, Smooth({{44, 22}, {38, 30}, {30, 42}, {24, 56}, {22, 72}, {23, 92}, {30, 92},
                    {29, 72}, {32, 56}, {38, 40}, {47, 27}}),
         s);
  Accent(p, Smooth({{52, 19}, {56, 14}, {60, 18}, {57, 24}}), s);  // forelock
  Dot(p, 58, 35, 2.2, s.detail, s);
  Dot(p, 75, 59, 1.6, s.detail, s);
  Detail(p, Smooth({{52, 45}, {57, 54}, {64, 60}}, false), s, 1.1);
  Detail(p, Smooth({{70, 64}, {74, 62.5}, {78, 63}}, false), s, 1.0);
  Accent(p, Line({{63, 36}, {69, 58}}, 2), s);  // bridle
  Accent(p, Line({{56, 55}, {69, 58}}, 2), s);
}

void DrawYoni(QPainter& p, const Style& s) {
  Accent(p, Stroke(Poly({{14, 22}, {86, 22}, {50, 88}}), 3.2), s);
  QPainterPath lens = Circle(34, 50, 27).intersected(Circle(66, 50, 27));
  Fill(p, lens, s);
  Accent(p, Circle(40, 50, 15).intersected(Circle(60, 50, 15)), s);
  Dot(p, 50, 50, 3, s.detail, s);
  for (int i = 0; i < 3; ++i) Dot(p, 38 + i * 12, 14, 2, s.fill.color(), s);
}

void DrawFlameAndRazor(QPainter& p, const Style& s) {
  Accent(p, Smooth({{50, 6}, {56, 22}, {66, 36}, {67, 52}, {60, 63}, {50, 66}, {40, 63},
                    {33, 52}, {35, 38}, {42, 30}, {44, 20}}),
         s);
  Fill(p, Smooth({{50, 28}, {55, 40}, {58, 52}, {54, 60}, {50, 61}, {45, 59}, {42, 51}, {46, 40}}),
       s);
  QPainterPath blade;
  blade.moveTo(14, 76);
  blade.cubicTo(32, 70, 56, 70, 74, 74);
  blade.lineTo(76, 81);
  blade.cubicTo(56, 88, 30, 87, 14, 80);
  blade.closeSubpath();
  Fill(p, blade, s);
  Detail(p, Smooth({{20, 78}, {44, 76}, {70, 77}}, false), s, 0.9);
  Accent(p, Line({{76, 77}, {92, 84}}, 6), s);
}

void DrawChariot(QPainter& p, const Style& s) {
  Accent(p, Line({{30, 44}, {30, 10}}, 2.6), s);
  Accent(p, Poly({{31, 11}, {50, 16}, {31, 22}}), s);
  Fill(p, Line({{70, 54}, {96, 46}}, 3.6), s);  // pole
  Fill(p, Smooth({{18, 40}, {30, 36}, {50, 36}, {68, 40}, {76, 54}, {60, 58}, {26, 58}, {16, 52}}),
       s);
  Detail(p, Smooth({{22, 46}, {46, 44}, {70, 46}}, false), s, 1.1);
  for (double x = 26; x <= 66; x += 8) Dot(p, x, 51, 1.6, s.detail, s);
  QPainterPath wheel = Circle(42, 68, 21).subtracted(Circle(42, 68, 15.5));
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    wheel = wheel.united(Line({{42, 68}, {42 + 17 * std::cos(a), 68 + 17 * std::sin(a)}}, 2.4));
  }
  Accent(p, Union({wheel, Circle(42, 68, 4.5)}), s);
  Dot(p, 42, 68, 1.8, s.detail, s);
}

void DrawDeerHead(QPainter& p, const Style& s) {
  for (int side = 0; side < 2; ++side) {
    auto m = [&](const QPainterPath& path) { return side == 0 ? path : MirroredX(path); };
    Accent(p, m(Union({Line({{43, 44}, {36, 30}, {29, 16}, {27, 5}}, 3.6),
                       Line({{36, 30}, {25, 28}, {18, 20}}, 3.2), Line({{31, 20}, {38, 9}}, 3),
                       Line({{25, 28}, {21, 34}}, 2.6)})),
           s);
    Fill(p, m(Ellipse(31, 50, 11, 4.6, -25)), s);
    Detail(p, m(Ellipse(31, 50, 6, 1.8, -25)), s, 1.0);
  }
  Fill(p, Smooth({{50, 88}, {41, 84}, {38, 71}, {36, 57}, {40, 46}, {50, 42}, {60, 46},
                  {64, 57}, {62, 71}, {59, 84}}),
       s);
  Dot(p, 43.5, 60, 2.2, s.detail, s);
  Dot(p, 56.5, 60, 2.2, s.detail, s);
  Dot(p, 50, 83, 4.2, s.detail, s);
  Detail(p, Smooth({{50, 64}, {50, 72}, {50, 79}}, false), s, 0.9);
}

void DrawTeardropGem(QPainter& p, const Style& s) {
  QPainterPath drop;
  drop.moveTo(50, 8);
  drop.cubicTo(56, 26, 76, 42, 76, 62);
  drop.cubicTo(76, 77, 64, 88, 50, 88);
  drop.cubicTo(36, 88, 24, 77, 24, 62);
  drop.cubicTo(24, 42, 44, 26, 50, 8);
  drop.closeSubpath();
  Accent(p, drop, s);
  Detail(p, Poly({{50, 8}, {40, 50}, {50, 88}}, false), s, 0.9);
  Detail(p, Poly({{50, 8}, {60, 50}, {50, 88}}, false), s, 0.9);
  Detail(p, Poly({{30, 50}, {40, 50}, {60, 50}, {70, 50}}, false), s, 0.9);
  Detail(p, Poly({{40, 50}, {26, 66}}, false), s, 0.9);
  Detail(p, Poly({{60, 50}, {74, 66}}, false), s, 0.9);
  if (!s.haloPass) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(Poly({{46, 30}, {38, 50}, {34, 56}, {42, 48}}));
  }
  Fill(p, StarShape(70, 22, 7, 1.8, 4), s);
}

void DrawBowAndQuiver(QPainter& p, const Style& s) {
  QPainterPath bow;
  bow.moveTo(36, 8);
  bow.cubicTo(12, 26, 12, 74, 36, 92);
  Detail(p, Poly({{36, 8}, {36, 92}}, false), s, 1.1);
  Accent(p, Stroke(bow, 4), s);
  Fill(p, Line({{20, 50}, {24, 50}}, 6), s);  // grip
  QTransform t;
  t.translate(64, 56);
  t.rotate(14);
  for (double x : {-5.0, 0.0, 5.0}) {
    Accent(p, t.map(Union({Line({{x, -22}, {x, -36}}, 1.8), Poly({{x, -42}, {x - 3, -35}, {x + 3, -35}})})),
           s);
  }
  QPainterPath quiver;
  quiver.moveTo(-10, -24);
  quiver.lineTo(10, -24);
  quiver.lineTo(9, 26);
  quiver.quadTo(0, 34, -9, 26);
  quiver.closeSubpath();
  Fill(p, t.map(quiver), s);
  Detail(p, t.map(Poly({{-10, -17}, {10, -17}}, false)), s, 1.2);
  Detail(p, t.map(Poly({{-9, 16}, {9, 16}}, false)), s, 1.2);
  Detail(p, t.map(Smooth({{-4, -8}, {0, 0}, {4, -8}}, false)), s, 1.0);
}

void DrawFlowerInCircle(QPainter& p, const Style& s) {
  Accent(p, Circle(50, 50, 40).subtracted(Circle(50, 50, 35)), s);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    Fill(p, Petal({50, 50}, {50 + 31 * std::cos(a), 50 + 31 * std::sin(a)}, 11), s);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    Detail(p, Poly({{50 + 10 * std::cos(a), 50 + 10 * std::sin(a)},
                    {50 + 24 * std::cos(a), 50 + 24 * std::sin(a)}},
                   false),
           s, 0.9);
  }
  Accent(p, Circle(50, 50, 8), s);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    Dot(p, 50 + 37.5 * std::cos(a), 50 + 37.5 * std::sin(a), 1.5, s.detail, s);
  }
}

void DrawSerpent(QPainter& p, const Style& s) {
  QPainterPath body = Spiral(50, 70, 4, 24, 90, 1.6, 90);
  const QPointF end = body.currentPosition();
  body.cubicTo(end + QPointF(10, -8), QPointF(66, 44), QPointF(56, 32));
  Fill(p, Stroke(body, 8.5), s);
  for (int i = 2; i < 17; ++i) {
    const QPointF pt = body.pointAtPercent(i / 18.0);
    Dot(p, pt.x(), pt.y(), 1.4, s.detail, s);
  }
  Accent(p, Smooth({{56, 14}, {66, 18}, {70, 30}, {64, 40}, {56, 40}, {48, 40}, {42, 30}, {46, 18}}),
         s);
  Fill(p, Ellipse(56, 18, 6, 7.5), s);
  Detail(p, Smooth({{50, 30}, {56, 36}, {62, 30}}, false), s, 1.0);
  Dot(p, 53.5, 16.5, 1.3, s.detail, s);
  Dot(p, 58.5, 16.5, 1.3, s.detail, s);
  Detail(p, Poly({{56, 25}, {56, 29}, {54, 31}}, false), s, 0.8);
  Detail(p, Poly({{56, 29}, {58, 31}}, false), s, 0.8);
}

void DrawThrone(QPainter& p, const Style& s) {
  QPainterPath canopy;
  canopy.moveTo(22, 14);
  canopy.cubicTo(30, 2, 70, 2, 78, 14);
  canopy.closeSubpath();
  Accent(p, canopy, s);
  QPainterPath back;
  back.moveTo(30, 60);
  back.lineTo(30, 28);
  back.quadTo(30, 16, 50, 15);
  back.quadTo(70, 16, 70, 28);
  back.lineTo(70, 60);
  back.closeSubpath();
  Fill(p, back, s);
  Accent(p, Circle(50, 34, 8), s);
  Dot(p, 50, 34, 2.5, s.detail, s);
  Fill(p, Union({Line({{27, 66}, {24, 90}}, 5.5), Line({{73, 66}, {76, 90}}, 5.5)}), s);
  Fill(p, Union({Poly({{22, 58}, {78, 58}, {80, 68}, {20, 68}}), Poly({{17, 44}, {28, 44}, {28, 66}, {17, 66}}),
                 Poly({{72, 44}, {83, 44}, {83, 66}, {72, 66}})}),
       s);
  Accent(p, Circle(22.5, 42, 4.2), s);
  Accent(p, Circle(77.5, 42, 4.2), s);
  Accent(p, Smooth({{32, 58}, {50, 53}, {68, 58}, {50, 61}}), s);
  Detail(p, Poly({{20, 68}, {80, 68}}, false), s, 1.0);
  Detail(p, Smooth({{30, 78}, {50, 82}, {70, 78}}, false), s, 1.2);
}

void DrawHammock(QPainter& p, const Style& s) {
  Fill(p, Union({Line({{14, 20}, {14, 90}}, 5), Line({{86, 20}, {86, 90}}, 5)}), s);
  Accent(p, Circle(14, 18, 4), s);
  Accent(p, Circle(86, 18, 4), s);
  Detail(p, Poly({{14, 30}, {26, 52}}, false), s, 1.3);
  Detail(p, Poly({{14, 30}, {28, 49}}, false), s, 1.3);
  Detail(p, Poly({{86, 30}, {74, 52}}, false), s, 1.3);
  Detail(p, Poly({{86, 30}, {72, 49}}, false), s, 1.3);
  QPainterPath net;
  net.moveTo(24, 48);
  net.cubicTo(36, 78, 64, 78, 76, 48);
  net.cubicTo(64, 64, 36, 64, 24, 48);
  net.closeSubpath();
  Accent(p, net, s);
  for (double x = 34; x <= 66; x += 8) Detail(p, Poly({{x, 60}, {x, 69}}, false), s, 0.8);
  Detail(p, Smooth({{4, 92}, {50, 90}, {96, 92}}, false), s, 1.2);
}

void DrawBed(QPainter& p, const Style& s) {
  Fill(p, Union({Line({{22, 58}, {22, 82}}, 5), Line({{84, 58}, {84, 82}}, 5)}), s);
  Fill(p, Smooth({{10, 80}, {10, 34}, {14, 28}, {19, 34}, {19, 80}}), s);  // headboard
  Fill(p, Smooth({{86, 80}, {86, 46}, {90, 42}, {94, 46}, {94, 80}}), s);  // footboard
  Accent(p, Union({Poly({{18, 48}, {87, 48}, {87, 60}, {18, 60}})}), s);
  Fill(p, Ellipse(30, 44, 10, 4.6), s);
  Detail(p, Smooth({{42, 48}, {58, 52}, {74, 48}}, false), s, 1.0);
  Detail(p, Poly({{18, 60}, {87, 60}}, false), s, 1.2);
  Accent(p, Circle(14.5, 27, 3), s);
  Accent(p, Circle(90, 41, 3), s);
}

void DrawHand(QPainter& p, const Style& s) {
  QPainterPath hand = Union({Smooth({{34, 50}, {50, 46}, {68, 52}, {70, 70}, {64, 84}, {42, 86}, {33, 74}}),
                             Line({{39, 52}, {37, 22}}, 9), Line({{48, 50}, {48, 15}}, 9.5),
                             Line({{57, 52}, {59, 19}}, 9), Line({{65, 56}, {69, 30}}, 8),
                             Line({{35, 70}, {25, 56}, {21, 46}}, 9.5),
                             Poly({{42, 84}, {62, 84}, {60, 96}, {44, 96}})});
  Fill(p, hand, s);
  Detail(p, Smooth({{38, 62}, {50, 60}, {66, 62}}, false), s, 1.0);
  Detail(p, Smooth({{40, 70}, {48, 67}, {56, 68}}, false), s, 1.0);
  Detail(p, Smooth({{32, 66}, {40, 72}, {44, 82}}, false), s, 1.0);
  Accent(p, Circle(52, 75, 4.5), s);
}

void DrawPearl(QPainter& p, const Style& s) {
  QPainterPath lower;
  lower.moveTo(12, 62);
  lower.cubicTo(18, 92, 82, 92, 88, 62);
  lower.cubicTo(70, 70, 30, 70, 12, 62);
  lower.closeSubpath();
  QPainterPath upper;
  upper.moveTo(14, 56);
  upper.cubicTo(14, 18, 86, 18, 86, 56);
  upper.cubicTo(70, 46, 30, 46, 14, 56);
  upper.closeSubpath();
  Fill(p, Moved(upper, 0, -18), s);
  for (double x = 26; x <= 74; x += 8) Detail(p, Poly({{50, 14}, {x, 34}}, false), s, 0.9);
  Fill(p, lower, s);
  for (double x = 24; x <= 76; x += 9) Detail(p, Poly({{x, 67}, {50 + (x - 50) * 0.6, 84}}, false), s, 0.9);
  if (s.haloPass) {
    p.strokePath(Circle(50, 55, 16), QPen(s.halo, 8));
  } else {
    QRadialGradient g(QPointF(45, 50), 20, QPointF(44, 49));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(240, 236, 246));
    g.setColorAt(1, QColor(190, 180, 205));
    p.setPen(QPen(s.outline, s.outlineWidth));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 55), 16, 16);
  }
  Accent(p, StarShape(80, 30, 7, 1.6, 4), s);
  Accent(p, StarShape(22, 34, 5, 1.3, 4), s);
}

void DrawSprout(QPainter& p, const Style& s) {
  for (double y : {22.0, 36.0, 50.0}) {
    Accent(p, Stroke(Smooth({{8, y}, {22, y - 3}, {34, y}, {40, y + 4}}, false), 2.2), s);
  }
  Fill(p, Smooth({{26, 90}, {36, 82}, {50, 80}, {64, 82}, {74, 90}}), s);
  QPainterPath stem;
  stem.moveTo(50, 82);
  stem.cubicTo(50, 64, 52, 48, 62, 34);
  Fill(p, Stroke(stem, 3.6), s);
  Fill(p, Petal({61, 36}, {86, 28}, 8), s);
  Fill(p, Petal({57, 48}, {74, 60}, 6.5), s);
  Fill(p, Petal({62, 34}, {72, 12}, 6), s);
  Detail(p, Poly({{61, 36}, {82, 29}}, false), s, 0.8);
  Detail(p, Poly({{57, 48}, {71, 58}}, false), s, 0.8);
  Accent(p, Smooth({{18, 64}, {28, 62}, {36, 66}}, false), s);
}

void DrawArch(QPainter& p, const Style& s) {
  Fill(p, Union({Poly({{20, 36}, {30, 36}, {30, 86}, {20, 86}}), Poly({{70, 36}, {80, 36}, {80, 86}, {70, 86}}),
                 Poly({{16, 86}, {34, 86}, {34, 92}, {16, 92}}), Poly({{66, 86}, {84, 86}, {84, 92}, {66, 92}})}),
       s);
  QPainterPath arch;
  arch.moveTo(25, 40);
  arch.cubicTo(25, 12, 75, 12, 75, 40);
  Accent(p, Stroke(arch, 7), s);
  QPainterPath beam;
  beam.moveTo(8, 16);
  beam.quadTo(14, 22, 20, 22);
  beam.lineTo(80, 22);
  beam.quadTo(86, 22, 92, 16);
  beam.lineTo(90, 28);
  beam.lineTo(10, 28);
  beam.closeSubpath();
  Fill(p, beam, s);
  Accent(p, Union({Circle(50, 12, 4.5), Poly({{46, 14}, {50, 2}, {54, 14}})}), s);
  for (double x = 18; x <= 82; x += 8) {
    Detail(p, Poly({{x, 28}, {x, 33}}, false), s, 0.8);
    Dot(p, x, 34.5, 1.5, s.detail, s);
  }
  Detail(p, Poly({{25, 46}, {25, 80}}, false), s, 1.0);
  Detail(p, Poly({{75, 46}, {75, 80}}, false), s, 1.0);
}

void DrawLotus(QPainter& p, const Style& s) {
  const QPointF base(50, 74);
  for (double a : {-62.0, 62.0}) {
    Accent(p, Petal(base, base + QPointF(std::sin(a * kPi / 180) * 38, -std::cos(a * kPi / 180) * 38), 9), s);
  }
  for (double a : {-34.0, 34.0}) {
    Fill(p, Petal(base, base + QPointF(std::sin(a * kPi / 180) * 46, -std::cos(a * kPi / 180) * 46), 11), s);
  }
  Fill(p, Petal(base, {50, 18}, 13), s);
  Detail(p, Poly({base, {50, 30}}, false), s, 0.9);
  WaterLine(p, Smooth({{6, 80}, {20, 77}, {34, 80}, {50, 77}, {66, 80}, {80, 77}, {94, 80}}, false), s, 2);
  WaterLine(p, Smooth({{16, 88}, {30, 85}, {44, 88}, {58, 85}, {72, 88}, {86, 85}}, false), s, 1.4);
  Accent(p, Line({{50, 76}, {50, 96}}, 3), s);
}

void DrawUmbrella(QPainter& p, const Style& s) {
  QPainterPath shaft;
  shaft.moveTo(50, 40);
  shaft.lineTo(50, 84);
  shaft.quadTo(50, 92, 43, 92);
  shaft.quadTo(38, 92, 38, 86);
  Fill(p, Stroke(shaft, 3.6), s);
  QPainterPath canopy;
  canopy.moveTo(10, 48);
  canopy.cubicTo(14, 14, 86, 14, 90, 48);
  for (int i = 0; i < 5; ++i) {
    const double x0 = 90 - i * 16;
    canopy.quadTo(x0 - 8, 40, x0 - 16, 48);
  }
  canopy.closeSubpath();
  Accent(p, canopy, s);
  for (double x : {26.0, 42.0, 58.0, 74.0}) Detail(p, Smooth({{50, 20}, {(x + 50) / 2, 30}, {x, 46}}, false), s, 0.9);
  Accent(p, Union({Circle(50, 17, 4), Poly({{47, 16}, {50, 6}, {53, 16}})}), s);
  for (double x : {10.0, 26.0, 42.0, 58.0, 74.0, 90.0}) {
    Fill(p, Union({Line({{x, 48}, {x, 55}}, 1.4), Circle(x, 57, 2.4)}), s);
  }
}

void DrawRoots(QPainter& p, const Style& s) {
  const double xs[] = {40, 46, 52, 58, 64};
  for (double x : {42.0, 50.0, 58.0}) {
    Fill(p, Line({{x, 36}, {x + (x - 50) * 0.3, 10}}, 4.2, Qt::FlatCap), s);
  }
  for (int i = 0; i < 5; ++i) {
    const double x = xs[i] - 2;
    const double spread = (i - 2) * 9;
    QPainterPath root;
    root.moveTo(x, 42);
    root.cubicTo(x + spread * 0.3, 58, x + spread * 0.8, 70, x + spread + (i % 2 ? 4 : -4), 92);
    Fill(p, Stroke(root, i == 2 ? 4.4 : 3.4), s);
    const QPointF mid = root.pointAtPercent(0.55);
    Fill(p, Line({mid, mid + QPointF(i < 2 ? -8 : 8, 9)}, 1.8), s);
  }
  Accent(p, Union({Poly({{35, 34}, {65, 34}, {65, 44}, {35, 44}}), Circle(50, 39, 5)}), s);
  Detail(p, Poly({{35, 39}, {65, 39}}, false), s, 0.9);
}

void DrawFan(QPainter& p, const Style& s) {
  const QPointF c(50, 64);
  QPainterPath leaf;
  leaf.moveTo(c);
  const int lobes = 9;
  for (int i = 0; i <= lobes; ++i) {
    const double a = (200 + i * 140.0 / lobes) * kPi / 180;
    const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * 40;
    if (i == 0) {
      leaf.lineTo(pt);
    } else {
      const double am = (200 + (i - 0.5) * 140.0 / lobes) * kPi / 180;
      leaf.quadTo(c + QPointF(std::cos(am), std::sin(am)) * 47, pt);
    }
  }
  leaf.closeSubpath();
  Fill(p, leaf, s);
  for (int i = 0; i <= lobes; ++i) {
    const double a = (200 + i * 140.0 / lobes) * kPi / 180;
    Detail(p, Poly({c + QPointF(std::cos(a), std::sin(a)) * 10, c + QPointF(std::cos(a), std::sin(a)) * 38}, false),
           s, 0.9);
  }
  Accent(p, Smooth({{22, 44}, {50, 30}, {78, 44}}, false), s);
  Accent(p, Union({Line({{50, 64}, {50, 94}}, 5.5), Circle(50, 64, 8)}), s);
  Dot(p, 50, 64, 2.5, s.detail, s);
}

void DrawTusk(QPainter& p, const Style& s) {
  QPainterPath tusk;
  tusk.moveTo(18, 80);
  tusk.cubicTo(26, 50, 50, 22, 84, 10);
  tusk.cubicTo(62, 30, 44, 60, 38, 90);
  tusk.closeSubpath();
  Fill(p, tusk, s);
  Detail(p, Smooth({{30, 80}, {38, 56}, {56, 32}, {76, 16}}, false), s, 0.9);
  if (!s.haloPass) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(Poly({{26, 70}, {36, 50}, {56, 28}, {40, 50}}));
  }
  QTransform t;
  t.translate(27, 86);
  t.rotate(18);
  Accent(p, t.map(Poly({{-14, -6}, {14, -6}, {14, 4}, {-14, 4}})), s);
  Detail(p, t.map(Poly({{-14, -1}, {14, -1}}, false)), s, 0.9);
}

QPainterPath Footprint(double cx, double cy, double scale, double degrees, bool left) {
  QPainterPath foot = Smooth({{0, -14}, {6, -12}, {7, -2}, {5, 9}, {4, 16}, {0, 19}, {-4, 16},
                              {-5, 6}, {-6, -5}, {-5, -12}});
  const double toesX[] = {-4.5, -0.6, 2.8, 5.4, 7.2};
  const double toesY[] = {-19.5, -20.5, -19.5, -17.5, -14.5};
  const double toesR[] = {3.2, 2.4, 2.1, 1.8, 1.5};
  for (int i = 0; i < 5; ++i) foot.addEllipse(QPointF(toesX[i], toesY[i]), toesR[i], toesR[i] * 1.1);
  QTransform t;
  t.translate(cx, cy);
  t.rotate(degrees);
  t.scale(left ? -scale : scale, scale);
  return t.map(foot);
}

void DrawFootprints(QPainter& p, const Style& s) {
  Fill(p, Footprint(36, 74, 0.95, -12, true), s);
  Fill(p, Footprint(62, 52, 0.95, 8, false), s);
  Fill(p, Footprint(38, 26, 0.95, -12, true), s);
  Accent(p, StarShape(76, 16, 6, 1.6, 4), s);
}

void DrawDrum(QPainter& p, const Style& s) {
  QPainterPath body;
  body.moveTo(16, 38);
  body.cubicTo(36, 28, 64, 28, 84, 38);
  body.lineTo(84, 66);
  body.cubicTo(64, 76, 36, 76, 16, 66);
  body.closeSubpath();
  Fill(p, body, s);
  for (int i = 0; i < 7; ++i) {
    const double x0 = 22 + i * 9.5;
    Detail(p, Poly({{x0, 37.0}, {x0 + 4.75, 67}, {x0 + 9.5, 37}}, false), s, 0.9);
  }
  Accent(p, Ellipse(16, 52, 6, 15), s);
  Accent(p, Ellipse(84, 52, 6.5, 15.5), s);
  Dot(p, 84, 52, 3.4, s.detail, s);
  Dot(p, 16, 52, 2.2, s.detail, s);
  Accent(p, Stroke(Smooth({{16, 40}, {50, 14}, {84, 40}}, false), 1.8), s);  // strap
}

void DrawHundredStars(QPainter& p, const Style& s) {
  // 40 + 33 + 27 = 100 stars round an empty circle.
  const int counts[] = {40, 33, 27};
  const double radii[] = {42, 33, 25};
  const double sizes[] = {2.6, 2.4, 2.2};
  for (int ring = 0; ring < 3; ++ring) {
    for (int i = 0; i < counts[ring]; ++i) {
      const double a = (i + ring * 0.5) * 2 * kPi / counts[ring];
      Fill(p, StarShape(50 + radii[ring] * std::cos(a), 50 + radii[ring] * std::sin(a), sizes[ring],
                        sizes[ring] * 0.4, 4, a * 180 / kPi),
           s);
    }
  }
  Accent(p, Circle(50, 50, 16).subtracted(Circle(50, 50, 12)), s);
}

void DrawSword(QPainter& p, const Style& s) {
  QPainterPath blade;
  blade.moveTo(50, 4);
  blade.lineTo(55, 14);
  blade.lineTo(55, 66);
  blade.lineTo(45, 66);
  blade.lineTo(45, 14);
  blade.closeSubpath();
  Fill(p, blade, s);
  Detail(p, Poly({{50, 14}, {50, 62}}, false), s, 1.1);
  Accent(p, Union({Smooth({{30, 64}, {40, 66}, {50, 65}, {60, 66}, {70, 64}, {70, 71}, {60, 72}, {40, 72}, {30, 71}}),
                   Circle(29, 67.5, 3.4), Circle(71, 67.5, 3.4)}),
         s);
  Fill(p, Line({{50, 72}, {50, 86}}, 6), s);
  for (double y = 75; y <= 84; y += 3) Detail(p, Poly({{47.5, y}, {52.5, y + 1.5}}, false), s, 0.8);
  Accent(p, Circle(50, 90, 4.5), s);
}

void DrawTwinFigures(QPainter& p, const Style& s) {
  Accent(p, Circle(50, 50, 42).subtracted(Circle(50, 50, 38.5)), s);
  QTransform t;
  t.translate(50, 50);
  t.scale(0.78, 0.78);
  t.translate(-50, -52);
  Fill(p, t.map(Pictogram(34, 20, true)), s);
  Fill(p, t.map(Pictogram(66, 20, false)), s);
  Accent(p, t.map(Circle(50, 50, 3.2)), s);
}

void DrawFish(QPainter& p, const Style& s) {
  WaterLine(p, Smooth({{6, 80}, {20, 76}, {34, 80}, {48, 76}, {62, 80}, {76, 76}, {94, 80}}, false), s, 2);
  WaterLine(p, Smooth({{14, 88}, {28, 84}, {42, 88}, {56, 84}, {70, 88}, {86, 84}}, false), s, 1.4);
  Fill(p, FishBody(52, 46, 1.7, false), s);
  DrawFishDetails(p, 52, 46, 1.7, false, s);
  for (auto [x, y, r] : {std::tuple{20.0, 28.0, 2.6}, {16.0, 18.0, 2.0}, {22.0, 10.0, 1.6}}) {
    Accent(p, Circle(x, y, r), s);
  }
}

struct NakshatraDef {
  const char* name;
  const char* file;
  int planet;  // 0 Ketu, 1 Venus, 2 Sun, 3 Moon, 4 Mars, 5 Rahu, 6 Jupiter, 7 Saturn, 8 Mercury
  Figure figure;
};

const std::vector<NakshatraDef>& Nakshatras() {
  static const std::vector<NakshatraDef> list = {
      {"Ashwini", "ashwini", 0, DrawHorseHead},
      {"Bharani", "bharani", 1, DrawYoni},
      {"Krittika", "krittika", 2, DrawFlameAndRazor},
      {"Rohini", "rohini", 3, DrawChariot},
      {"Mrigasira", "mrigasira", 4, DrawDeerHead},
      {"Ardra", "ardra", 5, DrawTeardropGem},
      {"Punarvasu", "punarvasu", 6, DrawBowAndQuiver},
      {"Pushya", "pushya", 7, DrawFlowerInCircle},
      {"Ashlesha", "ashlesha", 8, DrawSerpent},
      {"Magha", "magha", 0, DrawThrone},
      {"Poorva Phalguni", "poorva_phalguni", 1, DrawHammock},
      {"Uttara Phalguni", "uttara_phalguni", 2, DrawBed},
      {"Hasta", "hasta", 3, DrawHand},
      {"Chitra", "chitra", 4, DrawPearl},
      {"Swati", "swati", 5, DrawSprout},
      {"Vishakha", "vishakha", 6, DrawArch},
      {"Anuradha", "anuradha", 7, DrawLotus},
      {"Jyeshtha", "jyeshtha", 8, DrawUmbrella},
      {"Moola", "moola", 0, DrawRoots},
      {"Purva Ashadha", "purva_ashadha", 1, DrawFan},
      {"Uttara Ashadha", "uttara_ashadha", 2, DrawTusk},
      {"Shravana", "shravana", 3, DrawFootprints},
      {"Dhanistha", "dhanistha", 4, DrawDrum},
      {"Shatabhisha", "shatabhisha", 5, DrawHundredStars},
      {"Poorva Bhadrapada", "poorva_bhadrapada", 6, DrawSword},
      {"Uttara Bhadrapada", "uttara_bhadrapada", 7, DrawTwinFigures},
      {"Revati", "revati", 8, DrawFish},
  };
  return list;
}

// ---------------------------------------------------------------------------
// Backgrounds and lettering.

QFont Font(double pixelSize, bool bold = false, bool condensed = false, bool serif = false) {
  QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
  if (condensed) f.setStretch(QFont::Condensed);
  f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& color, const QColor& shadow = QColor(0, 0, 0, 140)) {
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
                 double spacing = 0) {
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
  QPainterPath moon = Circle(c.x(), c.y(), r).subtracted(
      Circle(c.x() + r * 0.55 * std::cos(a), c.y() + r * 0.55 * std::sin(a), r * 0.88));
  QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
  g.setColorAt(0, QColor(255, 252, 230));
  g.setColorAt(1, QColor(238, 214, 150));
  p.setBrush(g);
  p.drawPath(moon);
}

void GlyphDisc(QPainter& p, QPointF c, double r, char16_t glyph, const QColor& ring, const QColor& face,
               const QColor& text) {
  p.setPen(QPen(ring, 1.2));
  p.setBrush(face);
  p.drawEllipse(c, r, r);
  QFont f = Font(r * 1.35);
  p.setFont(f);
  p.setPen(text);
  p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString(QChar(glyph)));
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
  Stars(p, QRectF(r.left(), r.top(), r.width(), (horizonY - r.top()) * 0.35), 10, seed, QColor(255, 240, 230));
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
  land.cubicTo(r.left() + r.width() * 0.7, horizonY - 1, r.left() + r.width() * 0.85, horizonY - 7,
               r.right(), horizonY - 3);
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

QImage RashiPicture(const SignDef& sign, int index) {
  QImage img = NewImage(kSignSize, kSignSize);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kSignSize, kSignSize);
  NightSky(p, all, 1000 + static_cast<quint32>(index));
  Crescent(p, {22, 22}, 11, -35);
  GlyphDisc(p, {138, 22}, 13, sign.glyph, QColor(200, 210, 255), QColor(20, 28, 74, 220), QColor(236, 240, 255));
  PlaceFigure(p, QRectF(28, 24, 104, 104), sign.figure, NightStyle());
  QFont f = Font(12, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  CentredText(p, QRectF(0, 134, kSignSize, 22), QString::fromLatin1(sign.english).toUpper(), f,
              QColor(226, 232, 255));
  p.setPen(QPen(QColor(150, 170, 240, 160), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(1, 1, -1, -1));
  return img;
}

QImage LagnaPicture(const SignDef& sign) {
  QImage img = NewImage(kSignSize, kSignSize);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kSignSize, kSignSize);
  SunriseSky(p, all, 124, 30, 2000);
  GlyphDisc(p, {22, 22}, 13, sign.glyph, QColor(255, 214, 140), QColor(90, 40, 70, 200), QColor(255, 226, 160));
  PlaceFigure(p, QRectF(28, 22, 104, 104), sign.figure, SunriseStyle());
  QFont f = Font(12, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  CentredText(p, QRectF(0, 134, kSignSize, 22), QString::fromLatin1(sign.english).toUpper(), f,
              QColor(255, 214, 140));
  p.setPen(QPen(QColor(255, 200, 120, 170), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(1, 1, -1, -1));
  return img;
}

struct PlanetColours {
  QColor top, bottom;
};

PlanetColours Planet(int planet) {
  static const PlanetColours colours[] = {
      {QColor(104, 86, 124), QColor(36, 26, 46)},   // Ketu: smoke violet
      {QColor(176, 78, 122), QColor(66, 20, 46)},   // Venus: rose
      {QColor(206, 96, 38), QColor(84, 26, 8)},     // Sun: orange
      {QColor(84, 124, 178), QColor(24, 40, 76)},   // Moon: silver blue
      {QColor(180, 48, 46), QColor(70, 12, 14)},    // Mars: red
      {QColor(58, 92, 104), QColor(16, 30, 36)},    // Rahu: smoke teal
      {QColor(160, 118, 30), QColor(62, 42, 6)},    // Jupiter: ochre
      {QColor(52, 64, 136), QColor(12, 16, 52)},    // Saturn: indigo
      {QColor(46, 134, 90), QColor(10, 50, 30)},    // Mercury: green
  };
  return colours[planet];
}

Style StarStyle() {
  Style s;
  QLinearGradient g(0, 0, 0, 100);
  g.setColorAt(0, QColor(255, 248, 222));
  g.setColorAt(1, QColor(236, 196, 110));
  s.fill = g;
  s.outline = QColor(58, 34, 12);
  s.detail = QColor(120, 76, 26);
  QLinearGradient a(0, 0, 0, 100);
  a.setColorAt(0, QColor(255, 255, 255));
  a.setColorAt(1, QColor(196, 206, 226));
  s.accent = a;
  s.accentOutline = QColor(40, 40, 60);
  s.water = QColor(200, 230, 255, 220);
  s.halo = QColor(255, 255, 255, 45);
  s.outlineWidth = 1.3;
  return s;
}

// The card shared by the nakshatra pictures: background in the colour of the
// ruling planet, a frame, the number at the top and the name at the bottom.
void StarCard(QPainter& p, const PlanetColours& c, quint32 seed) {
  const QRectF all(0, 0, kStarWidth, kStarHeight);
  QLinearGradient bg(all.topLeft(), all.bottomLeft());
  bg.setColorAt(0, c.top);
  bg.setColorAt(1, c.bottom);
  p.fillRect(all, bg);
  QRadialGradient light(QPointF(kStarWidth / 2.0, 78), 70);
  light.setColorAt(0, QColor(255, 255, 255, 60));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(all, light);
  Stars(p, all, 26, seed, QColor(255, 255, 255));
}

void StarFrame(QPainter& p) {
  const QRectF all(0, 0, kStarWidth, kStarHeight);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(236, 196, 110), 2.4));
  p.drawRoundedRect(all.adjusted(2, 2, -2, -2), 7, 7);
  p.setPen(QPen(QColor(255, 240, 200, 120), 0.8));
  p.drawRoundedRect(all.adjusted(5.5, 5.5, -5.5, -5.5), 4.5, 4.5);
}

void NameBand(QPainter& p, const QString& name) {
  const QRectF band(6, 134, kStarWidth - 12, 36);
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, QColor(0, 0, 0, 40));
  g.setColorAt(1, QColor(0, 0, 0, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(band);
  p.setPen(QPen(QColor(236, 196, 110, 200), 0.9));
  p.drawLine(QPointF(band.left() + 8, band.top()), QPointF(band.right() - 8, band.top()));
  const QColor gold(255, 226, 150);
  const int space = name.indexOf(QLatin1Char(' '));
  if (space < 0) {
    CentredText(p, band, name, FittedFont(name, band.width() - 8, 15, true, false, true), gold);
  } else {
    const QString a = name.left(space), b = name.mid(space + 1);
    const QFont fa = FittedFont(a, band.width() - 8, 12, true, false, true);
    const QFont fb = FittedFont(b, band.width() - 8, 13, true, false, true);
    CentredText(p, QRectF(band.left(), band.top() + 1, band.width(), 16), a, fa, gold);
    CentredText(p, QRectF(band.left(), band.top() + 16, band.width(), 19), b, fb, gold);
  }
}

void NumberBadge(QPainter& p, int number) {
  const QPointF c(kStarWidth / 2.0, 16);
  p.setPen(QPen(QColor(236, 196, 110), 1.2));
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(c, 9, 9);
  CentredText(p, QRectF(c.x() - 10, c.y() - 10, 20, 20), QString::number(number), Font(10, true, true),
              QColor(255, 232, 170), QColor(0, 0, 0, 0));
}

QImage NakshatraPicture(const NakshatraDef& n, int index) {
  QImage img = NewImage(kStarWidth, kStarHeight);
  QPainter p(&img);
  Begin(p);
  StarCard(p, Planet(n.planet), 3000 + static_cast<quint32>(index));
  PlaceFigure(p, QRectF(12, 28, 104, 104), n.figure, StarStyle());
  NameBand(p, QString::fromLatin1(n.name));
  NumberBadge(p, index + 1);
  StarFrame(p);
  return img;
}

// ---------------------------------------------------------------------------
// Input windows' main pictures, icons.

void ZodiacRing(QPainter& p, QPointF c, double r, const QColor& ring, const QColor& text, double startDeg) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ring, 1));
  p.drawEllipse(c, r + 9, r + 9);
  p.drawEllipse(c, r - 9, r - 9);
  for (int i = 0; i < 12; ++i) {
    const double a = (startDeg + i * 30) * kPi / 180;
    const double b = (startDeg + i * 30 + 15) * kPi / 180;
    p.setPen(QPen(ring, 0.8));
    p.drawLine(c + QPointF(std::cos(b), std::sin(b)) * (r - 9), c + QPointF(std::cos(b), std::sin(b)) * (r + 9));
    p.setFont(Font(11));
    p.setPen(text);
    const QPointF g = c + QPointF(std::cos(a), std::sin(a)) * r;
    p.drawText(QRectF(g.x() - 8, g.y() - 8, 16, 16), Qt::AlignCenter, QString(QChar(char16_t(0x2648 + i))));
  }
}

void Title(QPainter& p, const QString& text, const QColor& color) {
  QFont f = Font(17, true, false, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  CentredText(p, QRectF(0, 140, kStarWidth, 26), text, f, color);
}

QImage LagnaInputPicture() {
  QImage img = NewImage(kStarWidth, kStarHeight);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kStarWidth, kStarHeight);
  SunriseSky(p, all, 112, 22, 4001);
  // The zodiac turning up over the eastern horizon.
  p.save();
  p.setClipRect(QRectF(0, 0, kStarWidth, 108));
  ZodiacRing(p, {kStarWidth / 2.0, 112}, 46, QColor(255, 226, 170, 190), QColor(255, 240, 200), 180 + 15);
  p.restore();
  // The ascending point on the eastern horizon.
  p.setPen(QPen(QColor(255, 236, 180), 1.4, Qt::DashLine));
  p.drawLine(QPointF(8, 110), QPointF(kStarWidth - 8, 110));
  Title(p, QStringLiteral("Lagna"), QColor(255, 220, 150));
  p.setPen(QPen(QColor(255, 200, 120, 170), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(1, 1, -1, -1));
  return img;
}

QImage RashiInputPicture() {
  QImage img = NewImage(kStarWidth, kStarHeight);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kStarWidth, kStarHeight);
  NightSky(p, all, 4002);
  ZodiacRing(p, {kStarWidth / 2.0, 70}, 46, QColor(190, 200, 255, 170), QColor(226, 232, 255), -90);
  Crescent(p, {kStarWidth / 2.0, 70}, 22, -40);
  Title(p, QStringLiteral("Rashi"), QColor(226, 232, 255));
  p.setPen(QPen(QColor(150, 170, 240, 160), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(1, 1, -1, -1));
  return img;
}

QImage NakshatraInputPicture() {
  QImage img = NewImage(kStarWidth, kStarHeight);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kStarWidth, kStarHeight);
  QLinearGradient bg(all.topLeft(), all.bottomLeft());
  bg.setColorAt(0, QColor(40, 22, 78));
  bg.setColorAt(1, QColor(12, 8, 34));
  p.fillRect(all, bg);
  Stars(p, all, 40, 4003, QColor(255, 255, 255));
  const QPointF c(kStarWidth / 2.0, 72);
  // The 27 stars of the lunar mansions round the Moon.
  p.setPen(QPen(QColor(236, 196, 110, 110), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 50, 50);
  for (int i = 0; i < 27; ++i) {
    const double a = (-90 + i * 360.0 / 27) * kPi / 180;
    const QPointF s = c + QPointF(std::cos(a), std::sin(a)) * 50;
    p.setPen(QPen(QColor(90, 50, 10), 0.6));
    p.setBrush(i % 3 == 0 ? QColor(255, 226, 140) : QColor(255, 244, 214));
    p.drawPath(StarShape(s.x(), s.y(), i % 3 == 0 ? 5.2 : 3.8, i % 3 == 0 ? 2.0 : 1.5, 5));
  }
  Crescent(p, c, 24, -40);
  Title(p, QStringLiteral("Nakshatra"), QColor(255, 226, 150));
  StarFrame(p);
  return img;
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

QImage CalculatorIconImage(int which, int size) {
  QImage img = NewImage(size, size);
  QPainter p(&img);
  Begin(p);
  p.scale(size / 64.0, size / 64.0);
  const bool small = size < 24;
  if (which == 0) {  // Lagna: the Sun on the eastern horizon
    IconTile(p, 64, QColor(60, 50, 140), QColor(246, 140, 80));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
      const double a = kPi + (i + 0.5) * kPi / 7;
      const QPointF c(32, 42);
      p.setBrush(QColor(255, 236, 170));
      p.drawPath(Poly({c + QPointF(std::cos(a - 0.09), std::sin(a - 0.09)) * 18,
                       c + QPointF(std::cos(a), std::sin(a)) * 28,
                       c + QPointF(std::cos(a + 0.09), std::sin(a + 0.09)) * 18}));
    }
    QRadialGradient sun(QPointF(32, 42), 15);
    sun.setColorAt(0, QColor(255, 252, 220));
    sun.setColorAt(1, QColor(255, 190, 70));
    p.setBrush(sun);
    p.drawEllipse(QPointF(32, 42), 15, 15);
    p.setBrush(QColor(60, 20, 44));
    p.drawRoundedRect(QRectF(2, 42, 60, 20), 8, 8);
    p.drawRect(QRectF(2, 42, 60, 10));
    p.setPen(QPen(QColor(255, 226, 160), small ? 4 : 2.5));
    p.drawLine(QPointF(6, 42), QPointF(58, 42));
  } else if (which == 1) {  // Rashi: the Moon among the stars
    IconTile(p, 64, QColor(30, 44, 110), QColor(8, 12, 44));
    p.setPen(Qt::NoPen);
    QPainterPath moon = Circle(28, 34, 20).subtracted(Circle(39, 27, 17));
    QLinearGradient g(8, 14, 48, 54);
    g.setColorAt(0, QColor(255, 252, 230));
    g.setColorAt(1, QColor(236, 206, 130));
    p.setBrush(g);
    p.drawPath(moon);
    p.setBrush(QColor(236, 240, 255));
    p.drawPath(StarShape(46, 38, small ? 10 : 8, small ? 4 : 3, 4));
    if (!small) {
      p.drawPath(StarShape(52, 18, 5, 1.8, 4));
      p.drawPath(StarShape(38, 52, 3.5, 1.3, 4));
    }
  } else {  // Nakshatra: a bright star with its companions
    IconTile(p, 64, QColor(110, 50, 150), QColor(30, 12, 60));
    p.setPen(QPen(QColor(90, 50, 10), small ? 0 : 1));
    if (small) p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(30, 34), 22);
    g.setColorAt(0, QColor(255, 255, 240));
    g.setColorAt(1, QColor(255, 200, 90));
    p.setBrush(g);
    p.drawPath(StarShape(30, 34, small ? 24 : 20, small ? 10 : 8, 5));
    if (!small) {
      p.setBrush(QColor(255, 236, 190));
      p.drawPath(StarShape(50, 14, 7, 2.8, 5));
      p.drawPath(StarShape(52, 48, 5, 2, 5));
    }
  }
  return img;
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

// ---------------------------------------------------------------------------

std::vector<QImage> g_written;

bool Save(const QImage& img, const QString& folder, const QString& name) {
  g_written.push_back(img);
  const QString path = folder + QLatin1Char('/') + name;
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!img.save(path, "PNG", 9)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// Every picture written, on one page, in rows.
QImage ContactSheet(const std::vector<QImage>& images) {
  const int columns = 12, cell = 168;
  int rows = 0, x = 0, rowHeight = 0, y = 0;
  std::vector<QPoint> at;
  for (const QImage& img : images) {
    if (x + img.width() > columns * cell) {
      y += rowHeight + 8;
      x = 0;
      rowHeight = 0;
      ++rows;
    }
    at.emplace_back(x + 8, y + 8);
    x += img.width() + 8;
    rowHeight = std::max(rowHeight, img.height());
  }
  QImage sheet(columns * cell + 16, y + rowHeight + 24, QImage::Format_RGB32);
  sheet.fill(QColor(128, 128, 128));
  QPainter p(&sheet);
  for (std::size_t i = 0; i < images.size(); ++i) p.drawImage(at[i], images[i]);
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: draw_signstar_pictures <folder> [<contact sheet.png>]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  const auto& signs = Signs();
  for (int i = 0; i < static_cast<int>(signs.size()); ++i) {
    const QString file = QString::fromLatin1(signs[static_cast<std::size_t>(i)].file) + QStringLiteral(".png");
    ok &= Save(RashiPicture(signs[static_cast<std::size_t>(i)], i), out, QStringLiteral("rashi/") + file);
    ok &= Save(LagnaPicture(signs[static_cast<std::size_t>(i)]), out, QStringLiteral("lagna/") + file);
  }
  const auto& stars = Nakshatras();
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    const auto& n = stars[static_cast<std::size_t>(i)];
    ok &= Save(NakshatraPicture(n, i), out, QStringLiteral("nakshatra/") + QString::fromLatin1(n.file) + QStringLiteral(".png"));
  }
  ok &= Save(LagnaInputPicture(), out, QStringLiteral("input/lagna.png"));
  ok &= Save(RashiInputPicture(), out, QStringLiteral("input/rashi.png"));
  ok &= Save(NakshatraInputPicture(), out, QStringLiteral("input/nakshatra.png"));
  const char* names[] = {"lagna", "rashi", "nakshatra"};
  for (int which = 0; which < 3; ++which) {
    for (int size : {16, 32, 64}) {
      ok &= Save(CalculatorIconImage(which, size), out,
                 QStringLiteral("icons/%1_%2.png").arg(QLatin1String(names[which])).arg(size));
    }
  }
  ok &= Save(LinkIconImage(), out, QStringLiteral("icons/link.png"));
  ok &= Save(TimeZoneHelpIconImage(), out, QStringLiteral("icons/tzhelp.png"));
  if (argc == 3 && !ContactSheet(g_written).save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    ok = false;
  }
  return ok ? 0 : 1;
}
