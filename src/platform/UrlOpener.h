#pragma once
// Opening a web address in the user's default browser. Every opener of the
// program (GoToHomePage and the others, clicked links, the referral request)
// ends here. When the desktop cannot open the address (no web browser is
// set up, or none can be started) a message box says so and names the
// address; whether the page then loads is the browser's affair. On Linux
// and the other freedesktop systems the program runs xdg-open itself and
// does not wait for it: when xdg-open fails (no browser to hand the address
// to) the same message comes a moment later, from the event loop.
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
// false when it could not. Unless a test has set one, xdg-open where there
// is one (see above), else QDesktopServices::openUrl; an empty function
// restores that. Returns the previous one.
using DesktopOpener = std::function<bool(const QUrl& url)>;
DesktopOpener SetDesktopOpener(DesktopOpener opener);

}  // namespace qra::platform
