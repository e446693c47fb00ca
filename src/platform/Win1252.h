#pragma once
// Windows-1252 ("ANSI") text, the 8-bit code page of chart files and of the
// scrambled settings. Inside the program texts are UTF-8; these routines
// convert at the edges. Every byte 0..255 has a Unicode partner (the five
// bytes that Windows-1252 leaves undefined map to the C1 controls of the same
// number), so bytes -> UTF-8 -> bytes never loses anything.
#include <cstdint>
#include <string>
#include <string_view>

namespace qra::platform {

// Unicode code point of one Windows-1252 byte.
char32_t Win1252ToUnicode(std::uint8_t byte);

// Windows-1252 byte of a code point, or -1 when the code page has none.
int UnicodeToWin1252(char32_t codePoint);

// UTF-8 decoding and encoding. Malformed UTF-8 decodes to U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

// Bytes in Windows-1252 to UTF-8; lossless.
std::string Win1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. Characters the code page cannot carry become
// '?' and are appended to `unmappable` when it is given, so a caller can warn.
std::string Utf8ToWin1252(std::string_view utf8, std::u32string* unmappable = nullptr);

}  // namespace qra::platform
