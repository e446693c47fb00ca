#pragma once
// Window pictures for looking at: when QRA_SCREENSHOT_DIR is set, the tests
// save the windows they show there as PNG files.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>

namespace qra::test {

inline void SaveScreenshot(QWidget* widget, const QString& name) {
  const char* dir = std::getenv("QRA_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  QDir().mkpath(QString::fromLocal8Bit(dir));
  widget->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

}  // namespace qra::test
