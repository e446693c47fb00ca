#pragma once
// A drawn chart of the twelve signs with one text box per sign laid over the
// drawing: the common part of the South, North and East Indian charts.
//
//   auto* chart = new qra::charts::ui::SouthIndianChart(parent);
//   chart->SetBoxTexts({"", "Asc\nSurya", ...});   // box i is sign i, 0 Aries .. 11 Pisces
//   chart->SetBoxText(4, "Guru");
//   chart->SetTitle("Rashi Chart");                // text in the middle of the chart
//
// The boxes are borderless labels (QLabel, objectName <box name>_<index>)
// whose text may run to several lines; "\n" and "\r\n" both break a line.
// Every name of a box stays whole inside its house: the names shrink from the
// box font down to kMinimumBoxPointSize and then share rows (see BoxText.h);
// the label covers the names as they are laid out.
// Charts that carry fixed sign numbers show "1" (Aries) to "12" (Pisces) in
// labels of their own (objectName <number name>_<index>). The chart is drawn
// in the largest square that fits the widget; labels follow its size.
#include <QColor>
#include <QFrame>
#include <QRectF>
#include <QString>
#include <array>

#include "charts/ui/BoxText.h"

class QLabel;
class QPainter;

namespace qra::charts::ui {

inline constexpr int kChartSigns = 12;

using ChartBoxTexts = std::array<QString, kChartSigns>;

struct ChartColours {
  QColor background{255, 251, 236};
  QColor lines{128, 0, 0};
  QColor boxText{0, 0, 128};
  QColor signNumbers{150, 90, 60};
  QColor title{128, 0, 0};
};

// How the labels of a chart are named: boxes <box>_<first + i>, sign numbers
// <number>_<first + i>. Several charts in one window can so keep one array
// of names between them (e.g. lblPlanet_0 .. lblPlanet_83).
struct ChartLabelNames {
  QString box;
  QString number;  // empty: the chart shows no sign numbers
  int firstIndex = 0;
};

class ChartPicture : public QFrame {
  Q_OBJECT

 public:
  // Box texts, box i for sign i.
  void SetBoxTexts(const ChartBoxTexts& texts);
  void SetBoxText(int sign, const QString& text);
  QString BoxText(int sign) const;
  ChartBoxTexts BoxTexts() const;
  void ClearBoxes();

  // The label of box i, and of sign number i (nullptr without numbers).
  QLabel* Box(int sign) const;
  QLabel* SignNumber(int sign) const;
  bool HasSignNumbers() const { return signNumbers_[0] != nullptr; }

  // Text in the middle of the chart (its empty centre); empty shows none.
  void SetTitle(const QString& title);
  QString Title() const;
  QLabel* TitleLabel() const { return title_; }

  // Where the box texts sit inside their boxes (default: centred).
  void SetBoxAlignment(Qt::Alignment alignment);
  // The size the names of a box start at; they shrink from it when the box
  // cannot hold them.
  void SetBoxFont(const QFont& font);
  // How the names of box i are laid out now (widget coordinates).
  const BoxTextLayout& BoxLayout(int sign) const;
  // Where the names of box i may go (widget coordinates).
  BoxTextPlace BoxPlace(int sign) const;
  void SetColours(const ChartColours& colours);
  const ChartColours& Colours() const { return colours_; }

  // The square the chart is drawn in, and its empty centre (for a title or
  // a picture), in widget coordinates.
  QRectF ChartSquare() const;
  QRectF CentreRect() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  ChartPicture(QWidget* parent, const ChartLabelNames& names);

  // The drawing of the chart in `square` (lines only; the background is
  // filled before).
  virtual void DrawLines(QPainter& painter, const QRectF& square) const = 0;
  // Where box i's text centres, and where an empty box's label lies.
  virtual QRectF BoxRect(int sign, const QRectF& square) const = 0;
  // The whole room of box i's text: its house (default: BoxRect).
  virtual QPolygonF BoxShape(int sign, const QRectF& square) const;
  // Where sign number i goes (only called when the chart has numbers).
  virtual QRectF NumberRect(int sign, const QRectF& square) const;
  // The empty centre of the chart.
  virtual QRectF CentreOf(const QRectF& square) const = 0;

  // Re-places the labels (after a change of the geometry rules).
  void PlaceLabels();
  // Fits box i's text into its house and places its label over it.
  void LayoutBox(int sign);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyColours();

  std::array<QLabel*, kChartSigns> boxes_{};
  std::array<BoxTextLayout, kChartSigns> layouts_{};
  QFont boxFont_;
  Qt::Alignment boxAlignment_ = Qt::AlignCenter;
  std::array<QLabel*, kChartSigns> signNumbers_{};
  QLabel* title_ = nullptr;
  ChartColours colours_;
};

// A line break of the box texts: CR LF and a lone CR become "\n".
QString NormaliseLineBreaks(QString text);

}  // namespace qra::charts::ui
