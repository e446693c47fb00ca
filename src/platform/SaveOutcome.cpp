/*
 * Turns the outcome of a whole-file save into what the user sees. SaveFileTellingUser encodes the
 * path to the system's bytes and runs SaveFileWhole with a callback that shows the busy pointer if
 * the save must wait for another one holding the file. TellSaveOutcome then shows nothing, a
 * warning or an error, and returns whether the file holds the bytes.
 */
#include "platform/SaveOutcome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/MsgBox.h"

namespace qra::platform {
namespace {

QString SavedUnconfirmedMessage(const QString& path, const QString& reason) {
  return QStringLiteral("The file \"%1\" has been saved, but the system could not confirm that it is safely on the disk.\n\n%2")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString SavedOtherMovedAsideMessage(const QString& path, const QString& reason) {
  return QStringLiteral("The file \"%1\" has been saved, but another file that took its name while it was being saved "
                        "was moved aside and could not be put back.\n\n%2")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString NotSavedMessage(const QString& failure, const QString& path, const QString& reason) {
  return QStringLiteral("%1 \"%2\".\n\n%3").arg(failure, QDir::toNativeSeparators(path), reason);
}

// While a save waits for another that holds the file (on the windows'
// thread, which then handles no events): the busy pointer, over windows
// drawn anew first, so that a menu closed just before no longer shows on
// them. The pointer is as it was again once this goes.
class BusyWhileWaiting {
 public:
  BusyWhileWaiting() = default;
  ~BusyWhileWaiting() {
    if (shown_) QApplication::restoreOverrideCursor();
  }
  BusyWhileWaiting(const BusyWhileWaiting&) = delete;
  BusyWhileWaiting& operator=(const BusyWhileWaiting&) = delete;

  // The shown_ guard keeps a second call from stacking another override cursor, since each set
  // needs its own restore. repaint draws at once, because no events are handled during the wait.
  void Show() {
    if (shown_) return;
    shown_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) window->repaint();
    }
  }

 private:
  bool shown_ = false;
};

}  // namespace

bool TellSaveOutcome(SaveResult result, const QString& path, const QString& reason, const QString& failure) {
  switch (result) {
    case SaveResult::Saved:
      return true;
    case SaveResult::SavedUnconfirmed:
      MsgBox(SavedUnconfirmedMessage(path, reason), MsgIcon::Exclamation);
      return true;
    case SaveResult::SavedOtherMovedAside:
      MsgBox(SavedOtherMovedAsideMessage(path, reason), MsgIcon::Exclamation);
      return true;
    case SaveResult::NotSaved:
      break;
  }
  // Only NotSaved reaches here. With failure "The chart could not be saved to" and path a/b.qra,
  // the text reads: The chart could not be saved to "a/b.qra". It is followed by a blank line and
  // the reason.
  MsgBox(NotSavedMessage(failure, path, reason), MsgIcon::Critical);
  return false;
}

bool SaveFileTellingUser(const QString& path, QByteArrayView bytes, const QString& failure) {
  std::string reason;
  const QByteArray name = QFile::encodeName(path);
  SaveResult result;
  {
    BusyWhileWaiting busy;
    result = SaveFileWhole(std::string(name.constData(), static_cast<size_t>(name.size())),
                           std::string_view(bytes.data(), static_cast<size_t>(bytes.size())), &reason,
                           [&busy] { busy.Show(); });
  }
  // The reason comes as system bytes and is decoded locally, as encodeName encoded the path.
  return TellSaveOutcome(result, path, QString::fromLocal8Bit(reason.data(), static_cast<qsizetype>(reason.size())),
                         failure);
}

}  // namespace qra::platform
