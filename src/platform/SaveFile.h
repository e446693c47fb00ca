#pragma once
// Saving a file whole or not at all. Every save of the program goes through
// here: the bytes go into a new file beside the target, which replaces the
// target only when every byte has been written and flushed. A failed write
// (a full disk, a file-size limit, a folder that cannot be written) leaves an
// existing file exactly as it was and removes the new one.
//
//   QString error;
//   if (!qra::platform::SaveFileWhole(path, bytes, &error)) {
//     MsgBox(QStringLiteral("The chart could not be saved to \"%1\".\n\n%2").arg(path, error), MsgIcon::Critical);
//   }
#include <QByteArrayView>
#include <QString>

namespace qra::platform {

// Writes `bytes` as the whole content of the file `path`. False when the file
// could not be written; then `error` (when given) says why in the system's
// words, as "No space left on device", "File too large", "Permission denied"
// or "Read-only file system".
bool SaveFileWhole(const QString& path, QByteArrayView bytes, QString* error = nullptr);

}  // namespace qra::platform
