#include "platform/SaveOutcome.h"

#include <QDir>
#include <QFile>
#include <string>
#include <string_view>

#include "platform/MsgBox.h"

namespace qra::platform {
namespace {

QString SavedUnconfirmedMessage(const QString& path, const QString& reason) {
  return QStringLiteral("The file \"%1\" has been saved, but the system could not confirm that it is safely on the disk.\n\n%2")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString NotSavedMessage(const QString& failure, const QString& path, const QString& reason) {
  return QStringLiteral("%1 \"%2\".\n\n%3").arg(failure, QDir::toNativeSeparators(path), reason);
}

}  // namespace

bool TellSaveOutcome(SaveResult result, const QString& path, const QString& reason, const QString& failure) {
  switch (result) {
    case SaveResult::Saved:
      return true;
    case SaveResult::SavedUnconfirmed:
      MsgBox(SavedUnconfirmedMessage(path, reason), MsgIcon::Exclamation);
      return true;
    case SaveResult::NotSaved:
      break;
  }
  MsgBox(NotSavedMessage(failure, path, reason), MsgIcon::Critical);
  return false;
}

bool SaveFileTellingUser(const QString& path, QByteArrayView bytes, const QString& failure) {
  std::string reason;
  const QByteArray name = QFile::encodeName(path);
  const SaveResult result = SaveFileWhole(std::string(name.constData(), static_cast<size_t>(name.size())),
                                          std::string_view(bytes.data(), static_cast<size_t>(bytes.size())), &reason);
  return TellSaveOutcome(result, path, QString::fromLocal8Bit(reason.data(), static_cast<qsizetype>(reason.size())),
                         failure);
}

}  // namespace qra::platform
