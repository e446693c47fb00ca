#pragma once
// The pictures of the Muhurtha window: the picture that opens the analysis
// report (the one picture of the window's image list, under the key
// "muhurtha"), the strip behind the banner of every page, the pictures beside
// the two detail pages, the window's icon and the small label icons. All of
// them are compiled into the program; no call needs any setup by the caller.
#include <QByteArray>
#include <QIcon>
#include <QPixmap>

namespace qra::muhurtha {

// The report picture, 101 x 95 and opaque, and the bytes of its PNG file for
// the report's rich text, which embeds PNG pictures as they are.
QPixmap ReportPicture();
QByteArray ReportPicturePng();

// The strip behind every page's banner, 760 x 58: light enough for the
// banner's dark title and paragraphs on top of it.
QPixmap BannerPicture();

// The picture beside the details of the "Birth Details" or the "Muhurtha
// Details" page, 128 x 176 (the size of the nakshatra pictures).
enum class DetailsPage { Birth, Muhurtha };
QPixmap DetailsPicture(DetailsPage page);

// The window's icon (16, 32 and 64 pixels).
QIcon WindowIcon();

// The small icons beside a link label and beside "TZ Help" (16 x 16), the
// same as the sign and star windows show.
QPixmap LinkIcon();
QPixmap TimeZoneHelpIcon();

}  // namespace qra::muhurtha
