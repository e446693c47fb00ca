#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "platform/Focus.h"

namespace qra::platform {
namespace {

MsgBoxHook& Hook() {
  static MsgBoxHook hook;
  return hook;
}

QMessageBox::Icon BoxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: break;
  }
  return QMessageBox::Information;
}

MsgAnswer ShowRealBox(const MsgRequest& request) {
  // The keyboard goes back where it was, or where a window that closed just
  // before gave it back (Focus.h), once the box is gone; the box opens over
  // that control's window.
  const FocusReturn back;
  QWidget* const owner = FocusedOrAwaitingControl();
  QMessageBox box(BoxIcon(request.icon), request.title, QString(), QMessageBox::NoButton,
                  owner && owner->isVisible() ? owner->window() : QApplication::activeWindow());
  // A carriage return alone ends a line in the program's texts.
  QString shown = request.text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(shown);
  box.setTextFormat(Qt::PlainText);
  if (request.buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int pressed = box.exec();
  if (request.buttons == MsgButtons::OK) return MsgAnswer::OK;
  return pressed == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace

MsgAnswer MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons) {
  const MsgRequest request{text, icon, buttons, kApplicationTitle};
  MsgAnswer answer = Hook() ? Hook()(request) : ShowRealBox(request);
  // Keep the answer within what the box offers, whatever a hook says.
  if (buttons == MsgButtons::OK) return MsgAnswer::OK;
  return answer == MsgAnswer::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

MsgBoxHook SetMsgBoxHook(MsgBoxHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace qra::platform
