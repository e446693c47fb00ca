/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8. Single bytes map through
 * Win1252ToUnicode and UnicodeToWin1252, which share one 32-entry table covering only 0x80..0x9F.
 * Every other byte equals its code point. DecodeUtf8 and AppendUtf8 handle UTF-8 on their own, and
 * the two whole-string converters chain them: Win1252ToUtf8 goes byte by byte into AppendUtf8,
 * while Utf8ToWin1252 decodes first and then looks up each code point.
 */
#include "platform/Win1252.h"

#include <array>

namespace qra::platform {
namespace {

// 0x80..0x9F; the undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their
// own number as a C1 control, as Windows itself converts them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t Win1252ToUnicode(std::uint8_t byte) {
  // The table is indexed by the byte minus 0x80; every byte outside that range returns its own
  // value.
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

int UnicodeToWin1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<int>(codePoint);
  }
  // A linear search of the table inverts it; for example, U+008D sits at index 13 and gives back
  // 0x8D.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Each malformed sequence yields one U+FFFD and advances a single byte, so its trailing bytes are
// read again as leads. For example, the overlong C0 80 gives two U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      cp = b0 & 0x1F;
      minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      cp = b0 & 0x0F;
      minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      cp = b0 & 0x07;
      minimum = 0x10000;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // This catches sequences cut short by the end of the input: with n = 2 and a three-byte lead
    // at i = 0, 0 + 2 >= 2 gives U+FFFD.
    if (i + static_cast<std::size_t>(extra) >= n) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // The output length follows the value; for example, U+20AC is below 0x10000 and becomes E2 82
  // AC.
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

std::string Win1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, Win1252ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string Utf8ToWin1252(std::string_view utf8, std::u32string* unmappable) {
  std::string out;
  // Because decoding comes first, malformed input arrives as U+FFFD, which has no byte here. It
  // therefore becomes '?' and is also recorded in unmappable.
  for (char32_t cp : DecodeUtf8(utf8)) {
    const int code = UnicodeToWin1252(cp);
    if (code < 0) {
      out.push_back('?');
      if (unmappable) unmappable->push_back(cp);
    } else {
      out.push_back(static_cast<char>(code));
    }
  }
  return out;
}

}  // namespace qra::platform
