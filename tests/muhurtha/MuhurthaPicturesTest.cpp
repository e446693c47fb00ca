#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>

#include "muhurtha/ui/Pictures.h"

namespace qra::muhurtha {
namespace {

bool SameImage(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

bool Opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).alpha() != 255) return false;
    }
  }
  return true;
}

// The report embeds the PNG file as it is: its header must give the picture's
// size, 101 x 95, and it must decode to the picture the window shows. The
// report is printed on white paper, so the picture carries its own opaque
// background.
TEST(MuhurthaPictures, ReportPictureAndItsPngFile) {
  const QPixmap picture = ReportPicture();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(101, 95));
  EXPECT_TRUE(Opaque(picture.toImage()));

  const QByteArray png = ReportPicturePng();
  ASSERT_GE(png.size(), 24);
  EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  // The IHDR chunk: length 13, type, then width and height big-endian.
  EXPECT_EQ(png.mid(8, 8), QByteArray("\x00\x00\x00\x0dIHDR", 8));
  EXPECT_EQ(png.mid(16, 8), QByteArray("\x00\x00\x00\x65\x00\x00\x00\x5f", 8));
  EXPECT_TRUE(SameImage(QImage::fromData(png, "PNG"), picture.toImage()));
}

// The banner's title and paragraphs are dark text on the strip: above its
// gold foot rule the strip is light everywhere.
TEST(MuhurthaPictures, BannerIsLightWhereTheTextStands) {
  const QImage banner = BannerPicture().toImage();
  ASSERT_EQ(banner.size(), QSize(760, 58));
  EXPECT_TRUE(Opaque(banner));
  int darkest = 255;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < banner.width(); ++x) darkest = std::min(darkest, banner.pixelColor(x, y).lightness());
  }
  EXPECT_GE(darkest, 140);
}

TEST(MuhurthaPictures, DetailsPicturesIconsAndSmallIcons) {
  const QPixmap birth = DetailsPicture(DetailsPage::Birth);
  const QPixmap moment = DetailsPicture(DetailsPage::Muhurtha);
  EXPECT_EQ(birth.size(), QSize(128, 176));
  EXPECT_EQ(moment.size(), QSize(128, 176));
  EXPECT_FALSE(SameImage(birth.toImage(), moment.toImage()));

  const QIcon icon = WindowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 64}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
  }
  EXPECT_EQ(LinkIcon().size(), QSize(16, 16));
  EXPECT_EQ(TimeZoneHelpIcon().size(), QSize(16, 16));
  EXPECT_FALSE(SameImage(LinkIcon().toImage(), TimeZoneHelpIcon().toImage()));
}

}  // namespace
}  // namespace qra::muhurtha
