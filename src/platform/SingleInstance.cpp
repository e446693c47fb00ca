#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <pwd.h>
#include <unistd.h>

#include "platform/Settings.h"

namespace qra::platform {
namespace {

QString UserName() {
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) return QString::fromLocal8Bit(entry->pw_name);
  return QString::number(getuid());
}

std::unique_ptr<QLockFile>& Lock() {
  static std::unique_ptr<QLockFile> lock;
  return lock;
}

}  // namespace

QString SingleInstanceLockPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QLatin1Char('/') + SettingsApplicationName() + QLatin1Char('-') + UserName() +
         QStringLiteral(".lock");
}

bool AcquireSingleInstanceLock() {
  if (Lock() && Lock()->isLocked()) return true;
  auto lock = std::make_unique<QLockFile>(SingleInstanceLockPath());
  lock->setStaleLockTime(0);  // only a dead holder makes a lock stale
  if (!lock->tryLock(0)) return false;
  Lock() = std::move(lock);
  return true;
}

}  // namespace qra::platform
