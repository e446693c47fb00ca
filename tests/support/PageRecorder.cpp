#include "PageRecorder.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QPrinter>
#include <QTextItem>
#include <QTransform>

namespace qra::test {
namespace {

// Paints nothing; adds up the box of everything painted, in device pixels.
class MeasuringEngine : public QPaintEngine {
 public:
  MeasuringEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF& rect, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override { Add(rect); }
  void drawImage(const QRectF& rect, const QImage& /*image*/, const QRectF& /*source*/,
                 Qt::ImageConversionFlags /*flags*/) override {
    Add(rect);
  }
  void drawTextItem(const QPointF& origin, const QTextItem& item) override {
    Add(QRectF(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
  }
  void drawPath(const QPainterPath& path) override { Add(path.boundingRect()); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode /*mode*/) override {
    Add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode /*mode*/) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
    Add(polygon.boundingRect());
  }

  QRectF drawn;

 private:
  void Add(const QRectF& rect) { drawn |= transform_.mapRect(rect); }
  QTransform transform_;
};

// A printer whose paper, margins and resolution are those of `model` (its
// print engine answers for them) and whose painting goes to `engine`.
class MeasuringPrinter : public QPrinter {
 public:
  MeasuringPrinter(QPrinter& model, QPaintEngine* engine) : QPrinter(QPrinter::HighResolution) {
    setEngines(model.printEngine(), engine);
  }
};

}  // namespace

RecordedPage RecordPrint(const platform::PrintRenderer& render, const std::function<void(QPrinter&)>& setUp) {
  QPrinter model(QPrinter::HighResolution);
  model.setOutputFormat(QPrinter::PdfFormat);
  if (setUp) setUp(model);
  MeasuringEngine engine;
  RecordedPage page;
  {
    MeasuringPrinter printer(model, &engine);
    page.rendered = render(printer);
  }
  page.resolution = model.resolution();
  page.paper = model.paperRect(QPrinter::DevicePixel);
  page.page = model.pageRect(QPrinter::DevicePixel);
  // The painter's origin is the top left of the page inside the margins.
  page.drawn = engine.drawn.translated(page.page.topLeft());
  return page;
}

}  // namespace qra::test
