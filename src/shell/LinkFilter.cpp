#include "shell/LinkFilter.h"

#include <array>

namespace qra::shell {
namespace {

constexpr std::array<std::string_view, 4> kPrefixes{"http://", "https://", "mailto:", "www."};

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

template <class Text>
bool StartsWithNoCase(const Text& text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(static_cast<char16_t>(static_cast<unsigned char>(text[at + i]))) != static_cast<char16_t>(prefix[i])) {
      return false;
    }
  }
  return true;
}

bool IsWordChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
         c == u'.' || c == u'/' || c == u'@' || c == u':' || c == u'-';
}

bool EndsLink(char16_t c) {
  return c <= u' ' || c == u'<' || c == u'>' || c == u'"' || c == 0x7F || c == 0x00A0 || c == 0x2028 ||
         c == 0x2029 || c == 0xFFFC;
}

bool IsTrailingPunctuation(char16_t c) {
  return c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u')' || c == u'\'' ||
         c == u']';
}

}  // namespace

std::optional<std::string> LinkToOpen(std::string_view linkText) {
  std::size_t first = linkText.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = linkText.find_last_not_of(' ');
  const std::string_view text = linkText.substr(first, last - first + 1);
  if (text.size() > kMaxLinkLength) return std::nullopt;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return std::nullopt;
  }
  for (std::string_view prefix : kPrefixes) {
    if (!StartsWithNoCase(text, 0, prefix) || text.size() == prefix.size()) continue;
    if (prefix == "www.") return "http://" + std::string(text);
    return std::string(text);
  }
  return std::nullopt;
}

std::vector<LinkSpan> FindLinks(std::u16string_view text) {
  std::vector<LinkSpan> spans;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool wordStart = i == 0 || !IsWordChar(text[i - 1]);
    std::size_t prefixLength = 0;
    if (wordStart) {
      for (std::string_view prefix : kPrefixes) {
        if (StartsWithNoCase(text, i, prefix)) {
          prefixLength = prefix.size();
          break;
        }
      }
    }
    if (prefixLength == 0) {
      ++i;
      continue;
    }
    std::size_t end = i + prefixLength;
    while (end < text.size() && !EndsLink(text[end])) ++end;
    while (end > i + prefixLength && IsTrailingPunctuation(text[end - 1])) --end;
    if (end > i + prefixLength) spans.push_back({i, end - i});
    i = end > i ? end : i + 1;
  }
  return spans;
}

}  // namespace qra::shell
