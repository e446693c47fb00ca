#pragma once
// The per-user settings store: a string value addressed by application name,
// section and key. A key never written reads as the default (empty).
// The application name is the running executable's file name without its
// extension, so a copy started under another name keeps its own settings.
// Values live in an INI file in the user's configuration folder.
//
// The program keeps its one value through qra::shell's scrambled settings;
// this layer stores text as it is given. Tests redirect the store to a
// temporary folder (the shared test main does so by default).
#include <QString>

namespace qra::platform {

QString SettingsApplicationName();

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = QString());

// Returns false when the store could not be written.
bool SaveSetting(const QString& section, const QString& key, const QString& value);

// Tests: keep the store under `folder` (empty: the user's own folder again).
void SetSettingsFolder(const QString& folder);

// Where the store of this application lives.
QString SettingsFilePath();

}  // namespace qra::platform
