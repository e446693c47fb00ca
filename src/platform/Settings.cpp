#include "platform/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qra::platform {
namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

QString DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QSettings Store() {
  const QString folder = FolderOverride().isEmpty() ? DefaultFolder() : FolderOverride();
  return QSettings(folder + QLatin1Char('/') + SettingsApplicationName() + QStringLiteral(".ini"),
                   QSettings::IniFormat);
}

QString Address(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

}  // namespace

QString SettingsApplicationName() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (name.isEmpty()) name = QCoreApplication::applicationName();
  return name;
}

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) {
  return Store().value(Address(section, key), defaultValue).toString();
}

bool SaveSetting(const QString& section, const QString& key, const QString& value) {
  QSettings store = Store();
  store.setValue(Address(section, key), value);
  store.sync();
  return store.status() == QSettings::NoError;
}

void SetSettingsFolder(const QString& folder) { FolderOverride() = folder; }

QString SettingsFilePath() { return Store().fileName(); }

}  // namespace qra::platform
