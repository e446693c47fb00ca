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
// drawing, squeeze the files it writes losslessly
// (optipng -quiet -o5 -strip all) and commit them.
//
// Folders written: rashi/ and lagna/ (twelve square sign pictures each),
// nakshatra/ (27 pictures, taller than wide), input/ (the main pictures of
// the three input windows, nakshatra-sized) and icons/ (calculator icons in
// 16, 32 and 64 pixels, the link icon and the time-zone help icon).
//
// Each nakshatra picture shows its row's Symbol: the list of them, with the
// symbol each drawing shows, is nakshatra_pictures.h.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

#include "nakshatra_pictures.h"
#include "picture_kit.h"

namespace {

using namespace qra::drawing;

constexpr int kSignSize = 160;
constexpr int kStarWidth = 128;
constexpr int kStarHeight = 176;

// ---------------------------------------------------------------------------
// The twelve sign figures.

void DrawRam(QPainter& p, const Style& s) {
  // Legs first, the body's wool covers their tops.
  for (auto [x0, x1] : {std::pair{27.0, 25.0}, {36.0, 37.0}, {56.0, 57.0}, {64.0, 67.0}}) {
    Fill(p, Line({{x0, 64}, {x1, 88}}, 5.5), s);
    Dot(p, x1, 88.5, 2.8, s.detail, s);
  }
  QPainterPath body = Smooth({{18, 50},
                              {28, 42},
                              {42, 42},
                              {56, 40},
                              {66, 46},
                              {69, 57},
                              {64, 68},
                              {50, 71},
                              {36, 71},
                              {23, 69},
                              {15, 60}});
  QPainterPath wool = body;
  for (int i = 0; i < 22; ++i) {
    const QPointF pt = body.pointAtPercent(i / 22.0);
    wool = wool.united(Circle(pt.x(), pt.y(), 5.2));
  }
  wool = wool.united(Circle(13, 52, 5));  // tail
  Fill(p, wool.simplified(), s);
  // Curls of the fleece.
  for (auto [x, y] : {std::pair{28.0, 52.0},
                      {40.0, 58.0},
                      {52.0, 52.0},
                      {34.0, 63.0},
                      {48.0, 64.0},
                      {22.0, 59.0},
                      {58.0, 61.0}}) {
    Detail(p, Spiral(x, y, 3.2, 0.6, 0, 0.9, 20), s, 1.0);
  }
  QPainterPath head =
      Smooth({{64, 40}, {72, 31}, {82, 30}, {90, 39}, {95, 50}, {91, 56}, {84, 54}, {76, 51}, {67, 50}});
  Fill(p, head, s);
  Fill(p, Ellipse(68, 45, 7.5, 3, 25), s);                           // ear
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
  QPainterPath body = Smooth({{12, 46},
                              {24, 40},
                              {42, 40},
                              {54, 33},
                              {64, 28},
                              {74, 33},
                              {79, 46},
                              {77, 60},
                              {70, 70},
                              {56, 72},
                              {36, 71},
                              {20, 70},
                              {11, 60}});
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
  QPainterPath head =
      Smooth({{70, 36}, {80, 36}, {88, 42}, {93, 54}, {94, 64}, {86, 67}, {79, 62}, {73, 54}, {70, 46}});
  Fill(p, head, s);
  Fill(p, Ellipse(90, 63, 6, 5), s);  // muzzle
  Dot(p, 93, 62.5, 1.2, s.detail, s);
  Dot(p, 88, 63.5, 1.2, s.detail, s);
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
  QPainterPath notch =
      Poly({{cx, cy - ry * 0.05}, {cx - rx * 0.75, cy - ry * 1.4}, {cx + rx * 0.75, cy - ry * 1.4}});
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
  Accent(p, Smooth({{26, 58}, {32, 47}, {50, 43}, {68, 47}, {74, 58}, {68, 70}, {50, 75}, {32, 70}}), s);
  Detail(p, Smooth({{32, 56}, {50, 50}, {68, 56}}, false), s, 1.1);
  for (auto [x, y] : {std::pair{42.0, 60.0}, {50.0, 58.0}, {58.0, 60.0}, {46.0, 66.0}, {54.0, 66.0}}) {
    Dot(p, x, y, 1.6, s.detail, s);
  }
}

void DrawLion(QPainter& p, const Style& s) {
  for (auto [x0, x1] : {std::pair{24.0, 22.0}, {32.0, 34.0}, {58.0, 58.0}, {66.0, 68.0}}) {
    Fill(p, Line({{x0, 62}, {x1, 88}}, 6.6), s);
    Fill(p, Ellipse(x1 + 1.5, 89, 4.2, 2.5), s);
  }
  Fill(p, Stroke(Smooth({{17, 54}, {8, 52}, {6, 40}, {11, 33}}, false), 2.6), s);
  Accent(p, Ellipse(12, 31, 3.6, 5, 20), s);
  Fill(p,
       Smooth({{15, 52},
               {26, 46},
               {44, 47},
               {60, 44},
               {71, 48},
               {74, 58},
               {70, 67},
               {58, 69},
               {40, 69},
               {24, 69},
               {15, 62}}),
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
    Detail(
        p,
        Poly({{74 + 10 * std::cos(a), 43 + 10 * std::sin(a)}, {74 + 16 * std::cos(a), 43 + 16 * std::sin(a)}},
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
  Accent(p,
         Smooth({{38, 16}, {46, 10}, {54, 14}, {55, 24}, {49, 31}, {43, 42}, {36, 50}, {33, 40}, {36, 28}}),
         s);
  QPainterPath dress = Union({Smooth({{41, 29},
                                      {52, 29},
                                      {55, 36},
                                      {53, 46},
                                      {58, 62},
                                      {65, 86},
                                      {48, 89},
                                      {31, 86},
                                      {38, 62},
                                      {42, 46},
                                      {38, 36}}),
                              Line({{41, 33}, {34, 54}}, 5.5), Line({{52, 33}, {62, 42}, {66, 36}}, 5.5)});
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
  Fill(p,
       Union({Line({{50, 22}, {50, 82}}, 4.5), Poly({{38, 82}, {62, 82}, {67, 91}, {33, 91}}),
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
  Fill(p,
       Union({Circle(36, 22, 7), Line({{38, 32}, {34, 58}}, 11.5), Line({{34, 58}, {23, 72}, {17, 88}}, 7),
              Line({{35, 58}, {49, 70}, {52, 88}}, 7), Line({{40, 36}, {hand.x(), hand.y()}}, 5.2),
              Line({{38, 37}, {draw.x(), draw.y()}}, 5.2)}),
       s);
  const QPointF tip = draw + QPointF(ax, ay) * 54;
  Accent(
      p,
      Union({Stroke(Poly({draw, tip}, false), 2.2),
             Poly({tip + QPointF(ax, ay) * 6, tip + QPointF(-ay, ax) * 3.6, tip - QPointF(-ay, ax) * 3.6})}),
      s);
  Accent(p, Poly({draw + QPointF(ax, ay) * 2, draw + QPointF(-3, -7), draw + QPointF(-6, -5)}), s);
}

void DrawCrocodile(QPainter& p, const Style& s) {
  Fill(p, Line({{44, 68}, {40, 80}, {46, 84}}, 5.4), s);  // far legs
  Fill(p, Line({{72, 64}, {77, 76}, {84, 78}}, 5.4), s);
  const std::vector<QPointF> top = {{3, 62},  {14, 58}, {28, 52}, {42, 46}, {56, 44},
                                    {66, 46}, {72, 44}, {80, 46}, {90, 50}, {98, 55}};
  // Ridged back.
  for (double x = 16; x <= 64; x += 5.5) {
    double y = 0;
    for (std::size_t i = 0; i + 1 < top.size(); ++i) {
      if (x >= top[i].x() && x <= top[i + 1].x()) {
        const double t = (x - top[i].x()) / (top[i + 1].x() - top[i].x());
        y = top[i].y() + t * (top[i + 1].y() - top[i].y());
      }
    }
    Accent(p, Poly({{x - 2.8, y + 2}, {x, y - 4.5}, {x + 2.8, y + 2}}), s);
  }
  std::vector<QPointF> outline = top;
  for (const QPointF& pt : std::vector<QPointF>{
           {98, 60}, {88, 62}, {78, 64}, {68, 68}, {52, 72}, {36, 71}, {22, 67}, {10, 64}, {4, 63.5}}) {
    outline.push_back(pt);
  }
  Fill(p, Smooth(outline, true, 0.9), s);
  Fill(p, Line({{36, 68}, {30, 81}, {38, 86}}, 6), s);
  Fill(p, Line({{64, 66}, {68, 79}, {77, 82}}, 6), s);
  Fill(p, Circle(74, 44, 4.4), s);
  Dot(p, 74.8, 43.4, 1.9, s.detail, s);
  Detail(p, Smooth({{97, 58}, {86, 59}, {76, 60}}, false), s, 1.2);
  for (double x = 80; x <= 94; x += 3.5) {
    Detail(p, Poly({{x, 58.8}, {x + 1, 61.4}}, false), s, 0.9);
  }
  for (double x = 22; x <= 60; x += 7.5) {
    Detail(p, Poly({{x, 53}, {x + 2, 64}}, false), s, 0.8);
  }
  Dot(p, 96, 55.5, 1, s.detail, s);
  WaterLine(p, Smooth({{2, 90}, {16, 87}, {30, 90}, {44, 87}, {58, 90}, {72, 87}, {86, 90}, {98, 87}}, false),
            s, 1.6);
  WaterLine(p, Smooth({{12, 96}, {26, 93}, {40, 96}, {54, 93}, {68, 96}, {82, 93}}, false), s, 1.2);
}

void DrawWaterCarrier(QPainter& p, const Style& s) {
  // Stream first, the jar's mouth overlaps it.
  for (double off : {-3.0, 0.0, 3.0}) {
    WaterLine(
        p,
        Smooth(
            {{73 + off, 34}, {77 + off, 46}, {74 + off, 58}, {80 + off, 70}, {78 + off, 82}, {83 + off, 92}},
            false),
        s, off == 0 ? 2.4 : 1.4);
  }
  WaterLine(p, Smooth({{66, 93}, {80, 90}, {94, 93}}, false), s, 1.4);
  Fill(p,
       Union({Circle(34, 20, 7.2), Line({{35, 30}, {33, 58}}, 11.5), Line({{31, 58}, {26, 88}}, 7),
              Line({{35, 58}, {43, 88}}, 7), Line({{37, 33}, {49, 36}, {54, 30}}, 5.2),
              Line({{36, 31}, {46, 21}, {54, 17}}, 5.2)}),
       s);
  QPainterPath jar =
      Union({Circle(0, 0, 10), Poly({{5, -4.5}, {15, -5.5}, {15, 5.5}, {5, 4.5}}), Ellipse(16, 0, 2.4, 6.5)});
  QTransform t;
  t.translate(60, 24);
  t.rotate(38);
  Accent(p, t.map(jar), s);
  Detail(p, t.map(Poly({{-8, -3}, {8, -3}}, false)), s, 1.0);
  Detail(p, t.map(Poly({{-8, 3}, {8, 3}}, false)), s, 1.0);
}

QPainterPath FishBody(double cx, double cy, double scale, bool facingRight) {
  QPainterPath body =
      Smooth({{22, 0}, {13, -8.5}, {0, -10.5}, {-12, -6.5}, {-17, 0}, {-12, 6.5}, {0, 10.5}, {13, 8.5}});
  QPainterPath tail = Poly({{-15, 0}, {-28, -11}, {-24, 0}, {-28, 11}});
  QPainterPath fin = Poly({{-2, -10}, {6, -16}, {8, -9.5}});
  QTransform t;
  t.translate(cx, cy);
  t.scale(facingRight ? scale : -scale, scale);
  return t.map(Union({body, tail, fin}));
}

void DrawFishDetails(QPainter& p, double cx, double cy, double scale, bool facingRight, const Style& s) {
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
  Fill(p, Poly({{37, 27}, {36, 10}, {44, 22}}), s);  // far ear
  QPainterPath head = Smooth({{22, 94}, {24, 76}, {28, 58}, {34, 40}, {40, 28}, {46, 20}, {54, 22},
                              {62, 32}, {70, 44}, {78, 56}, {82, 63}, {80, 70}, {73, 73}, {66, 70},
                              {58, 63}, {50, 62}, {47, 70}, {50, 84}, {54, 94}, {38, 96}});
  Fill(p, Union({head, Poly({{42, 25}, {45, 5}, {52, 21}})}), s);
  Detail(p, Poly({{45, 10}, {46.5, 20}}, false), s, 1.0);
  Accent(p,
         Smooth({{47, 17},
                 {39, 22},
                 {32, 36},
                 {25, 54},
                 {20, 74},
                 {16, 95},
                 {24, 95},
                 {27, 75},
                 {31, 57},
                 {37, 41},
                 {43, 29},
                 {50, 23}}),
         s);
  for (double t : {0.25, 0.4, 0.55, 0.7, 0.85}) {
    const double x = 44 - t * 26, y = 22 + t * 72;
    Detail(p, Poly({{x + 1, y - 3}, {x - 2, y + 4}}, false), s, 0.8);
  }
  Accent(p, Smooth({{49, 19}, {56, 22}, {58, 28}, {53, 25}}), s);  // forelock
  Dot(p, 58, 37, 2.3, s.detail, s);
  Dot(p, 77.5, 62, 1.7, s.detail, s);
  QPainterPath cheek;
  cheek.arcMoveTo(QRectF(46, 42, 18, 20), 110);
  cheek.arcTo(QRectF(46, 42, 18, 20), 110, -170);
  Detail(p, cheek, s, 1.1);
  Detail(p, Smooth({{80, 68.5}, {76, 68}, {72, 69}}, false), s, 1.0);
}

void DrawYoni(QPainter& p, const Style& s) {
  Accent(p, Stroke(Poly({{14, 22}, {86, 22}, {50, 88}}), 3.2), s);
  QPainterPath lens = Circle(34, 50, 27).intersected(Circle(66, 50, 27));
  Fill(p, lens, s);
  Accent(p, Circle(40, 50, 15).intersected(Circle(60, 50, 15)), s);
  Dot(p, 50, 50, 3, s.detail, s);
}

// Flames in fire colours: three tongues rising from base, the middle one tallest.
QPainterPath Tongue(QPointF base, double w, double h, double lean) {
  const QPointF tip = base + QPointF(lean, -h);
  QPainterPath t;
  t.moveTo(tip);
  t.cubicTo(base + QPointF(w * 0.15 + lean * 0.4, -h * 0.5), base + QPointF(w, -h * 0.35),
            base + QPointF(w * 0.85, 0));
  t.cubicTo(base + QPointF(w * 0.6, w * 0.6), base + QPointF(-w * 0.6, w * 0.6),
            base + QPointF(-w * 0.85, 0));
  t.cubicTo(base + QPointF(-w, -h * 0.35), base + QPointF(-w * 0.15 + lean * 0.4, -h * 0.5), tip);
  t.closeSubpath();
  return t;
}

void Flames(QPainter& p, QPointF base, double width, double height, const Style& s) {
  const double w = width / 2;
  QPainterPath outer = Union({Tongue(base, w * 0.62, height, 1.5),
                              Tongue(base + QPointF(-w * 0.45, 0), w * 0.5, height * 0.7, -w * 0.35),
                              Tongue(base + QPointF(w * 0.45, 0), w * 0.5, height * 0.62, w * 0.35)});
  QLinearGradient fire(0, base.y() - height, 0, base.y());
  fire.setColorAt(0, QColor(236, 70, 24));
  fire.setColorAt(1, QColor(255, 176, 48));
  Painted(p, outer, fire, QColor(110, 26, 8), s);
  QLinearGradient core(0, base.y() - height * 0.6, 0, base.y());
  core.setColorAt(0, QColor(255, 236, 120));
  core.setColorAt(1, QColor(255, 252, 226));
  Painted(p, Tongue(base + QPointF(0, 1), w * 0.34, height * 0.55, 0.8), core, QColor(200, 110, 20), s);
}

void DrawRazor(QPainter& p, const Style& s) {
  const QPointF pivot(40, 60);
  // The open blade rises to the right: straight back, square point, the edge
  // below; behind the pivot the tang with its grip notches.
  QTransform b;
  b.translate(pivot.x(), pivot.y());
  b.rotate(-18);
  b.scale(1.1, 1.1);
  QPainterPath blade;
  blade.moveTo(-13, -4.5);
  blade.lineTo(46, -8.5);
  blade.quadTo(51, -9, 51.5, -4);
  blade.lineTo(52.5, 12);
  blade.cubicTo(38, 9.5, 22, 8, 9, 7);
  blade.quadTo(4, 5, 2, 3.5);
  blade.lineTo(-13, 3.5);
  blade.closeSubpath();
  Accent(p, b.map(blade), s);
  Detail(p, b.map(Smooth({{9, 4}, {30, 5.6}, {51, 8}}, false)), s, 0.9);  // the bevel of the edge
  Detail(p, b.map(Poly({{2, -5.6}, {46, -8}}, false)), s, 0.7);           // the back
  for (double x = -11; x <= -5; x += 2.2) Detail(p, b.map(Poly({{x, -4.2}, {x + 0.9, -1.6}}, false)), s, 0.8);
  if (!s.haloPass) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(b.map(Poly({{14, -3}, {44, -5.5}, {44, -3.5}, {14, -1}})));
  }
  // The handle (two scales round the blade) folded back down to the left.
  QTransform h;
  h.translate(pivot.x(), pivot.y());
  h.rotate(138);
  h.scale(1.1, 1.1);
  Fill(p,
       h.map(Smooth({{-5, 0}, {-2, -5.2}, {20, -5.6}, {44, -4.8}, {50, 0}, {44, 4.8}, {20, 5.6}, {-2, 5.2}},
                    true, 0.7)),
       s);
  Detail(p, h.map(Poly({{6, 0}, {40, 0}}, false)), s, 0.8);
  Accent(p, Circle(pivot.x(), pivot.y(), 3), s);
  const QPointF end = h.map(QPointF(43, 0));
  Accent(p, Circle(end.x(), end.y(), 2.2), s);
  Accent(p, StarShape(84, 22, 6, 1.5, 4), s);  // the gleam of the edge
}

void DrawChariot(QPainter& p, const Style& s) {
  Accent(p, Line({{30, 44}, {30, 10}}, 2.6), s);
  Accent(p, Poly({{31, 11}, {50, 16}, {31, 22}}), s);
  Fill(p, Line({{70, 54}, {96, 46}}, 3.6), s);  // pole
  Fill(p, Smooth({{18, 40}, {30, 36}, {50, 36}, {68, 40}, {76, 54}, {60, 58}, {26, 58}, {16, 52}}), s);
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
    Accent(p,
           m(Union({Line({{43, 44}, {36, 30}, {29, 16}, {27, 5}}, 3.6),
                    Line({{36, 30}, {25, 28}, {18, 20}}, 3.2), Line({{31, 20}, {38, 9}}, 3),
                    Line({{25, 28}, {21, 34}}, 2.6)})),
           s);
    Fill(p, m(Ellipse(31, 50, 11, 4.6, -25)), s);
    Detail(p, m(Ellipse(31, 50, 6, 1.8, -25)), s, 1.0);
  }
  Fill(p,
       Smooth({{50, 88},
               {41, 84},
               {38, 71},
               {36, 57},
               {40, 46},
               {50, 42},
               {60, 46},
               {64, 57},
               {62, 71},
               {59, 84}}),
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

// A doorway or opening: upright sides from the bottom to springY, a round
// arch up to topY.
QPainterPath ArchedOpening(double left, double right, double bottom, double springY, double topY) {
  const double mid = (left + right) / 2;
  QPainterPath o;
  o.moveTo(left, bottom);
  o.lineTo(left, springY);
  o.quadTo(left, topY, mid, topY);
  o.quadTo(right, topY, right, springY);
  o.lineTo(right, bottom);
  o.closeSubpath();
  return o;
}

void DrawBowAndHouse(QPainter& p, const Style& s) {
  // The house: walls, a pitched roof with its ridge, a door and a window.
  Fill(p, Poly({{44, 54}, {90, 54}, {90, 88}, {44, 88}}), s);
  for (double y = 62; y <= 82; y += 10) Detail(p, Poly({{45, y}, {89, y}}, false), s, 0.6);
  Accent(p, Poly({{36, 57}, {67, 26}, {98, 57}, {93, 59}, {67, 33}, {41, 59}}), s);
  Fill(p, Poly({{41, 59}, {67, 33}, {93, 59}}), s);  // the gable
  Dot(p, 67, 46, 3.2, s.detail, s);                  // round vent in the gable
  Painted(p, ArchedOpening(60, 72, 88, 72, 66), s.detail, s.outline, s);
  Accent(p, Poly({{78, 64}, {86, 64}, {86, 74}, {78, 74}}), s);  // window
  Detail(p, Poly({{82, 64}, {82, 74}}, false), s, 0.8);
  Detail(p, Poly({{78, 69}, {86, 69}}, false), s, 0.8);
  Detail(p, Smooth({{30, 90}, {60, 89}, {96, 90}}, false), s, 1.2);  // the ground
  // The bow, strung, in front of the house: an arrow on the string.
  QPainterPath bow;
  bow.moveTo(30, 8);
  bow.cubicTo(4, 28, 4, 72, 30, 92);
  Detail(p, Poly({{30, 8}, {30, 92}}, false), s, 1.1);
  Accent(p, Stroke(bow, 4.2), s);
  Fill(p, Line({{10.5, 44}, {10.5, 56}}, 6), s);  // the grip
  Accent(p, Union({Line({{8, 50}, {34, 50}}, 1.8), Poly({{38, 50}, {32, 46.5}, {32, 53.5}})}), s);
}

void DrawCircleFlowerAndArrow(QPainter& p, const Style& s) {
  // The arrow flies behind the circle, corner to corner.
  Accent(p,
         Union({Line({{14, 86}, {86, 14}}, 2.4), Poly({{93, 7}, {80, 13}, {87, 20}}),
                Poly({{14, 86}, {8, 86}, {4, 96}, {13, 90}}), Poly({{14, 86}, {14, 92}, {4, 96}, {10, 87}})}),
         s);
  Accent(p, Circle(50, 50, 36).subtracted(Circle(50, 50, 31)), s);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    Fill(p, Petal({50, 50}, {50 + 28 * std::cos(a), 50 + 28 * std::sin(a)}, 10), s);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    Detail(
        p,
        Poly({{50 + 9 * std::cos(a), 50 + 9 * std::sin(a)}, {50 + 21 * std::cos(a), 50 + 21 * std::sin(a)}},
             false),
        s, 0.9);
  }
  Accent(p, Circle(50, 50, 7.5), s);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    Dot(p, 50 + 33.5 * std::cos(a), 50 + 33.5 * std::sin(a), 1.4, s.detail, s);
  }
}

void DrawSerpent(QPainter& p, const Style& s) {
  QPainterPath body = Spiral(46, 72, 4, 22, 90, 1.6, 90);
  const QPointF end = body.currentPosition();
  body.cubicTo(end + QPointF(8, -10), QPointF(60, 54), QPointF(52, 40));
  body.cubicTo(QPointF(48, 32), QPointF(50, 26), QPointF(56, 24));
  Fill(p, Stroke(body, 8.5), s);
  for (int i = 2; i < 17; ++i) {
    const QPointF pt = body.pointAtPercent(i / 19.0);
    Dot(p, pt.x(), pt.y(), 1.4, s.detail, s);
  }
  // The spread hood behind the raised head, seen from the side.
  Fill(p, Smooth({{50, 22}, {56, 28}, {57, 38}, {54, 46}, {48, 48}, {43, 40}, {43, 30}}), s);
  Detail(p, Smooth({{48, 28}, {51, 36}, {49, 44}}, false), s, 0.9);
  // Forked tongue, then the head.
  Accent(p,
         Union({Line({{70, 24}, {80, 24}}, 1.6), Line({{79, 24}, {84, 20}}, 1.4),
                Line({{79, 24}, {84, 28}}, 1.4)}),
         s);
  Fill(p, Smooth({{50, 20}, {58, 17}, {68, 19}, {73, 23}, {70, 27}, {60, 28}, {52, 27}}), s);
  Dot(p, 61, 21, 1.7, s.detail, s);
  Detail(p, Smooth({{71, 25}, {64, 25.5}, {56, 25}}, false), s, 0.8);
}

void DrawPalanquin(QPainter& p, const Style& s) {
  // The carrying pole runs through the top of the cabin; its ends turn up.
  Accent(p, Stroke(Smooth({{2, 36}, {8, 44}, {30, 46}, {70, 46}, {92, 44}, {98, 36}}, false), 4.4), s);
  Accent(p, Circle(2.5, 35, 3), s);
  Accent(p, Circle(97.5, 35, 3), s);
  // Feet, cabin, base.
  Fill(p, Union({Line({{28, 84}, {27, 93}}, 4.6), Line({{72, 84}, {73, 93}}, 4.6)}), s);
  Fill(p, Poly({{26, 48}, {74, 48}, {74, 82}, {26, 82}}), s);
  Fill(p, Poly({{21, 81}, {79, 81}, {77, 87}, {23, 87}}), s);
  // The doorway with its curtains drawn back.
  Painted(p, ArchedOpening(36, 64, 81, 62, 53), QColor(70, 36, 14), s.outline, s);
  Accent(p, Smooth({{36, 60}, {42, 55}, {47, 54}, {41, 66}, {38, 80}, {36, 80}}), s);
  Accent(p, Smooth({{64, 60}, {58, 55}, {53, 54}, {59, 66}, {62, 80}, {64, 80}}), s);
  for (double x : {30.0, 70.0}) Detail(p, Poly({{x, 52}, {x, 78}}, false), s, 0.9);
  // The roof: a dome on wide eaves, a finial on top, a fringe below.
  QPainterPath roof;
  roof.moveTo(18, 50);
  roof.cubicTo(24, 42, 34, 40, 38, 32);
  roof.cubicTo(42, 22, 58, 22, 62, 32);
  roof.cubicTo(66, 40, 76, 42, 82, 50);
  roof.closeSubpath();
  Accent(p, roof, s);
  Detail(p, Smooth({{30, 45}, {50, 40}, {70, 45}}, false), s, 0.9);
  Accent(p, Union({Circle(50, 21, 3), Poly({{47.5, 22}, {50, 11}, {52.5, 22}})}), s);
  for (double x = 22; x <= 78; x += 5.6) Dot(p, x, 52.5, 1.3, s.detail, s);
}

void DrawFirePlace(QPainter& p, const Style& s) {
  // The stone surround with its arched opening, the mantel shelf above and
  // the hearth stone below; logs burning inside.
  const QPainterPath opening = ArchedOpening(30, 70, 87, 54, 40);
  Fill(p, Poly({{14, 30}, {86, 30}, {86, 87}, {14, 87}}).subtracted(opening), s);
  for (double y = 42; y <= 80; y += 9.5) {
    Detail(p, Poly({{15, y}, {29, y}}, false), s, 0.7);
    Detail(p, Poly({{71, y}, {85, y}}, false), s, 0.7);
  }
  QRadialGradient glow(QPointF(50, 84), 44);
  glow.setColorAt(0, QColor(255, 150, 50));
  glow.setColorAt(0.45, QColor(150, 50, 16));
  glow.setColorAt(1, QColor(44, 16, 8));
  Painted(p, opening, glow, s.outline, s);
  Accent(p, Poly({{6, 21}, {94, 21}, {91, 30}, {9, 30}}), s);
  Accent(p, Poly({{8, 87}, {92, 87}, {95, 94}, {5, 94}}), s);
  Flames(p, {50, 78}, 30, 36, s);
  Fill(p, Line({{35, 84}, {64, 78}}, 6), s);
  Fill(p, Line({{36, 78}, {65, 84}}, 6), s);
  Dot(p, 35, 84, 1.6, s.detail, s);
  Dot(p, 65, 84, 1.6, s.detail, s);
  // A small oil lamp on the mantel.
  QPainterPath lamp;
  lamp.moveTo(42, 17);
  lamp.cubicTo(44, 22, 56, 22, 58, 17);
  lamp.closeSubpath();
  Fill(p, lamp, s);
  Painted(p, Tongue({50, 16}, 2.2, 8, 0.5), QColor(255, 190, 70), QColor(140, 50, 10), s);
}

void DrawBed(QPainter& p, const Style& s) {
  Fill(p, Union({Line({{24, 58}, {24, 84}}, 4.6), Line({{80, 58}, {80, 84}}, 4.6)}), s);
  QPainterPath head;
  head.moveTo(10, 86);
  head.lineTo(10, 36);
  head.quadTo(10, 28, 18, 28);
  head.quadTo(26, 28, 26, 36);
  head.lineTo(26, 86);
  head.closeSubpath();
  Fill(p, head, s);
  Detail(p, Poly({{14, 38}, {22, 38}, {22, 48}, {14, 48}}), s, 1.0);
  QPainterPath foot;
  foot.moveTo(80, 86);
  foot.lineTo(80, 48);
  foot.quadTo(80, 42, 86, 42);
  foot.quadTo(92, 42, 92, 48);
  foot.lineTo(92, 86);
  foot.closeSubpath();
  Fill(p, foot, s);
  Accent(p, Smooth({{24, 51}, {52, 49}, {82, 51}, {82, 60}, {52, 61}, {24, 60}}, true, 0.5), s);
  Fill(p, Ellipse(35, 46, 9, 4.8), s);
  Detail(p, Smooth({{46, 54}, {60, 57}, {74, 54}}, false), s, 1.0);
  Fill(p, Poly({{24, 60}, {82, 60}, {82, 64}, {24, 64}}), s);
}

void DrawFist(QPainter& p, const Style& s) {
  // A raised fist seen from the front: wrist with a bangle, the back of the
  // hand, four curled fingers side by side and the thumb folded across them.
  Fill(p, Poly({{39, 70}, {65, 70}, {64, 97}, {40, 97}}), s);
  Accent(p, Union({Poly({{37.5, 83}, {66.5, 83}, {66.5, 89}, {37.5, 89}}), Circle(52, 86, 3.6)}), s);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(27, 36, 48, 42), 14, 14);
  Fill(p, hand, s);
  const double xs[] = {34, 45.5, 57, 68};
  const double tops[] = {30, 27, 29, 34};
  for (int i = 0; i < 4; ++i) {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(xs[i] - 5.9, tops[i], 11.8, 60 - tops[i]), 5.9, 5.9);
    Fill(p, finger, s);
    Detail(p,
           Smooth({{xs[i] - 3.6, tops[i] + 11}, {xs[i], tops[i] + 12.5}, {xs[i] + 3.6, tops[i] + 11}}, false),
           s, 0.9);
  }
  QPainterPath thumb = Union({Ellipse(31, 64, 9, 12.5, 15), Line({{29, 62}, {40, 56.5}, {55, 56}}, 11)});
  Fill(p, thumb, s);
  Detail(p, Ellipse(55.5, 55.5, 3.4, 2.8), s, 0.9);  // the thumbnail
  Detail(p, Smooth({{34, 61}, {38, 60}, {43, 60}}, false), s, 0.9);
  Detail(p, Smooth({{56, 63}, {63, 66}, {72, 66}}, false), s, 0.9);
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
  Accent(p, StarShape(80, 50, 7, 1.6, 4), s);
  Accent(p, StarShape(20, 52, 5, 1.3, 4), s);
}

// One branch of the coral and the branches that grow from its end.
void CoralBranch(QPainterPath& shape, QPointF from, double angleDeg, double length, double width, int depth,
                 int side) {
  const double a = angleDeg * kPi / 180;
  const QPointF dir(std::cos(a), std::sin(a));
  const QPointF bend(-dir.y() * side * length * 0.12, dir.x() * side * length * 0.12);
  const QPointF end = from + dir * length;
  QPainterPath centre;
  centre.moveTo(from);
  centre.quadTo(from + dir * (length * 0.5) + bend, end);
  shape = shape.united(Stroke(centre, width));
  if (depth == 0) {
    shape = shape.united(Circle(end.x(), end.y(), width * 0.62));
    return;
  }
  const double spread = 26 + depth * 4;
  CoralBranch(shape, end, angleDeg - spread, length * 0.78, width * 0.74, depth - 1, -1);
  CoralBranch(shape, end, angleDeg + spread * 0.8, length * 0.72, width * 0.74, depth - 1 - (depth == 3), 1);
}

void DrawCoral(QPainter& p, const Style& s) {
  WaterLine(p, Smooth({{6, 10}, {20, 7}, {34, 10}, {50, 7}, {66, 10}, {80, 7}, {94, 10}}, false), s, 1.6);
  QPainterPath coral;
  CoralBranch(coral, {50, 86}, -90, 20, 8.5, 3, 1);
  CoralBranch(coral, {48, 84}, -132, 16, 6, 2, -1);
  CoralBranch(coral, {52, 84}, -46, 15, 6, 2, 1);
  QLinearGradient red(0, 10, 0, 90);
  red.setColorAt(0, QColor(255, 118, 96));
  red.setColorAt(1, QColor(196, 44, 46));
  Painted(p, coral.simplified(), red, QColor(96, 14, 18), s);
  Fill(p, Smooth({{20, 94}, {28, 84}, {44, 82}, {58, 84}, {72, 82}, {82, 88}, {84, 95}}), s);
  for (auto [x, y, r] :
       {std::tuple{84.0, 40.0, 2.6}, {88.0, 30.0, 2.0}, {84.0, 21.0, 1.6}, {14.0, 50.0, 2.0}}) {
    Accent(p, Circle(x, y, r), s);
  }
}

void DrawPottersWheel(QPainter& p, const Style& s) {
  const double cx = 50, cy = 72, rx = 43, ry = 13, rim = 6;
  Fill(p, Poly({{43, 84}, {57, 84}, {62, 95}, {38, 95}}), s);  // the pivot stone
  // The wheel seen from a little above: its rim, then its top with spokes.
  Fill(p,
       Ellipse(cx, cy + rim, rx, ry)
           .united(Poly({{cx - rx, cy}, {cx + rx, cy}, {cx + rx, cy + rim}, {cx - rx, cy + rim}})),
       s);
  Accent(p, Ellipse(cx, cy, rx, ry), s);
  for (int i = 0; i < 8; ++i) {
    const double a = (i * 45 + 22.5) * kPi / 180;
    Detail(p,
           Poly({{cx + 8 * std::cos(a), cy + 2.4 * std::sin(a)},
                 {cx + rx * 0.84 * std::cos(a), cy + ry * 0.84 * std::sin(a)}},
                false),
           s, 1.0);
  }
  Detail(p, Ellipse(cx, cy, rx * 0.86, ry * 0.86), s, 1.0);
  // The pot rising on the wheel, with the rings the fingers leave.
  QLinearGradient clay(30, 0, 70, 0);
  clay.setColorAt(0, QColor(226, 140, 84));
  clay.setColorAt(1, QColor(160, 78, 40));
  Painted(p,
          Smooth({{40, 72},
                  {35, 62},
                  {35, 51},
                  {41, 43},
                  {44, 37},
                  {41, 32},
                  {59, 32},
                  {56, 37},
                  {59, 43},
                  {65, 51},
                  {65, 62},
                  {60, 72}}),
          clay, QColor(90, 34, 12), s);
  for (double y : {50.0, 57.0, 64.0}) Detail(p, Smooth({{37, y}, {50, y + 2}, {63, y}}, false), s, 0.7);
  // Turning: an arrow at each side of the wheel.
  for (double start : {150.0, 330.0}) {
    QPainterPath arc;
    QPointF last, before;
    for (int i = 0; i <= 8; ++i) {
      const double a = (start + i * 6) * kPi / 180;
      const QPointF pt(cx + (rx + 5) * std::cos(a), cy + 3 + (ry + 7) * std::sin(a));
      if (i == 0)
        arc.moveTo(pt);
      else
        arc.lineTo(pt);
      before = last;
      last = pt;
    }
    const QPointF d = (last - before) / std::hypot((last - before).x(), (last - before).y());
    const QPointF n(-d.y(), d.x());
    Accent(p, Union({Stroke(arc, 2), Poly({last + d * 5, last + n * 3.2, last - n * 3.2})}), s);
  }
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
  for (double x : {26.0, 42.0, 58.0, 74.0})
    Detail(p, Smooth({{50, 20}, {(x + 50) / 2, 30}, {x, 46}}, false), s, 0.9);
  Accent(p, Union({Circle(50, 17, 4), Poly({{47, 16}, {50, 6}, {53, 16}})}), s);
  for (double x : {10.0, 26.0, 42.0, 58.0, 74.0, 90.0}) {
    Fill(p, Union({Line({{x, 48}, {x, 55}}, 1.4), Circle(x, 57, 2.4)}), s);
  }
}

void DrawLionTail(QPainter& p, const Style& s) {
  // The hind half of a lion walking off to the left; its tail rises from the
  // rump in a long curve and ends in the dark tuft.
  Fill(p, Line({{30, 66}, {33, 80}, {30, 91}}, 7.5), s);  // far hind leg
  Fill(p, Ellipse(29, 92, 6, 3), s);
  QPainterPath tail;
  tail.moveTo(50, 52);
  tail.cubicTo(66, 48, 78, 40, 72, 26);
  tail.cubicTo(68, 16, 74, 10, 80, 10);
  TaperedLine(p, tail, 6, 3.2, s);
  QPainterPath tuft;
  tuft.moveTo(77, 8);
  tuft.cubicTo(80, 1, 90, 0, 95, 4);
  tuft.cubicTo(92, 5, 94, 9, 97, 11);
  tuft.cubicTo(92, 16, 84, 16, 78, 13);
  tuft.closeSubpath();
  Painted(p, tuft, s.detail, s.outline, s);
  for (double dy : {-2.5, 0.0, 2.5}) Detail(p, Poly({{81, 9 + dy * 0.3}, {92, 8 + dy}}, false), s, 0.6);
  Fill(p,
       Smooth({{-6, 44},
               {14, 41},
               {34, 42},
               {48, 47},
               {56, 58},
               {54, 68},
               {42, 72},
               {24, 71},
               {8, 70},
               {-6, 70}}),
       s);
  Fill(p,
       Union(
           {Ellipse(45, 62, 12, 10.5, 25), Line({{49, 66}, {56, 80}}, 8.5), Line({{56, 80}, {53, 91}}, 6.8)}),
       s);
  Fill(p, Ellipse(50, 92.5, 7, 3.2), s);
  for (double x : {46.5, 50.0, 53.5}) Detail(p, Poly({{x, 91}, {x, 94}}, false), s, 0.7);
  Detail(p, Smooth({{10, 62}, {24, 66}, {36, 66}}, false), s, 0.9);  // belly
}

QPainterPath FanLeaf(QPointF c, double r) {
  QPainterPath leaf;
  leaf.moveTo(c);
  const int lobes = 9;
  for (int i = 0; i <= lobes; ++i) {
    const double a = (200 + i * 140.0 / lobes) * kPi / 180;
    const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
    if (i == 0) {
      leaf.lineTo(pt);
    } else {
      const double am = (200 + (i - 0.5) * 140.0 / lobes) * kPi / 180;
      leaf.quadTo(c + QPointF(std::cos(am), std::sin(am)) * r * 1.18, pt);
    }
  }
  leaf.closeSubpath();
  return leaf;
}

void DrawTuskAndFan(QPainter& p, const Style& s) {
  // The hand fan on the left ...
  const QPointF c(38, 52);
  const double r = 30;
  Fill(p, FanLeaf(c, r), s);
  for (int i = 0; i <= 9; ++i) {
    const double a = (200 + i * 140.0 / 9) * kPi / 180;
    Detail(p,
           Poly({c + QPointF(std::cos(a), std::sin(a)) * 8, c + QPointF(std::cos(a), std::sin(a)) * 28.5},
                false),
           s, 0.8);
  }
  Accent(p, Union({Line({c, {38, 92}}, 4.6), Circle(c.x(), c.y(), 6)}), s);
  Dot(p, c.x(), c.y(), 2, s.detail, s);
  // ... and the elephant's tusk rising on the right, its root in a gold band.
  QPainterPath tusk;
  tusk.moveTo(60, 94);
  tusk.cubicTo(60, 66, 70, 34, 92, 8);
  tusk.cubicTo(84, 36, 80, 66, 78, 94);
  tusk.closeSubpath();
  Fill(p, tusk, s);
  Detail(p, Smooth({{68, 90}, {70, 62}, {78, 36}, {89, 14}}, false), s, 0.9);
  if (!s.haloPass) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(Poly({{63, 80}, {66, 56}, {76, 32}, {70, 56}}));
  }
  Accent(p, Poly({{57, 84}, {81, 84}, {80, 93}, {58, 93}}), s);
  Detail(p, Poly({{57.5, 88.5}, {80.5, 88.5}}, false), s, 0.9);
}

void DrawCot(QPainter& p, const Style& s) {
  // A low rope cot seen from the side and above: four turned legs, a wooden
  // frame and the woven rope between.
  const QPointF a(30, 40), b(92, 48), c(72, 70), d(8, 60);
  auto leg = [&](QPointF top) {
    Fill(p, Union({Line({top, top + QPointF(0, 24)}, 4.4), Ellipse(top.x(), top.y() + 11, 3.8, 5.5)}), s);
  };
  leg(a);
  leg(b);
  QPainterPath web = Poly({a, b, c, d});
  Accent(p, web, s);
  if (!s.haloPass) {
    p.save();
    p.setClipPath(web);
    for (int i = -8; i <= 8; ++i) {
      const QPointF u = (b - a) / 8.0, v = (d - a) / 5.0;
      Detail(p, Poly({a + u * i - v * 6, a + u * (i + 12) + v * 12}, false), s, 0.8);
      Detail(p, Poly({a + u * i + v * 12, a + u * (i + 12) - v * 6}, false), s, 0.8);
    }
    p.restore();
  }
  Fill(p, Stroke(Poly({a, b, c, d}), 5.2, Qt::SquareCap), s);
  leg(c);
  leg(d);
  for (QPointF q : {a, b, c, d}) Accent(p, Circle(q.x(), q.y(), 2.8), s);
}

QPainterPath Footprint(double cx, double cy, double scale, double degrees, bool left) {
  QPainterPath foot =
      Smooth({{0, -14}, {6, -12}, {7, -2}, {5, 9}, {4, 16}, {0, 19}, {-4, 16}, {-5, 6}, {-6, -5}, {-5, -12}});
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

QPainterPath Ear(double cx, double cy, double scale) {
  QTransform t;
  t.translate(cx, cy);
  t.scale(scale, scale);
  return t.map(Smooth({{-6, -16},
                       {4, -18},
                       {12, -12},
                       {13, -2},
                       {9, 6},
                       {4, 10},
                       {3, 16},
                       {-2, 20},
                       {-7, 17},
                       {-7, 10},
                       {-4, 4},
                       {-8, -4},
                       {-10, -11}}));
}

void DrawEarArrowAndFootprints(QPainter& p, const Style& s) {
  // Three footprints striding up the left side ...
  Fill(p, Footprint(24, 80, 0.78, -10, true), s);
  Fill(p, Footprint(42, 60, 0.78, 8, false), s);
  Fill(p, Footprint(22, 36, 0.78, -10, true), s);
  // ... an ear at the upper right ...
  Fill(p, Ear(72, 30, 1.3), s);
  Detail(p, Smooth({{66, 14}, {76, 13}, {82, 20}, {83, 30}, {78, 38}, {72, 42}}, false), s, 1.0);
  Detail(p, Smooth({{74, 24}, {70, 30}, {72, 36}, {67, 40}}, false), s, 1.0);
  Dot(p, 70, 33, 2.2, s.detail, s);
  // ... and an arrow flying up to the right below it.
  Accent(p,
         Union({Line({{50, 92}, {88, 62}}, 2.2), Poly({{95, 56.5}, {82, 60.5}, {88, 68}}),
                Poly({{50, 92}, {45, 91}, {42, 97}, {50, 94.5}}),
                Poly({{50, 92}, {51, 87}, {45, 88}, {48, 93}})}),
         s);
}

void DrawDrumAndFlute(QPainter& p, const Style& s) {
  QPainterPath body;
  body.moveTo(16, 30);
  body.cubicTo(36, 20, 64, 20, 84, 30);
  body.lineTo(84, 58);
  body.cubicTo(64, 68, 36, 68, 16, 58);
  body.closeSubpath();
  Fill(p, body, s);
  for (int i = 0; i < 7; ++i) {
    const double x0 = 22 + i * 9.5;
    Detail(p, Poly({{x0, 29.0}, {x0 + 4.75, 59}, {x0 + 9.5, 29}}, false), s, 0.9);
  }
  Accent(p, Ellipse(16, 44, 6, 15), s);
  Accent(p, Ellipse(84, 44, 6.5, 15.5), s);
  Dot(p, 84, 44, 3.4, s.detail, s);
  Dot(p, 16, 44, 2.2, s.detail, s);
  Accent(p, Stroke(Smooth({{16, 32}, {50, 8}, {84, 32}}, false), 1.8), s);  // strap
  // The bamboo flute lying in front: finger holes, bound ends.
  QTransform t;
  t.translate(50, 82);
  t.rotate(-8);
  Fill(p, t.map(Line({{-44, 0}, {44, 0}}, 6.4)), s);
  for (double x : {-38.0, -35.0, 36.0, 39.0}) Detail(p, t.map(Poly({{x, -3}, {x, 3}}, false)), s, 0.9);
  Dot(p, t.map(QPointF(-26, 0)).x(), t.map(QPointF(-26, 0)).y(), 1.7, s.detail, s);  // blow hole
  for (int i = 0; i < 6; ++i) {
    const QPointF h = t.map(QPointF(2 + i * 5.6, 0));
    Dot(p, h.x(), h.y(), 1.3, s.detail, s);
  }
}

void DrawHundredFlowers(QPainter& p, const Style& s) {
  // 40 + 33 + 27 = 100 small flowers round an empty circle.
  const int counts[] = {40, 33, 27};
  const double radii[] = {44, 35.5, 27};
  const double sizes[] = {1.55, 1.45, 1.3};
  if (!s.haloPass) {
    for (int ring = 0; ring < 3; ++ring) {
      for (int i = 0; i < counts[ring]; ++i) {
        const double a = (i + ring * 0.5) * 2 * kPi / counts[ring];
        const QPointF c(50 + radii[ring] * std::cos(a), 50 + radii[ring] * std::sin(a));
        const double r = sizes[ring];
        QPainterPath flower;
        for (int k = 0; k < 5; ++k) {
          const double b = a + k * 2 * kPi / 5;
          flower.addEllipse(c + QPointF(std::cos(b), std::sin(b)) * r * 1.15, r, r);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(s.fill);
        p.drawPath(flower.simplified());
        p.setBrush(s.detail);
        p.drawEllipse(c, r * 0.7, r * 0.7);
      }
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
  Accent(
      p,
      Union(
          {Smooth({{30, 64}, {40, 66}, {50, 65}, {60, 66}, {70, 64}, {70, 71}, {60, 72}, {40, 72}, {30, 71}}),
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
#define QRA_NAKSHATRA_ROW(name, file, planet, symbol, figure) {name, file, planet, figure},
  static const std::vector<NakshatraDef> list = {QRA_NAKSHATRA_PICTURES(QRA_NAKSHATRA_ROW)};
#undef QRA_NAKSHATRA_ROW
  return list;
}

// ---------------------------------------------------------------------------
// Sign pictures.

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

QImage RashiPicture(const SignDef& sign, int index) {
  QImage img = NewImage(kSignSize, kSignSize);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kSignSize, kSignSize);
  NightSky(p, all, 1000 + static_cast<quint32>(index));
  Crescent(p, {22, 22}, 11, -35);
  GlyphDisc(p, {138, 22}, 13, sign.glyph, QColor(200, 210, 255), QColor(20, 28, 74, 220),
            QColor(236, 240, 255));
  PlaceFigure(p, QRectF(28, 24, 104, 104), sign.figure, NightStyle());
  QFont f = Font(12, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  CentredText(p, QRectF(0, 134, kSignSize, 22), QString::fromLatin1(sign.english).toUpper(), f,
              QColor(226, 232, 255));
  Border(p, all, QColor(150, 170, 240, 160));
  return img;
}

QImage LagnaPicture(const SignDef& sign) {
  QImage img = NewImage(kSignSize, kSignSize);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kSignSize, kSignSize);
  SunriseSky(p, all, 124, 30, 2000);
  GlyphDisc(p, {22, 22}, 13, sign.glyph, QColor(255, 214, 140), QColor(90, 40, 70, 200),
            QColor(255, 226, 160));
  PlaceFigure(p, QRectF(28, 22, 104, 104), sign.figure, SunriseStyle());
  QFont f = Font(12, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  CentredText(p, QRectF(0, 134, kSignSize, 22), QString::fromLatin1(sign.english).toUpper(), f,
              QColor(255, 214, 140));
  Border(p, all, QColor(255, 200, 120, 170));
  return img;
}

struct PlanetColours {
  QColor top, bottom;
};

PlanetColours Planet(int planet) {
  static const PlanetColours colours[] = {
      {QColor(104, 86, 124), QColor(36, 26, 46)},  // Ketu: smoke violet
      {QColor(176, 78, 122), QColor(66, 20, 46)},  // Venus: rose
      {QColor(206, 96, 38), QColor(84, 26, 8)},    // Sun: orange
      {QColor(84, 124, 178), QColor(24, 40, 76)},  // Moon: silver blue
      {QColor(180, 48, 46), QColor(70, 12, 14)},   // Mars: red
      {QColor(58, 92, 104), QColor(16, 30, 36)},   // Rahu: smoke teal
      {QColor(160, 118, 30), QColor(62, 42, 6)},   // Jupiter: ochre
      {QColor(52, 64, 136), QColor(12, 16, 52)},   // Saturn: indigo
      {QColor(46, 134, 90), QColor(10, 50, 30)},   // Mercury: green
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
  CardFrame(p, QRectF(0, 0, kStarWidth, kStarHeight), QColor(236, 196, 110));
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
    p.drawLine(c + QPointF(std::cos(b), std::sin(b)) * (r - 9),
               c + QPointF(std::cos(b), std::sin(b)) * (r + 9));
    p.setFont(Font(11));
    p.setPen(text);
    const QPointF g = c + QPointF(std::cos(a), std::sin(a)) * r;
    p.drawText(QRectF(g.x() - 8, g.y() - 8, 16, 16), Qt::AlignCenter, QString(QChar(char16_t(0x2648 + i))));
  }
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
  CardTitle(p, all, QStringLiteral("Lagna"), QColor(255, 220, 150));
  Border(p, all, QColor(255, 200, 120, 170));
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
  CardTitle(p, all, QStringLiteral("Rashi"), QColor(226, 232, 255));
  Border(p, all, QColor(150, 170, 240, 160));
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
  CardTitle(p, all, QStringLiteral("Nakshatra"), QColor(255, 226, 150));
  CardFrame(p, all, QColor(236, 196, 110));
  return img;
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: draw_signstar_pictures <folder> [<contact sheet.png>]\n");
    return 2;
  }
  PictureWriter out(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  const auto& signs = Signs();
  for (int i = 0; i < static_cast<int>(signs.size()); ++i) {
    const QString file =
        QString::fromLatin1(signs[static_cast<std::size_t>(i)].file) + QStringLiteral(".png");
    ok &= out.Save(RashiPicture(signs[static_cast<std::size_t>(i)], i), QStringLiteral("rashi/") + file);
    ok &= out.Save(LagnaPicture(signs[static_cast<std::size_t>(i)]), QStringLiteral("lagna/") + file);
  }
  const auto& stars = Nakshatras();
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    const auto& n = stars[static_cast<std::size_t>(i)];
    ok &= out.Save(NakshatraPicture(n, i),
                   QStringLiteral("nakshatra/") + QString::fromLatin1(n.file) + QStringLiteral(".png"));
  }
  ok &= out.Save(LagnaInputPicture(), QStringLiteral("input/lagna.png"));
  ok &= out.Save(RashiInputPicture(), QStringLiteral("input/rashi.png"));
  ok &= out.Save(NakshatraInputPicture(), QStringLiteral("input/nakshatra.png"));
  const char* names[] = {"lagna", "rashi", "nakshatra"};
  for (int which = 0; which < 3; ++which) {
    for (int size : {16, 32, 64}) {
      ok &= out.Save(CalculatorIconImage(which, size),
                     QStringLiteral("icons/%1_%2.png").arg(QLatin1String(names[which])).arg(size));
    }
  }
  ok &= out.Save(LinkIconImage(), QStringLiteral("icons/link.png"));
  ok &= out.Save(TimeZoneHelpIconImage(), QStringLiteral("icons/tzhelp.png"));
  if (argc == 3 && !out.ContactSheet().save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    ok = false;
  }
  return ok ? 0 : 1;
}
