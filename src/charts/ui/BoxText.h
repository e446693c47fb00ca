#pragma once
// Fitting the names of a chart box into its house, so that every name stays
// whole and inside: one name per row at the box's own size when they fit,
// else a smaller size down to kMinimumBoxPointSize, and when even that does
// not hold them, several names share a row (the rows follow the house's
// shape, so a triangle takes more names in its wide rows).
//
//   BoxTextPlace place;
//   place.shape = house;                    // convex polygon, widget coordinates
//   place.keepClear = {signNumberRect};
//   place.anchor = house.boundingRect().center();
//   const BoxTextLayout layout = LayoutBoxText("Asc\nSurya\nBudha", place, font, Qt::AlignCenter, widget);
//   for (const auto& item : layout.items) ... item.text drawn at item.rect in layout.font
#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

class QPaintDevice;

namespace qra::charts::ui {

// The smallest size a chart box shrinks its names to (points).
inline constexpr double kMinimumBoxPointSize = 6.0;

struct BoxTextPlace {
  QPolygonF shape;               // where the names may go: a convex polygon
  std::vector<QRectF> keepClear;  // parts of it that must stay free (the sign number)
  QPointF anchor;                // the names centre on it where they can
};

struct BoxTextLayout {
  struct Item {
    QString text;
    QRectF rect;  // where the name is drawn: its advance and the font's height
  };
  QFont font;
  std::vector<Item> items;  // the box's non-empty lines, in order
  bool wrapped = false;     // some row holds more than one name
  bool fits = true;         // every name lies inside the shape, clear of keepClear

  QRectF Bounds() const;
};

// Lays out the lines of `text` ("\n" breaks a line) in `place`, starting at
// the size of `font` and shrinking in half points down to `minimumPointSize`.
// Horizontal alignment left or centred (on the anchor), vertical top or
// centred (on the anchor). Sizes are measured for `device` (may be null).
// When nothing fits, the names are wrapped at the smallest size from the top
// of the shape and `fits` is false.
BoxTextLayout LayoutBoxText(const QString& text, const BoxTextPlace& place, const QFont& font,
                            Qt::Alignment alignment, const QPaintDevice* device,
                            double minimumPointSize = kMinimumBoxPointSize);

}  // namespace qra::charts::ui
