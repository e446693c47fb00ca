/*
 * Checks that a rich-text document shown in a QTextDocument keeps its text and breaks, and the
 * bold, colour, font and size of each run. Its pictures become image resources of the view.
 */
#include "platform/RichTextQt.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace qra::platform {
namespace {

// Encodes a red square as PNG bytes in memory; the two trailing zeros leave its display size
// unset.
RichTextPicture RedSquare(int pixels) {
  QImage image(pixels, pixels, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return RichTextPicture{png.toStdString(), pixels, pixels, 0, 0};
}

// Runs keep their style; breaks, paragraph ends and pictures keep their
// places, so the view's plain text is the document's.
TEST(RichTextQt, ShowsRunsBreaksAndPictures) {
  RichTextDocument document;
  document.SetBold(true);
  document.SetColor({128, 0, 128});
  document.AppendText("Heading");
  document.AppendParagraphEnd();
  document.SetBold(false);
  document.SetColor({0, 128, 128});
  document.SetFont("Courier New", 12);
  document.AppendText("one");
  document.AppendLineBreak();
  document.AppendText("two\tthree \xC3\xA9");
  document.AppendPicture(RedSquare(8));

  QTextDocument view;
  // Old text in the view shows that showing the document replaces what was there.
  view.setPlainText(QStringLiteral("left over"));
  ShowRichText(document, view);
  EXPECT_EQ(view.toPlainText(), QString::fromStdString(document.PlainText()));
  // Only the paragraph end opens a new block; the line break stays inside the second.
  EXPECT_EQ(view.blockCount(), 2);
  EXPECT_EQ(view.defaultFont().family(), QStringLiteral("Verdana"));

  const QTextBlock heading = view.firstBlock();
  const QTextCharFormat headingFormat = heading.begin().fragment().charFormat();
  EXPECT_EQ(headingFormat.fontWeight(), QFont::Bold);
  EXPECT_EQ(headingFormat.foreground().color(), QColor(128, 0, 128));
  // The heading never had a font set, so it keeps the base size of 9.75 points.
  EXPECT_DOUBLE_EQ(headingFormat.fontPointSize(), 9.75);

  const QTextFragment body = heading.next().begin().fragment();
  EXPECT_EQ(body.charFormat().fontWeight(), QFont::Normal);
  EXPECT_EQ(body.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
  EXPECT_DOUBLE_EQ(body.charFormat().fontPointSize(), 12.0);

  int pictures = 0;
  // Walks the second block's fragments. Exactly one is a picture, 8 units wide like its pixels,
  // and its name finds an 8 × 8 image registered with the view.
  for (auto it = heading.next().begin(); !it.atEnd(); ++it) {
    const QTextCharFormat format = it.fragment().charFormat();
    if (!format.isImageFormat()) continue;
    ++pictures;
    const QTextImageFormat image = format.toImageFormat();
    EXPECT_DOUBLE_EQ(image.width(), 8.0);
    const QVariant resource = view.resource(QTextDocument::ImageResource, QUrl(image.name()));
    EXPECT_EQ(resource.value<QImage>().size(), QSize(8, 8));
  }
  EXPECT_EQ(pictures, 1);
}

}  // namespace
}  // namespace qra::platform
