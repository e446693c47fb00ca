// The printed page's stand-in (platform/PageCanvas.h) hands all that is
// drawn on it on to the page's painter, placed and clipped on top of that
// painter's own placing and clip.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

#include "platform/PageCanvas.h"

namespace qra::platform {
namespace {

// Drawn through a canvas on a page painter that has a placing and a clip of
// its own, shapes, text and a picture come out as when drawn straight on
// that painter with the canvas's placing and clip added to its own.
TEST(PageCanvas, DrawsAsOnThePageWithThePagesOwnPlacingAndClip) {
  const struct {
    const char* what;
    QTransform placing;
    std::optional<QRectF> clip;
  } pages[] = {
      {"a plain page", QTransform(), std::nullopt},
      {"a page moved and scaled", QTransform::fromTranslate(40, 30).scale(1.5, 1.25), std::nullopt},
      {"a clipped page", QTransform(), QRectF(20, 10, 150, 120)},
      {"a page moved, scaled and clipped", QTransform::fromTranslate(40, 30).scale(1.5, 1.25), QRectF(10, 5, 120, 100)},
  };
  QImage picture(24, 16, QImage::Format_ARGB32_Premultiplied);
  picture.fill(QColor(0, 128, 0));
  // What the canvas's painter draws; `clip` as a painter of its own sets its
  // clip (replacing none) or, straight on the page, adds it to the page's.
  const auto draw = [&picture](QPainter& painter, Qt::ClipOperation clip) {
    painter.translate(15, 25);
    painter.setClipRect(QRectF(0, 0, 160, 90), clip);
    painter.setPen(QPen(Qt::blue, 3));
    painter.setBrush(Qt::yellow);
    painter.drawRect(QRectF(-10, -10, 100, 60));
    painter.drawEllipse(QRectF(60, 20, 120, 80));
    painter.drawLine(QPointF(0, 85), QPointF(200, 0));
    painter.drawImage(QPointF(100, 5), picture);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(QPointF(5, 40), QStringLiteral("Page"));
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.what);
    QImage straight(320, 240, QImage::Format_ARGB32_Premultiplied);
    straight.fill(Qt::white);
    QImage through = straight;
    {
      QPainter onPage(&straight);
      onPage.setWorldTransform(page.placing);
      if (page.clip) onPage.setClipRect(*page.clip);
      draw(onPage, page.clip ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    {
      QPainter onPage(&through);
      onPage.setWorldTransform(page.placing);
      if (page.clip) onPage.setClipRect(*page.clip);
      PageCanvas canvas(onPage, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
      QPainter onCanvas(&canvas);
      draw(onCanvas, Qt::ReplaceClip);
    }
    EXPECT_TRUE(through == straight);
  }
}

}  // namespace
}  // namespace qra::platform
