#pragma once
// What the place-search window's browser may show: web pages (http and https
// addresses with a host) and the blank page "about:blank", nothing else: no
// local files (file:), no addresses of other programs (mailto: and any other
// scheme), no data:, javascript: or the engine's own internal pages. Both
// typed addresses and every navigation a page starts are judged by it.
#include <string_view>

namespace qra::shell {

bool IsBrowserPage(std::string_view address);

}  // namespace qra::shell
