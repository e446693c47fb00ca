#include "shell/Sites.h"

namespace qra::shell {

std::string PageAddress(Page page) {
  const auto on = [](std::string_view site, std::string_view path) { return std::string(site) + std::string(path); };
  switch (page) {
    case Page::Home: return std::string(kMainSite);
    case Page::OnlineHelp: return on(kMainSite, "/quarvel-vedic-astrology/quarvel-vedic-astrology-help.html");
    case Page::Download: return on(kMainSite, "/quarvel-vedic-astrology/download-quarvel-vedic-astrology.html");
    case Page::Software: return on(kMainSite, "/velmorasoftwares");
    case Page::Donate: return on(kHelpSite, "/donate.html");
    case Page::FullBrand: return on(kHelpSite, "/fully-branded.html");
    case Page::CoBrand: return on(kHelpSite, "/co-brand.html");
  }
  return std::string(kMainSite);
}

}  // namespace qra::shell
