#include "shell/BrowserAddress.h"

#include <cctype>

namespace qra::shell {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool IsBrowserPage(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = address.substr(0, colon);
  const std::string_view rest = address.substr(colon + 1);
  if (EqualsIgnoringCase(scheme, "about")) return rest == "blank";
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
  // "//" and a host: the first character after it starts the host.
  if (rest.size() < 3 || rest[0] != '/' || rest[1] != '/') return false;
  const char first = rest[2];
  return first != '/' && first != '?' && first != '#' && first != ':';
}

}  // namespace qra::shell
