#pragma once
// The web-search engine behind the place search, and the pages the place-
// search window's Home and Search buttons open. Everything that names the
// engine is here.
//
// The engine is DuckDuckGo's HTML search: a public engine that needs no
// account or key, takes the query from the form field "q" of a plain "get"
// form and answers with an ordinary page of results that needs no script.
//
// The place-search window writes SearchFormPage() into a blank page, puts the
// search text into the field kSearchFieldName and submits it once:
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

// The engine: its site (scheme and host, no trailing slash) and its name (the
// logo's alternative text).
inline constexpr std::string_view kSearchEngineSite = "https://html.duckduckgo.com";
inline constexpr std::string_view kSearchEngineName = "DuckDuckGo";

// Paths on the engine's site: the search the form is sent to, the logo beside
// the search field, and the browser's home and search pages.
inline constexpr std::string_view kSearchFormPath = "/html/";
inline constexpr std::string_view kSearchLogoPath = "/favicon.ico";
inline constexpr std::string_view kBrowserHomePath = "/";
inline constexpr std::string_view kBrowserSearchPath = "/html/";

// The form's fields: the text field that carries the query and the submit
// button that sends it.
inline constexpr std::string_view kSearchFieldName = "q";
inline constexpr std::string_view kSearchButtonName = "sa";

// The engine's site in use: kSearchEngineSite unless a test has set another.
std::string SearchEngineSite();
// Points the engine at another site (tests); an empty text restores
// kSearchEngineSite.
void SetSearchEngineSite(std::string site);

// The browser's home page and search page on the site in use.
std::string BrowserHomePage();
std::string BrowserSearchPage();

// The search form page for the given engine site: an HTML page whose body
// holds, centred, a form sent with "get" (as UTF-8) to site + kSearchFormPath
// (target _top) with the engine's logo linked to its home page, an empty
// text field kSearchFieldName and the submit button kSearchButtonName
// ("Search"). Lines end in CR LF.
std::string SearchFormPage(std::string_view site);

}  // namespace qra::shell
