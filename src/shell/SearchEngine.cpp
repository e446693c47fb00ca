#include "shell/SearchEngine.h"

namespace qra::shell {
namespace {

std::string& SiteOverride() {
  static std::string site;
  return site;
}

}  // namespace

std::string SearchEngineSite() {
  const std::string& site = SiteOverride();
  return site.empty() ? std::string(kSearchEngineSite) : site;
}

void SetSearchEngineSite(std::string site) { SiteOverride() = std::move(site); }

std::string BrowserHomePage() { return SearchEngineSite() + std::string(kBrowserHomePath); }

std::string BrowserSearchPage() { return SearchEngineSite() + std::string(kBrowserSearchPath); }

std::string SearchFormPage(std::string_view site) {
  const std::string s(site);
  const std::string name(kSearchEngineName);
  const auto line = [](std::string text) { return text + "\r\n"; };
  std::string page;
  page += line("<html>");
  page += line("<body>");
  page += line("<!-- Search " + name + " -->");
  page += line("<center>");
  // The engine reads the query as UTF-8; the blank page the form is written
  // into may have another encoding, so the form says how to send it.
  page += line("<form method=\"get\" action=\"" + s + std::string(kSearchFormPath) +
               "\" target=\"_top\" accept-charset=\"UTF-8\">");
  page += line("<table bgcolor=\"#ffffff\">");
  page += line("<tr><td nowrap=\"nowrap\" valign=\"top\" align=\"left\" height=\"32\">");
  page += line("<a href=\"" + s + std::string(kBrowserHomePath) + "\">");
  page += line("<img src=\"" + s + std::string(kSearchLogoPath) + "\" border=\"0\" alt=\"" + name +
               "\" align=\"middle\"></img></a>");
  page += line("<input type=\"text\" name=\"" + std::string(kSearchFieldName) +
               "\" size=\"31\" maxlength=\"255\" value=\"\"></input>");
  page += line("<input type=\"submit\" name=\"" + std::string(kSearchButtonName) + "\" value=\"Search\"></input>");
  page += line("</td></tr></table>");
  page += line("</form>");
  page += line("</center>");
  page += line("<!-- Search " + name + " -->");
  page += line("</body>");
  page += "</html>";
  return page;
}

}  // namespace qra::shell
