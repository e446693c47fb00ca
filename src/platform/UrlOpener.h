#pragma once
// Opening a web address in the user's default browser. Every opener of the
// program (GoToHomePage and the others, clicked links, the referral request)
// ends here. When the desktop cannot open the address (no web browser is
// set up, or none can be started) a message box says so and names the
// address; whether the page then loads is the browser's affair.
//
// Tests never start a browser: the shared test main installs a hook that only
// records the addresses (qra::test::UrlLog in tests/support/TestHooks.h).
#include <QString>
#include <functional>

class QUrl;

namespace qra::platform {

void OpenUrl(const QString& address);

using UrlOpenerHook = std::function<void(const QString& address)>;

// Replaces the hook and returns the previous one; an empty hook restores the
// desktop's opener below.
UrlOpenerHook SetUrlOpenerHook(UrlOpenerHook hook);

// How the desktop is asked to open an address when no hook is set; returns
// false when it could not. QDesktopServices::openUrl unless a test has set
// another; an empty function restores it. Returns the previous one.
using DesktopOpener = std::function<bool(const QUrl& url)>;
DesktopOpener SetDesktopOpener(DesktopOpener opener);

}  // namespace qra::platform
