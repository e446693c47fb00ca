#include "shell/LinkFilter.h"

#include <array>

namespace qra::shell {
namespace {

constexpr std::array<std::string_view, 4> kPrefixes{"http://", "https://", "mailto:", "www."};

// One unit of either text as a whole number: a byte of 8-bit text, a UTF-16 code unit.
char32_t Unit(char c) { return static_cast<unsigned char>(c); }
char32_t Unit(char16_t c) { return c; }

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// Compares whole units with the ASCII prefix: a character such as U+0177
// must not pass for the 'w' in its low byte.
template <class Text>
bool StartsWithNoCase(const Text& text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(Unit(text[at + i])) != static_cast<unsigned char>(prefix[i])) return false;
  }
  return true;
}

// Blanks, quotation marks and punctuation outside ASCII: they may stand
// right before or after an address.
bool IsNonAsciiSeparator(char16_t c) {
  return c == 0x00A0 || c == 0x00AB || c == 0x00BB || c == 0x00A1 || c == 0x00BF || c == 0x00B7 ||
         (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || c == 0xFEFF || c == 0xFFFC ||
         (c >= 0xFF01 && c <= 0xFF0F);
}

// Letters, digits and the characters that glue a word to an address: an
// address never starts right after one of them. Every character outside
// ASCII counts, apart from the separators above, so that no letter of
// another script (ŷ, é, я) takes part in an address.
bool IsWordChar(char16_t c) {
  if (c >= 0x80) return !IsNonAsciiSeparator(c);
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
         c == u'.' || c == u'/' || c == u'@' || c == u':' || c == u'-';
}

// An address runs over printable ASCII only.
bool EndsLink(char16_t c) { return c <= u' ' || c >= 0x7F || c == u'<' || c == u'>' || c == u'"'; }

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
    // A letter outside ASCII right after the run makes it part of a longer
    // word ("www.exampleŷ"): no address at all rather than a cut one.
    const bool gluedToWord = end < text.size() && text[end] >= 0x80 && IsWordChar(text[end]);
    while (end > i + prefixLength && IsTrailingPunctuation(text[end - 1])) --end;
    if (end > i + prefixLength && !gluedToWord) spans.push_back({i, end - i});
    i = end > i ? end : i + 1;
  }
  return spans;
}

}  // namespace qra::shell
