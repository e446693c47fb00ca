#include "platform/UrlOpener.h"

#include <QDesktopServices>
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

}  // namespace

void OpenUrl(const QString& address) {
  if (Hook()) {
    Hook()(address);
    return;
  }
  // The address is already encoded where it needs to be; keep it as written.
  const QUrl url(address, QUrl::TolerantMode);
  const bool opened = Desktop() ? Desktop()(url) : QDesktopServices::openUrl(url);
  if (!opened) {
    MsgBox(QStringLiteral("No web browser could be started to open this address:\n\n") + address, MsgIcon::Critical);
  }
}

UrlOpenerHook SetUrlOpenerHook(UrlOpenerHook hook) { return std::exchange(Hook(), std::move(hook)); }

DesktopOpener SetDesktopOpener(DesktopOpener opener) { return std::exchange(Desktop(), std::move(opener)); }

}  // namespace qra::platform
