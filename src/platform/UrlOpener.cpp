#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace qra::platform {
namespace {

UrlOpenerHook& Hook() {
  static UrlOpenerHook hook;
  return hook;
}

}  // namespace

void OpenUrl(const QString& address) {
  if (Hook()) {
    Hook()(address);
    return;
  }
  // The address is already encoded where it needs to be; keep it as written.
  QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

UrlOpenerHook SetUrlOpenerHook(UrlOpenerHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace qra::platform
