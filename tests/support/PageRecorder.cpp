#include "PageRecorder.h"

#include <QBrush>
#include <QPaintEngine>
#include <QPen>
#include <QPainterPath>
#include <QPolygonF>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextItem>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace qra::test {
namespace {

// Paints nothing; adds up the box of everything painted on each page, in
// device pixels (text by the boxes of its runs: their advance, ascent and
// descent), keeps each page's text by its baselines, and each shape's box
// and colour.
class MeasuringEngine : public QPaintEngine {
 public:
  MeasuringEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    // The painter hands the clip over as it was given, to be placed with
    // the transformation in force.
    QRectF clip;
    if (state.state() & QPaintEngine::DirtyClipPath) clip = state.clipPath().boundingRect();
    if (state.state() & QPaintEngine::DirtyClipRegion) clip = QRectF(state.clipRegion().boundingRect());
    if (state.state() & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion)) {
      const QRectF placed = state.transform().mapRect(clip);
      switch (state.clipOperation()) {
        case Qt::NoClip:
          clip_.reset();
          break;
        case Qt::ReplaceClip:
          clip_ = placed;
          break;
        case Qt::IntersectClip:
          clip_ = clip_ ? (*clip_ & placed) : placed;
          break;
      }
    }
    if ((state.state() & QPaintEngine::DirtyClipEnabled) && !state.isClipEnabled()) clip_.reset();
    if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush) brush_ = state.brush();
  }
  void drawPixmap(const QRectF& rect, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override { Add(rect); }
  void drawImage(const QRectF& rect, const QImage& /*image*/, const QRectF& /*source*/,
                 Qt::ImageConversionFlags /*flags*/) override {
    Add(rect);
  }
  void drawTextItem(const QPointF& origin, const QTextItem& item) override {
    const bool shown = Add(QRectF(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
    // The runs of one baseline, drawn one after the other, make a line; it
    // is hidden when none of its runs shows.
    const double baseline = transform_.map(origin).y();
    PageText& page = texts.back();
    if (page.lines.isEmpty() || std::abs(baseline - lastBaseline_) > 0.5) {
      page.lines.append(QString());
      page.shown.push_back(false);
    }
    page.lines.last() += item.text();
    page.shown.back() = page.shown.back() || shown;
    if (page.boxes.size() < static_cast<std::size_t>(page.lines.size())) {
      page.boxes.emplace_back();
      page.colours.push_back(pen_.color());
    }
    page.boxes.back() |= transform_.mapRect(QRectF(origin.x(), origin.y() - item.ascent(), item.width(),
                                                   item.ascent() + item.descent()));
    lastBaseline_ = baseline;
  }
  void drawPath(const QPainterPath& path) override { AddShape(path.boundingRect()); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode /*mode*/) override {
    AddShape(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode /*mode*/) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
    AddShape(polygon.boundingRect());
  }

  void NewPage() {
    pages.emplace_back();
    texts.emplace_back();
    marks.emplace_back();
  }

  struct PageText {
    QStringList lines;
    std::vector<bool> shown;
    std::vector<QRectF> boxes;
    std::vector<QColor> colours;
  };
  std::vector<QRectF> pages{1};
  std::vector<PageText> texts{1};
  std::vector<std::vector<RecordedPage::Mark>> marks{1};

 private:
  // What falls outside the clip is not on the page. (A line kept whole by
  // the clip has no height and is lost; nothing measured here is a lone line.)
  bool Add(const QRectF& rect) {
    QRectF placed = transform_.mapRect(rect);
    if (clip_) {
      placed &= *clip_;
      if (placed.isEmpty()) return false;
    }
    pages.back() |= placed;
    return true;
  }
  // A shape counts on the page, and as a mark, where the clip lets any of
  // it show; a line has a box without height or width, and shows where it
  // lies inside the clip or on its edge.
  void AddShape(const QRectF& rect) {
    Add(rect);
    QRectF placed = transform_.mapRect(rect);
    if (clip_) {
      const double left = std::max(placed.left(), clip_->left());
      const double right = std::min(placed.right(), clip_->right());
      const double top = std::max(placed.top(), clip_->top());
      const double bottom = std::min(placed.bottom(), clip_->bottom());
      if (left > right || top > bottom) return;
      placed = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    const QColor colour = brush_.style() != Qt::NoBrush ? brush_.color() : pen_.color();
    marks.back().push_back({placed, colour});
  }
  QTransform transform_;
  std::optional<QRectF> clip_;
  QPen pen_;
  QBrush brush_;
  double lastBaseline_ = 0;
};

// Answers for the paper, margins and resolution as `model` does, and lets
// the measuring engine start each new page.
class MeasuringPrintEngine : public QPrintEngine {
 public:
  MeasuringPrintEngine(QPrintEngine* model, MeasuringEngine* engine) : model_(model), engine_(engine) {}
  void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { model_->setProperty(key, value); }
  QVariant property(PrintEnginePropertyKey key) const override { return model_->property(key); }
  bool newPage() override {
    engine_->NewPage();
    return true;
  }
  bool abort() override { return false; }
  int metric(QPaintDevice::PaintDeviceMetric metric) const override { return model_->metric(metric); }
  QPrinter::PrinterState printerState() const override {
    return engine_->isActive() ? QPrinter::Active : QPrinter::Idle;
  }

 private:
  QPrintEngine* model_;
  MeasuringEngine* engine_;
};

// A printer whose paper, margins and resolution are those of `model` and
// whose pages are only measured.
class MeasuringPrinter : public QPrinter {
 public:
  MeasuringPrinter(QPrintEngine* printEngine, QPaintEngine* paintEngine) : QPrinter(QPrinter::HighResolution) {
    setEngines(printEngine, paintEngine);
  }
};

}  // namespace

RecordedPage RecordPrint(const platform::PrintRenderer& render, const std::function<void(QPrinter&)>& setUp) {
  QPrinter model(QPrinter::HighResolution);
  model.setOutputFormat(QPrinter::PdfFormat);
  if (setUp) setUp(model);
  MeasuringEngine engine;
  MeasuringPrintEngine printEngine(model.printEngine(), &engine);
  RecordedPage page;
  {
    MeasuringPrinter printer(&printEngine, &engine);
    page.rendered = render(printer);
  }
  page.resolution = model.resolution();
  page.paper = model.paperRect(QPrinter::DevicePixel);
  page.page = model.pageRect(QPrinter::DevicePixel);
  // The painter's origin is the top left of the page inside the margins.
  for (const QRectF& drawn : engine.pages) page.pages.push_back(drawn.translated(page.page.topLeft()));
  for (const QRectF& drawn : page.pages) page.drawn |= drawn;
  for (std::vector<RecordedPage::Mark>& marks : engine.marks) {
    for (RecordedPage::Mark& mark : marks) mark.box.translate(page.page.topLeft());
    page.marks.push_back(std::move(marks));
  }
  for (const MeasuringEngine::PageText& text : engine.texts) {
    page.lines.push_back(text.lines);
    page.lineBoxes.emplace_back();
    for (const QRectF& box : text.boxes) page.lineBoxes.back().push_back(box.translated(page.page.topLeft()));
    page.lineColours.push_back(text.colours);
    page.hiddenLines.emplace_back();
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
      if (!text.shown[static_cast<std::size_t>(i)]) page.hiddenLines.back() << text.lines[i];
    }
  }
  return page;
}

RecordedPage RecordPrintJob(const std::function<void()>& print) {
  RecordedPage printed;
  const platform::PrintHook previous =
      platform::SetPrintHook([&printed](const platform::PrintJob& /*job*/, const platform::PrintRenderer& render) {
        printed = RecordPrint(render);
        return printed.rendered ? platform::PrintOutcome::Printed : platform::PrintOutcome::Failed;
      });
  print();
  platform::SetPrintHook(previous);
  return printed;
}

QStringList LinesWithoutPageNumbers(const RecordedPage& printed) {
  QStringList lines;
  for (std::size_t page = 0; page < printed.lines.size(); ++page) {
    QStringList own = printed.lines[page];
    if (!own.isEmpty() && own.last() == QString::number(page + 1)) own.removeLast();
    lines += own;
  }
  return lines;
}

}  // namespace qra::test
