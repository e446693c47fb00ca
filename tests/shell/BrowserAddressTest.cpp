#include <gtest/gtest.h>

#include <string>

#include "shell/BrowserAddress.h"
#include "shell/SearchEngine.h"

namespace qra::shell {
namespace {

TEST(BrowserAddress, OnlyWebPagesAndTheBlankPage) {
  struct Case {
    const char* address;
    bool shown;
  };
  const Case cases[] = {
      {"http://www.example.com/", true},
      {"https://html.duckduckgo.com/html/?q=Pune", true},
      {"HTTPS://Example.com", true},
      {"http://127.0.0.1:40123/page/a", true},
      {"about:blank", true},
      {"ABOUT:blank", true},
      {"about:blank#blocked", false},
      {"about:srcdoc", false},
      {"about:version", false},
      {"file:///etc/passwd", false},
      {"FILE:///etc/passwd", false},
      {"mailto:someone@example.com?attach=/etc/passwd", false},
      {"qra-test:open", false},
      {"javascript:alert(1)", false},
      {"data:text/html,<b>x</b>", false},
      {"blob:https://example.com/1234", false},
      {"chrome://version", false},
      {"view-source:http://example.com/", false},
      {"ftp://example.com/", false},
      {"httpx://example.com/", false},
      {"http:/example.com", false},   // no host
      {"http:///etc/passwd", false},  // no host
      {"https://", false},
      {"http:", false},
      {"www.example.com", false},  // no scheme: the window makes a web address of it first
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBrowserPage(c.address), c.shown) << c.address;
}

TEST(SearchEngine, FormSendsOnlyTheQueryToTheEnginesSearch) {
  const std::string page = SearchFormPage("http://127.0.0.1:5");
  EXPECT_NE(page.find("<form method=\"get\" action=\"http://127.0.0.1:5/html/\" target=\"_top\" "
                      "accept-charset=\"UTF-8\">"),
            std::string::npos);
  EXPECT_NE(page.find("<input type=\"text\" name=\"q\""), std::string::npos);
  EXPECT_NE(page.find("<input type=\"submit\" name=\"sa\" value=\"Search\">"), std::string::npos);
  EXPECT_EQ(page.find("hidden"), std::string::npos);
  EXPECT_TRUE(IsBrowserPage(std::string(kSearchEngineSite) + std::string(kSearchFormPath)));
  EXPECT_TRUE(IsBrowserPage(BrowserHomePage()));
  EXPECT_TRUE(IsBrowserPage(BrowserSearchPage()));
}

}  // namespace
}  // namespace qra::shell
