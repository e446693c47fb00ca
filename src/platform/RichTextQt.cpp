#include "platform/RichTextQt.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace qra::platform {
namespace {

constexpr double kTwipsPerPixel = 15.0;  // pictures are laid out as on a 96 dpi screen

QFont ToFont(const TextStyle& style) {
  QFont font(QString::fromStdString(style.fontName));
  font.setFamilies({QString::fromStdString(style.fontName)});
  if (style.fontSize > 0) font.setPointSizeF(style.fontSize);
  font.setBold(style.bold);
  return font;
}

}  // namespace

QTextCharFormat ToCharFormat(const TextStyle& style) {
  QTextCharFormat format;
  format.setFontFamilies(QStringList{QString::fromStdString(style.fontName)});
  if (style.fontSize > 0) format.setFontPointSize(style.fontSize);
  format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  format.setForeground(QBrush(QColor(style.color.red, style.color.green, style.color.blue)));
  return format;
}

void ShowRichText(const RichTextDocument& document, QTextDocument& target) {
  target.clear();
  target.setDefaultFont(ToFont(document.BaseStyle()));
  QTextCursor cursor(&target);
  cursor.movePosition(QTextCursor::Start);
  // The first block starts in the base style, so that an empty first line
  // has the report's height.
  cursor.setBlockCharFormat(ToCharFormat(document.BaseStyle()));
  cursor.setCharFormat(ToCharFormat(document.BaseStyle()));

  int pictureNumber = 0;
  for (const RichTextElement& element : document.Elements()) {
    switch (element.kind) {
      case RichTextKind::Text: {
        // Tabs stay tabs; the text holds no line ends.
        cursor.insertText(QString::fromStdString(element.text), ToCharFormat(element.style));
        break;
      }
      case RichTextKind::LineBreak:
        cursor.insertText(QString(QChar::LineSeparator), ToCharFormat(element.style));
        break;
      case RichTextKind::ParagraphEnd: {
        const QTextCharFormat format = ToCharFormat(element.style);
        cursor.insertBlock(cursor.blockFormat(), format);
        cursor.setCharFormat(format);
        break;
      }
      case RichTextKind::Picture: {
        const RichTextPicture& picture = element.picture;
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(picture.png.data()), static_cast<int>(picture.png.size()),
                           "PNG");
        const QUrl name(QStringLiteral("richtext-picture:%1").arg(++pictureNumber));
        target.addResource(QTextDocument::ImageResource, name, image);
        QTextImageFormat format;
        format.setName(name.toString());
        const double width =
            picture.displayWidthTwips > 0 ? picture.displayWidthTwips / kTwipsPerPixel : picture.pixelWidth;
        const double height =
            picture.displayHeightTwips > 0 ? picture.displayHeightTwips / kTwipsPerPixel : picture.pixelHeight;
        format.setWidth(width);
        format.setHeight(height);
        cursor.insertImage(format);
        break;
      }
    }
  }
}

}  // namespace qra::platform
