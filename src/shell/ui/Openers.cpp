#include "shell/ui/Openers.h"

#include "platform/UrlOpener.h"
#include "shell/Sites.h"

namespace qra::shell {
namespace {

void Open(Page page) { platform::OpenUrl(QString::fromStdString(PageAddress(page))); }

}  // namespace

void GoToHomePage() { Open(Page::Home); }
void GoToOnlineHelp() { Open(Page::OnlineHelp); }
void GoToDownloadPage() { Open(Page::Download); }
void GoToSoftwarePage() { Open(Page::Software); }
void GoToDonatePage() { Open(Page::Donate); }
void GoToFullBrandPage() { Open(Page::FullBrand); }
void GoToCoBrandPage() { Open(Page::CoBrand); }

}  // namespace qra::shell
