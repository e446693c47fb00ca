#include "muhurtha/ui/Pictures.h"

#include <QFile>
#include <QSize>
#include <QString>
#include <mutex>

// The resources live in this static library; registering them here keeps the
// users of the accessors free of any setup. Q_INIT_RESOURCE must be used
// outside a namespace.
static void RegisterMuhurthaPictures() {
  static std::once_flag once;
  std::call_once(once, [] { Q_INIT_RESOURCE(muhurtha_pictures); });
}

namespace qra::muhurtha {
namespace {

const QString kReportPath = QStringLiteral(":/muhurtha/muhurtha.png");

QPixmap Load(const QString& path) {
  RegisterMuhurthaPictures();
  return QPixmap(path);
}

}  // namespace

QPixmap ReportPicture() { return Load(kReportPath); }

QByteArray ReportPicturePng() {
  RegisterMuhurthaPictures();
  QFile file(kReportPath);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QPixmap BannerPicture() { return Load(QStringLiteral(":/muhurtha/banner.png")); }

QPixmap DetailsPicture(DetailsPage page) {
  return Load(page == DetailsPage::Birth ? QStringLiteral(":/muhurtha/birth.png")
                                         : QStringLiteral(":/muhurtha/moment.png"));
}

QIcon WindowIcon() {
  RegisterMuhurthaPictures();
  QIcon icon;
  for (int size : {16, 32, 64}) {
    icon.addFile(QStringLiteral(":/muhurtha/icons/muhurtha_%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

QPixmap LinkIcon() { return Load(QStringLiteral(":/muhurtha/icons/link.png")); }

QPixmap TimeZoneHelpIcon() { return Load(QStringLiteral(":/muhurtha/icons/tzhelp.png")); }

}  // namespace qra::muhurtha
