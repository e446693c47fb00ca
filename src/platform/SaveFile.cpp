#include "platform/SaveFile.h"

#include <QSaveFile>

namespace qra::platform {

bool SaveFileWhole(const QString& path, QByteArrayView bytes, QString* error) {
  QSaveFile file(path);
  auto fail = [&] {
    if (error) *error = file.errorString();
    if (file.isOpen()) file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail();
  if (file.write(bytes.data(), bytes.size()) != bytes.size()) return fail();
  // A buffered write fails only when it reaches the disk; commit() would
  // still put the short file in place of the old one, so flush and look first.
  if (!file.flush() || file.error() != QFileDevice::NoError) return fail();
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace qra::platform
