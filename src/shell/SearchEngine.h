#pragma once
// The web-search engine behind the place search, and the pages the place-
// search window's Home and Search buttons open. Everything that names the
// engine is here.
//
// The place-search window writes SearchFormPage() into a blank page, puts the
// search text into its field "q" and submits it once:
//
//   std::string page = qra::shell::SearchFormPage(qra::shell::SearchEngineSite());
//
// Tests point the engine at a local server:
//
//   qra::shell::SetSearchEngineSite("http://127.0.0.1:40123");
//   ...
//   qra::shell::SetSearchEngineSite({});   // back to kSearchEngineSite
#include <string>
#include <string_view>

namespace qra::shell {

// The engine: its site (scheme and host, no trailing slash), its name (the
// logo's alternative text) and our publisher account with it.
inline constexpr std::string_view kSearchEngineSite = "http://www.findwell.example";
inline constexpr std::string_view kSearchEngineName = "Findwell";
inline constexpr std::string_view kSearchPublisherId = "pub-7306419528463017";

// Paths on the engine's site: the custom search the form is sent to, the
// logo beside the search field, and the browser's home and search pages.
inline constexpr std::string_view kSearchFormPath = "/custom";
inline constexpr std::string_view kSearchLogoPath = "/logos/Logo_25wht.gif";
inline constexpr std::string_view kBrowserHomePath = "/";
inline constexpr std::string_view kBrowserSearchPath = "/search";

// The engine's site in use: kSearchEngineSite unless a test has set another.
std::string SearchEngineSite();
// Points the engine at another site (tests); an empty text restores
// kSearchEngineSite.
void SetSearchEngineSite(std::string site);

// The browser's home page and search page on the site in use.
std::string BrowserHomePage();
std::string BrowserSearchPage();

// The search form page for the given engine site: an HTML page whose body
// holds, centred, a form sent with "get" to site + "/custom" (target _top)
// with the engine's logo linked to its home page, an empty text field "q",
// the submit button "sa" ("Search") and the hidden fields client, forid, ie,
// oe, cof and hl. Lines end in CR LF.
std::string SearchFormPage(std::string_view site);

}  // namespace qra::shell
