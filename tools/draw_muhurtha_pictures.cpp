// Draws the pictures of the Muhurtha window and writes them as PNG files:
//
//   draw_muhurtha_pictures <folder> [<contact sheet.png>]
//
// <folder> is normally src/muhurtha/pictures. The optional contact sheet shows
// every picture on one page, for looking them over together.
//
// Drawn with the same kit and in the same manner as the sign and star
// pictures (see draw_signstar_pictures.cpp). The build does not run this
// program; run it by hand after changing a drawing, squeeze the files it
// writes losslessly (optipng -quiet -o5 -strip all) and commit them.
//
// Files written: muhurtha.png (the picture that opens the analysis report,
// 101 x 95), banner.png (the strip behind the banner of every page, 760 x
// 58), birth.png and moment.png (beside the birth details and the muhurtha
// details, 128 x 176) and icons/ (the window's icon in 16, 32 and 64 pixels,
// the link icon and the time-zone help icon).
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

#include "picture_kit.h"

namespace {

using namespace qra::drawing;

constexpr int kReportWidth = 101;
constexpr int kReportHeight = 95;
constexpr int kBannerWidth = 760;
constexpr int kBannerHeight = 58;
constexpr int kCardWidth = 128;
constexpr int kCardHeight = 176;

// ---------------------------------------------------------------------------
// Figures, in 100 x 100 units.

// The sacred pot: a round belly, a neck bound with a thread, mango leaves
// fanning out of the mouth and a coconut on top.
void DrawKalasha(QPainter& p, const Style& s) {
  // Seven leaves, the outer ones drooping over the rim.
  for (int i = 0; i < 7; ++i) {
    const double a = (-90 + (i - 3) * 30) * kPi / 180;
    const QPointF tip(50 + 34 * std::cos(a), 40 + 30 * std::sin(a) + (i == 0 || i == 6 ? 8 : 0));
    Accent(p, Petal({50, 40}, tip, 5.2), s);
    Detail(p, Poly({{50, 40}, QPointF(50, 40) + (tip - QPointF(50, 40)) * 0.85}, false), s, 0.7);
  }
  Fill(p, Ellipse(50, 24, 10.5, 12.5), s);  // coconut
  for (double dx : {-4.0, 0.0, 4.0})
    Detail(p, Smooth({{50 + dx * 0.4, 13}, {50 + dx, 24}, {50 + dx * 0.4, 35}}, false), s, 0.7);
  QPainterPath pot;
  pot.moveTo(38, 40);
  pot.lineTo(62, 40);
  pot.cubicTo(60, 44, 58, 46, 60, 50);
  pot.cubicTo(80, 56, 84, 80, 68, 90);
  pot.lineTo(32, 90);
  pot.cubicTo(16, 80, 20, 56, 40, 50);
  pot.cubicTo(42, 46, 40, 44, 38, 40);
  pot.closeSubpath();
  Fill(p, pot, s);
  Accent(p, Poly({{35, 37}, {65, 37}, {63, 42}, {37, 42}}), s);  // the rim
  Accent(p, Smooth({{40, 49}, {50, 51}, {60, 49}, {60, 53}, {50, 55}, {40, 53}}, true, 0.5),
         s);  // the thread
  Detail(p, Smooth({{25, 70}, {50, 75}, {75, 70}}, false), s, 1.0);
  for (double x = 30; x <= 70; x += 8) Dot(p, x, 73 + (x == 50 ? 1 : 0.5), 1.4, s.detail, s);
  Accent(p, Poly({{30, 89}, {70, 89}, {74, 95}, {26, 95}}), s);  // the stand
}

// A clock dial that is also the Sun: rays round a face with twelve marks and
// two hands.
void SunDial(QPainter& p, QPointF c, double r, int rays, bool marks) {
  p.setPen(Qt::NoPen);
  QRadialGradient glow(c, r * 2.0);
  glow.setColorAt(0, QColor(255, 236, 170, 170));
  glow.setColorAt(1, QColor(255, 200, 110, 0));
  p.setBrush(glow);
  p.drawEllipse(c, r * 2.0, r * 2.0);
  for (int i = 0; i < rays; ++i) {
    const double a = (i + 0.5) * 2 * kPi / rays;
    const double w = kPi / rays * 0.45;
    p.setBrush(QColor(255, 214, 110));
    p.drawPath(Poly({c + QPointF(std::cos(a - w), std::sin(a - w)) * r * 1.05,
                     c + QPointF(std::cos(a), std::sin(a)) * r * 1.45,
                     c + QPointF(std::cos(a + w), std::sin(a + w)) * r * 1.05}));
  }
  QRadialGradient face(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  face.setColorAt(0, QColor(255, 255, 244));
  face.setColorAt(1, QColor(255, 228, 160));
  p.setPen(QPen(QColor(176, 104, 24), std::max(1.0, r / 11)));
  p.setBrush(face);
  p.drawEllipse(c, r, r);
  if (marks) {
    for (int i = 0; i < 12; ++i) {
      const double a = i * kPi / 6;
      const double inner = i % 3 == 0 ? 0.72 : 0.8;
      p.setPen(QPen(QColor(120, 60, 16), i % 3 == 0 ? r / 12 : r / 20, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * inner,
                 c + QPointF(std::cos(a), std::sin(a)) * r * 0.9);
    }
  }
  // The hands stand at the chosen moment, a little before ten past ten.
  p.setPen(QPen(QColor(70, 30, 8), r / 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, c + QPointF(std::cos(-150 * kPi / 180), std::sin(-150 * kPi / 180)) * r * 0.5);
  p.setPen(QPen(QColor(70, 30, 8), r / 12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, c + QPointF(std::cos(-40 * kPi / 180), std::sin(-40 * kPi / 180)) * r * 0.74);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 40, 30));
  p.drawEllipse(c, r / 9, r / 9);
}

Style KalashaStyle() {
  Style s;
  QLinearGradient g(20, 0, 80, 0);
  g.setColorAt(0, QColor(255, 226, 130));
  g.setColorAt(0.45, QColor(236, 170, 60));
  g.setColorAt(1, QColor(176, 100, 26));
  s.fill = g;
  s.outline = QColor(80, 36, 8);
  s.detail = QColor(150, 40, 24);
  QLinearGradient a(0, 0, 0, 100);
  a.setColorAt(0, QColor(120, 196, 90));
  a.setColorAt(1, QColor(40, 120, 50));
  s.accent = a;
  s.accentOutline = QColor(20, 60, 24);
  s.water = QColor(255, 240, 200);
  s.halo = QColor(255, 240, 200, 60);
  s.outlineWidth = 1.2;
  return s;
}

// ---------------------------------------------------------------------------
// Pictures.

// The picture at the head of the analysis report: the Sun as a clock dial
// over the horizon, the Moon and stars above, the kalasha in front.
QImage ReportPicture() {
  QImage img = NewImage(kReportWidth, kReportHeight);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kReportWidth, kReportHeight);
  QLinearGradient sky(all.topLeft(), all.bottomLeft());
  sky.setColorAt(0, QColor(34, 36, 100));
  sky.setColorAt(0.5, QColor(150, 70, 120));
  sky.setColorAt(0.8, QColor(246, 140, 80));
  sky.setColorAt(1, QColor(255, 200, 120));
  p.fillRect(all, sky);
  Stars(p, QRectF(0, 0, kReportWidth, 34), 14, 5001, QColor(255, 246, 230));
  Crescent(p, {16, 15}, 8, -35);
  SunDial(p, {40, 50}, 21, 12, true);
  QPainterPath land;
  land.moveTo(0, 76);
  land.cubicTo(24, 71, 52, 75, 70, 73);
  land.cubicTo(84, 72, 94, 74, kReportWidth, 73);
  land.lineTo(kReportWidth, kReportHeight);
  land.lineTo(0, kReportHeight);
  land.closeSubpath();
  QLinearGradient lg(0, 72, 0, kReportHeight);
  lg.setColorAt(0, QColor(96, 34, 50));
  lg.setColorAt(1, QColor(44, 12, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(lg);
  p.drawPath(land);
  PlaceFigure(p, QRectF(44, 28, 62, 62), DrawKalasha, KalashaStyle());
  Border(p, all, QColor(236, 196, 110));
  return img;
}

// The strip behind every page's banner: light enough for dark text on it,
// with faint marks of the day and night at its ends and a gold rule below.
QImage BannerPicture() {
  QImage img = NewImage(kBannerWidth, kBannerHeight);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kBannerWidth, kBannerHeight);
  QLinearGradient bg(all.topLeft(), all.topRight());
  bg.setColorAt(0, QColor(255, 250, 236));
  bg.setColorAt(0.6, QColor(255, 244, 222));
  bg.setColorAt(1, QColor(252, 230, 196));
  p.fillRect(all, bg);
  p.save();
  p.setClipRect(all);
  p.setOpacity(0.2);
  SunDial(p, {kBannerWidth - 34.0, 30}, 24, 16, true);
  p.setOpacity(0.24);
  Crescent(p, {kBannerWidth - 86.0, 16}, 9, -35);
  p.restore();
  // A thin line of the 27 lunar mansions along the foot of the strip.
  for (int i = 0; i < 27; ++i) {
    const double x = 16 + i * (kBannerWidth - 32.0) / 26;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 150, 60, i % 3 == 0 ? 110 : 70));
    p.drawPath(StarShape(x, 51, i % 3 == 0 ? 2.6 : 1.8, i % 3 == 0 ? 1.0 : 0.7, 5));
  }
  QLinearGradient rule(all.topLeft(), all.topRight());
  rule.setColorAt(0, QColor(236, 196, 110, 0));
  rule.setColorAt(0.15, QColor(216, 160, 70));
  rule.setColorAt(0.85, QColor(216, 160, 70));
  rule.setColorAt(1, QColor(236, 196, 110, 0));
  p.fillRect(QRectF(0, kBannerHeight - 2.5, kBannerWidth, 1.5), rule);
  return img;
}

// Beside the birth details: the native's chart in the northern style under
// the Moon and the birth star.
QImage BirthPicture() {
  QImage img = NewImage(kCardWidth, kCardHeight);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kCardWidth, kCardHeight);
  NightSky(p, all, 5002);
  const QRectF chart(24, 40, 80, 80);
  p.setPen(QPen(QColor(236, 196, 110), 1.6));
  p.setBrush(QColor(20, 26, 70, 200));
  p.drawRect(chart);
  p.setPen(QPen(QColor(236, 196, 110), 1.1));
  p.drawLine(chart.topLeft(), chart.bottomRight());
  p.drawLine(chart.topRight(), chart.bottomLeft());
  const QPointF c = chart.center();
  p.drawPolygon(QPolygonF({QPointF(c.x(), chart.top()), QPointF(chart.right(), c.y()),
                           QPointF(c.x(), chart.bottom()), QPointF(chart.left(), c.y())}));
  // The Moon in the first house, the birth star above the chart.
  Crescent(p, {c.x(), c.y() - 18}, 8, -40);
  p.setPen(QPen(QColor(90, 50, 10), 0.8));
  p.setBrush(QColor(255, 236, 160));
  p.drawPath(StarShape(c.x(), 22, 10, 4, 5));
  p.setBrush(QColor(255, 244, 214));
  p.drawPath(StarShape(c.x() - 26, 26, 4, 1.6, 5));
  p.drawPath(StarShape(c.x() + 26, 26, 4, 1.6, 5));
  CardTitle(p, all, QStringLiteral("Birth"), QColor(226, 232, 255));
  CardFrame(p, all, QColor(150, 170, 240));
  return img;
}

