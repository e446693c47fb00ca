#pragma once
// Web addresses in report text: finding them, and deciding what a click on
// one may open. Only http, https and mailto addresses and addresses that
// begin with "www." are opened (the latter as http); anything else (file:,
// javascript:, paths) is not, nor is an address longer than 1024 characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qra::shell {

inline constexpr std::size_t kMaxLinkLength = 1024;

// The address to open for a clicked link's text, or nothing.
std::optional<std::string> LinkToOpen(std::string_view linkText);

struct LinkSpan {
  std::size_t start = 0;   // in UTF-16 code units
  std::size_t length = 0;
  friend bool operator==(const LinkSpan&, const LinkSpan&) = default;
};

// The addresses in a text (UTF-16, as the report views hold it): runs that
// begin with http://, https://, mailto: or www. at the start of a word and go
// on to the next blank, line end, < > " or character outside ASCII, without
// trailing punctuation. Characters are compared whole: no letter outside
// ASCII starts an address, and a run that runs into such a letter is none.
std::vector<LinkSpan> FindLinks(std::u16string_view text);

}  // namespace qra::shell
