#pragma once
// The place search: a calculator's latitude-and-longitude button writes the
// trimmed city, state and country into these process-wide texts and opens
// the place-search window frmBrowser, which reads them when it loads:
//
//   qra::shell::strSearchCity = txtMCity->text().trimmed();   // and state, country
//   qra::shell::ShowPlaceSearch();          // unload frmBrowser, then show it afresh
//
// Every search, the Muhurtha window's included, starts with a freshly loaded
// window, so that it searches for the place just handed over and never shows
// an earlier place's results.
//
// The texts start empty and keep their last values until the next hand-over.
#include <QString>

namespace qra::shell {

extern QString strSearchCity;
extern QString strSearchState;
extern QString strSearchCountry;

// Unloads frmBrowser when it is loaded and shows it again modeless; it loads
// afresh with the current texts. While no frmBrowser window class is
// registered, an empty placeholder window stands in for it.
void ShowPlaceSearch();

}  // namespace qra::shell
