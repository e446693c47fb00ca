/*
 * Makes a paint device whose drawing lands on an existing page painter, so code that paints
 * through its own QPainter draws onto the page. The canvas reports the page device's metrics, and
 * its engine replays each state change of the canvas painter on the page painter, on top of the
 * page's own transformation and clip as they were when the canvas was made. Text whose vertical
 * middle falls outside [top, bottom) is dropped; shapes, lines and pictures are drawn without that
 * test. The page painter is held by reference, so it must stay active while the canvas is painted
 * on.
 */
#include "platform/PageCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qra::platform {

PageCanvas::PageCanvas(QPainter& page, double top, double bottom)
    : device_(*page.device()), engine_(page, top, bottom) {}

// Sizes and resolutions come from the page's device, so fonts and lengths measured through a
// canvas painter match the page. The device pixel ratio is cut to a whole number: 1.5 reports 1.
int PageCanvas::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return device_.width();
    case PdmHeight:
      return device_.height();
    case PdmWidthMM:
      return device_.widthMM();
    case PdmHeightMM:
      return device_.heightMM();
    case PdmNumColors:
      return device_.colorCount();
    case PdmDepth:
      return device_.depth();
    case PdmDpiX:
      return device_.logicalDpiX();
    case PdmDpiY:
      return device_.logicalDpiY();
    case PdmPhysicalDpiX:
      return device_.physicalDpiX();
    case PdmPhysicalDpiY:
      return device_.physicalDpiY();
    case PdmDevicePixelRatio:
      return static_cast<int>(device_.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(std::lround(device_.devicePixelRatio() * devicePixelRatioFScale()));
    default:
      return QPaintDevice::metric(metric);
  }
}

PageCanvas::Engine::Engine(QPainter& page, double top, double bottom)
    : QPaintEngine(QPaintEngine::AllFeatures),
      page_(page),
      top_(top),
      bottom_(bottom),
      pageTransform_(page.worldTransform()),
      pageClipped_(page.hasClipping()),
      pageClip_(pageClipped_ ? page.clipPath() : QPainterPath()) {}

void PageCanvas::Engine::updateState(const QPaintEngineState& state) {
  const QPaintEngine::DirtyFlags dirty = state.state();
  // Where the canvas is placed and clipped, on top of the page's own
  // placing and clip: the page painter's transformation and clip as they
  // were when the canvas was made, then the canvas painter's whole
  // transformation and clip (in that transformation's coordinates).
  if (dirty & (DirtyTransform | DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
    // The clip path is taken in the page painter's current transformation, so the saved
    // transformation is restored before the saved clip is set, and only then combined with the
    // canvas's. With a canvas shift of (10, 0) and a page scale of 2, the canvas point (0, 0)
    // lands at (20, 0).
    transform_ = state.transform();
    page_.setWorldTransform(pageTransform_);
    page_.setClipPath(pageClip_);
    page_.setClipping(pageClipped_);
    page_.setWorldTransform(transform_ * pageTransform_);
    if (painter()->hasClipping()) {
      // The canvas's clip is in the canvas's own coordinates and is set after the combined
      // transformation; it narrows the page's clip, or stands alone where the page had none.
      page_.setClipPath(painter()->clipPath(), pageClipped_ ? Qt::IntersectClip : Qt::ReplaceClip);
    }
  }
  if (dirty & DirtyPen) page_.setPen(state.pen());
  if (dirty & DirtyBrush) page_.setBrush(state.brush());
  if (dirty & DirtyBrushOrigin) page_.setBrushOrigin(state.brushOrigin());
  if (dirty & DirtyFont) page_.setFont(state.font());
  if (dirty & DirtyBackground) page_.setBackground(state.backgroundBrush());
  if (dirty & DirtyBackgroundMode) page_.setBackgroundMode(state.backgroundMode());
  if (dirty & DirtyHints) {
    // Every hint is cleared first, so a hint switched off on the canvas painter is switched off on
    // the page too.
    page_.setRenderHints(page_.renderHints(), false);
    page_.setRenderHints(state.renderHints(), true);
  }
  if (dirty & DirtyCompositionMode) page_.setCompositionMode(state.compositionMode());
  if (dirty & DirtyOpacity) page_.setOpacity(state.opacity());
}

void PageCanvas::Engine::drawTextItem(const QPointF& origin, const QTextItem& item) {
  // The middle is halfway between ascent and descent around the baseline: baseline 100, ascent 12
  // and descent 4 give 96. Only the canvas's transformation maps it, so top and bottom are in the
  // canvas's device coordinates.
  const double middle = transform_.map(QPointF(origin.x(), origin.y() + (item.descent() - item.ascent()) / 2)).y();
  if (middle < top_ || middle >= bottom_) return;
  QPaintEngine* engine = page_.paintEngine();
  // Brings the page engine up to the pen, font and transformation set above before it draws the
  // text item directly.
  engine->syncState();
  engine->drawTextItem(origin, item);
}

void PageCanvas::Engine::drawPath(const QPainterPath& path) { page_.drawPath(path); }

void PageCanvas::Engine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
  switch (mode) {
    case OddEvenMode:
      page_.drawPolygon(points, count, Qt::OddEvenFill);
      break;
    case WindingMode:
      page_.drawPolygon(points, count, Qt::WindingFill);
      break;
    case ConvexMode:
      page_.drawConvexPolygon(points, count);
      break;
    case PolylineMode:
      page_.drawPolyline(points, count);
      break;
  }
}

void PageCanvas::Engine::drawRects(const QRectF* rects, int count) { page_.drawRects(rects, count); }
void PageCanvas::Engine::drawLines(const QLineF* lines, int count) { page_.drawLines(lines, count); }
void PageCanvas::Engine::drawEllipse(const QRectF& rect) { page_.drawEllipse(rect); }
void PageCanvas::Engine::drawPoints(const QPointF* points, int count) { page_.drawPoints(points, count); }

void PageCanvas::Engine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) {
  page_.drawPixmap(rect, pixmap, source);
}

void PageCanvas::Engine::drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) {
  page_.drawTiledPixmap(rect, pixmap, offset);
}

void PageCanvas::Engine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                   Qt::ImageConversionFlags flags) {
  page_.drawImage(rect, image, source, flags);
}

}  // namespace qra::platform
