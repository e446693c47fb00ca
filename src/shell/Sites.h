#pragma once
// Addresses of the maker's two web sites and of the pages the program opens.
// Both sites are reached over http; a page address is the site's base
// address followed by the page's path, the home page is the main site's base
// address alone.
#include <string>
#include <string_view>

namespace qra::shell {

inline constexpr std::string_view kMainSite = "http://www.quarvel-revoz.example";
inline constexpr std::string_view kHelpSite = "http://help.quarvel-revoz.example";

enum class Page { Home, OnlineHelp, Download, Software, Donate, FullBrand, CoBrand };

std::string PageAddress(Page page);

}  // namespace qra::shell
