#pragma once
// The web-page openers: each opens one fixed page of the maker's sites in the
// default browser and returns nothing; a page that cannot be opened is not
// reported. Menus, link labels and the update reminder call them, e.g. a
// calculator window's Help menu:
//
//   connect(mnuOnline, &QAction::triggered, [] { qra::shell::GoToOnlineHelp(); });
//
// The addresses are in shell/Sites.h; tests see them in qra::test::UrlLog.
namespace qra::shell {

void GoToHomePage();
void GoToOnlineHelp();
void GoToDownloadPage();
void GoToSoftwarePage();
void GoToDonatePage();
void GoToFullBrandPage();
void GoToCoBrandPage();

}  // namespace qra::shell