// Beside the muhurtha details: the dial of the chosen moment rising as the
// Sun, the kalasha on the land before it.
QImage MomentPicture() {
  QImage img = NewImage(kCardWidth, kCardHeight);
  QPainter p(&img);
  Begin(p);
  const QRectF all(0, 0, kCardWidth, kCardHeight);
  SunriseSky(p, all, 120, 10, 5003);
  SunDial(p, {kCardWidth / 2.0, 64}, 30, 16, true);
  PlaceFigure(p, QRectF(34, 80, 60, 60), DrawKalasha, KalashaStyle());
  CardTitle(p, all, QStringLiteral("Muhurtha"), QColor(255, 220, 150));
  CardFrame(p, all, QColor(236, 196, 110));
  return img;
}

// The window's icon: the dial of the chosen moment on a saffron tile, with
// the Moon at its shoulder where there is room for it.
QImage WindowIconImage(int size) {
  QImage img = NewImage(size, size);
  QPainter p(&img);
  Begin(p);
  p.scale(size / 64.0, size / 64.0);
  const bool small = size < 24;
  IconTile(p, 64, QColor(250, 170, 70), QColor(150, 40, 40));
  SunDial(p, {32, small ? 32.0 : 35.0}, small ? 22 : 17, small ? 0 : 12, !small);
  if (!small) Crescent(p, {50, 13}, 8, -35);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: draw_muhurtha_pictures <folder> [<contact sheet.png>]\n");
    return 2;
  }
  PictureWriter out(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  ok &= out.Save(ReportPicture(), QStringLiteral("muhurtha.png"));
  ok &= out.Save(BannerPicture(), QStringLiteral("banner.png"));
  ok &= out.Save(BirthPicture(), QStringLiteral("birth.png"));
  ok &= out.Save(MomentPicture(), QStringLiteral("moment.png"));
  for (int size : {16, 32, 64}) {
    ok &= out.Save(WindowIconImage(size), QStringLiteral("icons/muhurtha_%1.png").arg(size));
  }
  ok &= out.Save(LinkIconImage(), QStringLiteral("icons/link.png"));
  ok &= out.Save(TimeZoneHelpIconImage(), QStringLiteral("icons/tzhelp.png"));
  if (argc == 3 && !out.ContactSheet().save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    ok = false;
  }
  return ok ? 0 : 1;
}
