#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

#include "platform/MsgBox.h"

namespace qra::platform {
namespace {

UrlOpenerHook& Hook() {
  static UrlOpenerHook hook;
  return hook;
}

DesktopOpener& Desktop() {
  static DesktopOpener opener;
  return opener;
}

void SayCannotOpen(const QString& address) {
  MsgBox(QStringLiteral("No web browser could be started to open this address:\n\n") + address, MsgIcon::Critical);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
// On these desktops Qt hands a web address to xdg-open and counts it opened
// as soon as xdg-open has started, even when xdg-open then finds no browser
// and gives up. So the program runs xdg-open itself and watches how it ends,
// without waiting for it: a failure is reported from the event loop. False
// when there is no xdg-open to run.
bool StartXdgOpen(const QUrl& url, const QString& address) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (program.isEmpty()) return false;
  // No parent: the opener may outlive every window. One still running when
  // the program ends is left running (xdg-open may wait for the browser it
  // started), so it is deleted only once it has ended.
  auto* process = new QProcess;
  process->setProgram(program);
  process->setArguments({url.toString(QUrl::FullyEncoded)});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, address](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (status != QProcess::NormalExit || exitCode != 0) SayCannotOpen(address);
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, address](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // a crash also ends in finished()
    process->deleteLater();
    SayCannotOpen(address);
  });
  process->start();
  return true;
}
#endif

}  // namespace

void OpenUrl(const QString& address) {
  if (Hook()) {
    Hook()(address);
    return;
  }
  // The address is already encoded where it needs to be; keep it as written.
  const QUrl url(address, QUrl::TolerantMode);
  if (Desktop()) {
    if (!Desktop()(url)) SayCannotOpen(address);
    return;
  }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
  if (StartXdgOpen(url, address)) return;
#endif
  if (!QDesktopServices::openUrl(url)) SayCannotOpen(address);
}

UrlOpenerHook SetUrlOpenerHook(UrlOpenerHook hook) { return std::exchange(Hook(), std::move(hook)); }

DesktopOpener SetDesktopOpener(DesktopOpener opener) { return std::exchange(Desktop(), std::move(opener)); }

}  // namespace qra::platform
