#pragma once
// The drawing kit shared by the picture generators (draw_signstar_pictures,
// draw_muhurtha_pictures): shapes, the two-pass figure painting, backgrounds,
// lettering, the small label icons and the writing of the PNG files.
//
// Figures are drawn in a box of 100 x 100 units and placed into a picture by
// PlaceFigure. Everything is plain QPainter work with the DejaVu fonts, so the
// same build on the same fonts draws the same pixels.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qra::drawing {

inline constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Shapes.

QPainterPath Circle(double cx, double cy, double r);
QPainterPath Rotated(const QPainterPath& path, double degrees, double cx, double cy);
QPainterPath Moved(const QPainterPath& path, double dx, double dy);
QPainterPath MirroredX(const QPainterPath& path, double axis = 50);
QPainterPath MirroredY(const QPainterPath& path, double axis = 50);
QPainterPath Ellipse(double cx, double cy, double rx, double ry, double degrees = 0);
QPainterPath Poly(std::initializer_list<QPointF> points, bool closed = true);
// A smooth curve through the points (Catmull-Rom, drawn as cubic pieces).
QPainterPath Smooth(const std::vector<QPointF>& pts, bool closed = true, double tension = 1.0);
// The outline of a line of the given width, with round ends.
QPainterPath Stroke(const QPainterPath& centre, double width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath Line(std::initializer_list<QPointF> points, double width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath Union(std::initializer_list<QPainterPath> parts);
// A four- or more-pointed star.
QPainterPath StarShape(double cx, double cy, double outer, double inner, int points, double startDeg = -90);
// A leaf or petal from its base to its tip.
QPainterPath Petal(QPointF base, QPointF tip, double width);
// An Archimedean spiral as a centre line.
QPainterPath Spiral(double cx, double cy, double r0, double r1, double startDeg, double turns,
                    int steps = 80);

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

// A main part: the fill brush with the outline.
void Fill(QPainter& p, const QPainterPath& path, const Style& s);
// A part in the accent brush with its own outline.
void Accent(QPainter& p, const QPainterPath& path, const Style& s);
// A part in colours of its own (fire, coral, clay), with the same halo.
void Painted(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& outline,
             const Style& s);
// A detail line drawn on top of a part (no halo).
void Detail(QPainter& p, const QPainterPath& centre, const Style& s, double width);
void Dot(QPainter& p, double x, double y, double r, const QColor& c, const Style& s);
void WaterLine(QPainter& p, const QPainterPath& centre, const Style& s, double width);
// A line that narrows from base to tip, drawn as short pieces.
void TaperedLine(QPainter& p, const QPainterPath& centre, double w0, double w1, const Style& s);

using Figure = std::function<void(QPainter&, const Style&)>;

void PaintFigure(QPainter& p, const Figure& f, const Style& style);
// Paints the figure (drawn in 100 x 100 units) into the box.
void PlaceFigure(QPainter& p, const QRectF& box, const Figure& f, const Style& s);

// Light figures outlined in navy on a night sky; dark figures outlined in
// gold against a sunrise.
Style NightStyle();
Style SunriseStyle();

// ---------------------------------------------------------------------------
// Pictures, backgrounds and lettering.

QImage NewImage(int w, int h);
// Antialiased shapes and text.
void Begin(QPainter& p);

QFont Font(double pixelSize, bool bold = false, bool condensed = false, bool serif = false);
void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
                 const QColor& shadow = QColor(0, 0, 0, 140));
// The largest font not above maxSize in which the text fits the width.
QFont FittedFont(const QString& text, double width, double maxSize, bool bold, bool condensed, bool serif,
                 double spacing = 0);

// Scattered stars of random size and brightness; the same seed gives the same sky.
void Stars(QPainter& p, const QRectF& area, int count, quint32 seed, const QColor& color);
// A glowing crescent Moon, its dark side towards angleDeg.
void Crescent(QPainter& p, QPointF c, double r, double angleDeg);
void NightSky(QPainter& p, const QRectF& r, quint32 seed);
// Sky from deep blue to the glow of the rising Sun, the Sun on the horizon at
// horizonY and dark land below it.
void SunriseSky(QPainter& p, const QRectF& r, double horizonY, double sunRadius, quint32 seed);

// A plain border just inside the picture's edge.
void Border(QPainter& p, const QRectF& all, const QColor& colour);
// The frame of a card (a nakshatra-sized picture): a rounded line in the
// colour and a fine light line inside it.
void CardFrame(QPainter& p, const QRectF& all, const QColor& colour);
// The title at the foot of a card, in bold serif letters.
void CardTitle(QPainter& p, const QRectF& all, const QString& text, const QColor& colour);

// ---------------------------------------------------------------------------
// Icons.

// The rounded tile behind an icon drawn in 64 x 64 units.
void IconTile(QPainter& p, double size, const QColor& top, const QColor& bottom);
// 16 x 16: the globe beside a link label and the clock beside "TZ Help".
QImage LinkIconImage();
QImage TimeZoneHelpIconImage();

// ---------------------------------------------------------------------------
// Writing the files.

class PictureWriter {
 public:
  explicit PictureWriter(QString folder) : folder_(std::move(folder)) {}
  // Writes the picture as <folder>/<name>, making the folders it needs.
  bool Save(const QImage& img, const QString& name);
  // Every picture written so far, on one page, in rows.
  QImage ContactSheet() const;

 private:
  QString folder_;
  std::vector<QImage> written_;
};

}  // namespace qra::drawing
