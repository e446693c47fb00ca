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
  const auto hidden = [&](std::string_view field, std::string_view value) {
    return line("<input type=\"hidden\" name=\"" + std::string(field) + "\" value=\"" + std::string(value) +
                "\"></input>");
  };
  std::string page;
  page += line("<html>");
  page += line("<body>");
  page += line("<!-- Search " + name + " -->");
  page += line("<center>");
  // The engine reads the query as ISO-8859-1 (field "ie"); the blank page the
  // form is written into is UTF-8, so the form says how to send it.
  page += line("<form method=\"get\" action=\"" + s + std::string(kSearchFormPath) +
               "\" target=\"_top\" accept-charset=\"ISO-8859-1\">");
  page += line("<table bgcolor=\"#ffffff\">");
  page += line("<tr><td nowrap=\"nowrap\" valign=\"top\" align=\"left\" height=\"32\">");
  page += line("<a href=\"" + s + "/\">");
  page += line("<img src=\"" + s + std::string(kSearchLogoPath) + "\" border=\"0\" alt=\"" + name +
               "\" align=\"middle\"></img></a>");
  page += line("<input type=\"text\" name=\"q\" size=\"31\" maxlength=\"255\" value=\"\"></input>");
  page += line("<input type=\"submit\" name=\"sa\" value=\"Search\"></input>");
  page += hidden("client", kSearchPublisherId);
  page += hidden("forid", "1");
  page += hidden("ie", "ISO-8859-1");
  page += hidden("oe", "ISO-8859-1");
  page += hidden("cof",
                 "GALT:#008000;GL:1;DIV:#336699;VLC:663399;AH:center;BGC:FFFFFF;LBGC:336699;ALC:0000FF;LC:0000FF;"
                 "T:000000;GFNT:0000FF;GIMP:0000FF;FORID:1;");
  page += hidden("hl", "en");
  page += line("</td></tr></table>");
  page += line("</form>");
  page += line("</center>");
  page += line("<!-- Search " + name + " -->");
  page += line("</body>");
  page += "</html>";
  return page;
}

}  // namespace qra::shell
