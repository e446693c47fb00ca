#pragma once
// The place search: a calculator's latitude-and-longitude button writes the
// trimmed city, state and country into these process-wide texts and opens
// the place-search window frmBrowser, which reads them when it loads:
//
//   qra::shell::strSearchCity = txtMCity->text().trimmed();   // and state, country
//   qra::shell::ShowPlaceSearch();          // unload frmBrowser, then show it afresh
//   qra::shell::ShowPlaceSearch(false);     // Muhurtha: only show (bring to front)
//
// The texts start empty and keep their last values until the next hand-over.
#include <QString>

namespace qra::shell {

extern QString strSearchCity;
extern QString strSearchState;
extern QString strSearchCountry;

// Shows frmBrowser modeless; with `afresh` it is unloaded first so that it
// loads again with the current texts. While no frmBrowser window class is
// registered, an empty placeholder window stands in for it.
void ShowPlaceSearch(bool afresh = true);

}  // namespace qra::shell
