#pragma once
// Opening a web address in the user's default browser. Every opener of the
// program (GoToHomePage and the others, clicked links, the referral request)
// ends here. The result is not examined: a page that cannot be opened opens
// nothing and nothing is reported.
//
// Tests never start a browser: the shared test main installs a hook that only
// records the addresses (qra::test::UrlLog in tests/support/TestHooks.h).
#include <QString>
#include <functional>

namespace qra::platform {

void OpenUrl(const QString& address);

using UrlOpenerHook = std::function<void(const QString& address)>;

// Replaces the hook and returns the previous one; an empty hook restores
// QDesktopServices::openUrl.
UrlOpenerHook SetUrlOpenerHook(UrlOpenerHook hook);

}  // namespace qra::platform
