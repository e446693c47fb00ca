#pragma once
// The South Indian chart: a 4 x 4 grid whose twelve outer cells are the
// signs, fixed in place, the four centre cells left empty. Pisces is the top
// left cell and the signs run clockwise: top row Pisces, Aries, Taurus,
// Gemini; right column down to Virgo in the bottom right corner; bottom row
// from the right Virgo to Sagittarius; left column up from Sagittarius to
// Pisces. Each cell carries its sign number, "1" (Aries) to "12" (Pisces).
//
// Use (see ChartPicture.h for the box texts):
//
//   // the birth chart: boxes lblPlanets_0..11, numbers lblSouthPosition_0..11
//   auto* picSouthRasi = new SouthIndianChart(parent);
//
//   // a chart of a window with one array of boxes for several charts:
//   // boxes lblPlanet_36..47, numbers lblRashiPosition_36..47 at the top
//   // right of each cell, texts starting at the top left, a centre title
//   auto* navamsa = new SouthIndianChart(parent, {"lblPlanet", "lblRashiPosition", 36});
//   navamsa->SetSignNumberCorner(Qt::TopRightCorner);
//   navamsa->SetBoxAlignment(Qt::AlignLeft | Qt::AlignTop);
//   navamsa->SetTitle("Navamsa");
#include <QPoint>

#include "charts/ui/ChartPicture.h"

namespace qra::charts::ui {

class SouthIndianChart : public ChartPicture {
  Q_OBJECT

 public:
  explicit SouthIndianChart(QWidget* parent = nullptr,
                            const ChartLabelNames& names = {QStringLiteral("lblPlanets"),
                                                            QStringLiteral("lblSouthPosition"), 0});

  // The corner of its cell where a sign number sits (default bottom right).
  void SetSignNumberCorner(Qt::Corner corner);
  Qt::Corner SignNumberCorner() const { return numberCorner_; }

  // Grid cell of sign i: x the column, y the row, 0..3 from the top left.
  static QPoint CellOfSign(int sign);
  // Sign of a grid cell, or -1 for the four centre cells and outside cells.
  static int SignAtCell(int column, int row);

 protected:
  void DrawLines(QPainter& painter, const QRectF& square) const override;
  QRectF BoxRect(int sign, const QRectF& square) const override;
  QPolygonF BoxShape(int sign, const QRectF& square) const override;
  QRectF NumberRect(int sign, const QRectF& square) const override;
  QRectF CentreOf(const QRectF& square) const override;

 private:
  QRectF CellRect(int sign, const QRectF& square) const;

  Qt::Corner numberCorner_ = Qt::BottomRightCorner;
};

}  // namespace qra::charts::ui
