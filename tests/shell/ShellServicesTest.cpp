#include <gtest/gtest.h>

#include "TestHooks.h"
#include "platform/Form.h"
#include "shell/ui/Openers.h"
#include "shell/ui/PlaceSearch.h"

namespace {

using qra::platform::Forms;
using qra::test::UrlLog;

TEST(Openers, OpenTheirFixedPages) {
  struct Case {
    void (*opener)();
    const char* address;
  };
  const Case cases[] = {
      {qra::shell::GoToHomePage, "http://www.quarvel-revoz.example"},
      {qra::shell::GoToOnlineHelp,
       "http://www.quarvel-revoz.example/quarvel-vedic-astrology/quarvel-vedic-astrology-help.html"},
      {qra::shell::GoToDownloadPage,
       "http://www.quarvel-revoz.example/quarvel-vedic-astrology/download-quarvel-vedic-astrology.html"},
      {qra::shell::GoToSoftwarePage, "http://www.quarvel-revoz.example/velmorasoftwares"},
      {qra::shell::GoToDonatePage, "http://help.quarvel-revoz.example/donate.html"},
      {qra::shell::GoToFullBrandPage, "http://help.quarvel-revoz.example/fully-branded.html"},
      {qra::shell::GoToCoBrandPage, "http://help.quarvel-revoz.example/co-brand.html"},
  };
  for (const Case& c : cases) {
    UrlLog::Clear();
    c.opener();
    EXPECT_EQ(UrlLog::Urls(), QStringList{QString::fromLatin1(c.address)});
  }
}

TEST(PlaceSearch, OpensTheBrowserAfreshEveryTime) {
  EXPECT_TRUE(qra::shell::strSearchCity.isEmpty());
  qra::shell::ShowPlaceSearch();
  qra::platform::Form* first = Forms::Find("frmBrowser");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->Kind(), qra::platform::FormKind::TopLevel);

  QPointer<qra::platform::Form> watch(first);
  qra::shell::ShowPlaceSearch();  // unloads it and loads a new one
  qra::test::FlushDeletes();
  EXPECT_TRUE(watch.isNull());
  EXPECT_TRUE(Forms::IsLoaded("frmBrowser"));
  Forms::Unload("frmBrowser");
}

}  // namespace
