#pragma once
// Stands in for one printed page while the text layout draws on it: all
// that is drawn goes on to `page`, the painter of the printer, as it is
// drawn, placed and clipped on top of the page painter's own placing and
// clip as they are when the canvas is made, except text whose middle lies
// above `top` or from `bottom` down (in the page painter's coordinates).
// Asked for a page, the layout also draws the line just above it of a
// paragraph that began on an earlier page. The page's clip hides that line,
// but a PDF file keeps it for copying, searching and reading out, so a line
// at a page break would be there twice. Text goes to the printer's engine
// itself, once the painter has handed it its state: the painter would draw
// an underline (or other line) of its own over the one that comes here
// after the text. While the canvas is drawn on, the page painter takes the
// canvas painter's pen, brush, font and the rest: save and restore it around.
//
//   QPainter page(&printer);
//   page.save();
//   {
//     PageCanvas canvas(page, area.top(), area.bottom());
//     QPainter onPage(&canvas);
//     document->documentLayout()->draw(&onPage, context);
//   }
//   page.restore();
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

class QPainter;

namespace qra::platform {

class PageCanvas : public QPaintDevice {
 public:
  PageCanvas(QPainter& page, double top, double bottom);
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine : public QPaintEngine {
   public:
    Engine(QPainter& page, double top, double bottom);
    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;

   private:
    QPainter& page_;
    double top_;
    double bottom_;
    QTransform pageTransform_;
    bool pageClipped_;
    QPainterPath pageClip_;
    QTransform transform_;  // the canvas painter's
  };

  const QPaintDevice& device_;
  mutable Engine engine_;
};

}  // namespace qra::platform
