#include "platform/RtfWriter.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Win1252.h"

namespace qra::platform {
namespace {

constexpr std::string_view kEol = "\r\n";
constexpr int kTwipsPerPixel = 15;  // a 96 dpi screen
constexpr std::size_t kPictureBytesPerLine = 64;

// Appends RTF text, keeping track of whether the last thing written was a
// control word that still needs its delimiting blank before literal text.
class RtfOut {
 public:
  std::string bytes;

  void ControlWord(std::string_view word) {
    bytes += '\\';
    bytes += word;
    needsDelimiter_ = true;
  }
  void ControlWord(std::string_view word, long value) {
    ControlWord(word);
    bytes += std::to_string(value);
  }
  // A control symbol (\\, \{, \'hh) delimits itself.
  void ControlSymbol(std::string_view symbol) {
    bytes += '\\';
    bytes += symbol;
    needsDelimiter_ = false;
  }
  void Literal(char c) {
    if (needsDelimiter_) bytes += ' ';
    bytes += c;
    needsDelimiter_ = false;
  }
  // Raw RTF syntax: group braces and line ends, which end a control word.
  void Raw(std::string_view text) {
    bytes += text;
    needsDelimiter_ = false;
  }

 private:
  bool needsDelimiter_ = false;
};

void AppendHexByte(std::string& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
}

void WriteCharacter(RtfOut& out, char32_t c) {
  if (c == U'\\' || c == U'{' || c == U'}') {
    out.ControlSymbol(std::string(1, static_cast<char>(c)));
    return;
  }
  if (c == U'\t') {
    out.ControlWord("tab");
    return;
  }
  if (c < 0x20) {
    std::string symbol = "'";
    AppendHexByte(symbol, static_cast<unsigned>(c));
    out.ControlSymbol(symbol);
    return;
  }
  if (c < 0x80) {
    out.Literal(static_cast<char>(c));
    return;
  }
  // The C1 controls at 0x80..0x9F stand for the bytes Windows-1252 leaves
  // undefined; a reader of \'81 would not give them back, \u does.
  const int ansi = (c >= 0x80 && c <= 0x9F) ? -1 : UnicodeToWin1252(c);
  if (ansi >= 0x80) {
    std::string symbol = "'";
    AppendHexByte(symbol, static_cast<unsigned>(ansi));
    out.ControlSymbol(symbol);
    return;
  }
  // \uN takes a signed 16-bit N; characters above the BMP go as a surrogate
  // pair. Each is followed by its one-character fallback (\uc1).
  auto unicode = [&out](unsigned unit) {
    out.ControlWord("u", static_cast<long>(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit))));
    out.Raw("?");
  };
  if (c > 0xFFFF) {
    const char32_t v = c - 0x10000;
    unicode(0xD800 + (v >> 10));
    unicode(0xDC00 + (v & 0x3FF));
  } else {
    unicode(c);
  }
}

void WriteText(RtfOut& out, std::string_view utf8) {
  for (char32_t c : DecodeUtf8(utf8)) WriteCharacter(out, c);
}

// A font name ends at ';' in the font table, so that one is escaped too.
std::string FontTableName(std::string_view name) {
  RtfOut out;
  for (char32_t c : DecodeUtf8(name)) {
    if (c == U';') {
      out.ControlSymbol("'3b");
    } else {
      WriteCharacter(out, c);
    }
  }
  return out.bytes;
}

template <typename T>
long IndexOf(std::vector<T>& list, const T& value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<long>(i);
  }
  list.push_back(value);
  return static_cast<long>(list.size() - 1);
}

void WritePicture(RtfOut& out, const RichTextPicture& picture) {
  const long goalWidth = picture.displayWidthTwips > 0
                             ? picture.displayWidthTwips
                             : static_cast<long>(picture.pixelWidth) * kTwipsPerPixel;
  const long goalHeight = picture.displayHeightTwips > 0
                              ? picture.displayHeightTwips
                              : static_cast<long>(picture.pixelHeight) * kTwipsPerPixel;
  out.Raw("{");
  out.ControlWord("pict");
  out.ControlWord("pngblip");
  out.ControlWord("picw", picture.pixelWidth);
  out.ControlWord("pich", picture.pixelHeight);
  out.ControlWord("picwgoal", goalWidth);
  out.ControlWord("pichgoal", goalHeight);
  std::string hex;
  hex.reserve(picture.png.size() * 2 + (picture.png.size() / kPictureBytesPerLine + 1) * 2);
  for (std::size_t i = 0; i < picture.png.size(); ++i) {
    if (i % kPictureBytesPerLine == 0) hex += kEol;
    AppendHexByte(hex, static_cast<unsigned char>(picture.png[i]));
  }
  out.Raw(hex);
  out.Raw("}");
}

}  // namespace

int RtfHalfPoints(double points) {
  const double halfPoints = std::floor(points * 2.0 + 0.5);
  if (!(halfPoints >= 1.0)) return 1;  // also NaN
  if (halfPoints > 3276.0) return 3276;
  return static_cast<int>(halfPoints);
}

std::string WriteRtfPicture(const RichTextPicture& picture) {
  RtfOut out;
  WritePicture(out, picture);
  return std::move(out.bytes);
}

std::string WriteRtf(const RichTextDocument& document) {
  const std::vector<RichTextElement>& elements = document.Elements();

  // Tables first: the base font is font 0 (\deff0); colours come from the
  // runs that show text.
  std::vector<std::string> fonts{document.BaseStyle().fontName};
  std::vector<RgbColor> colors;
  for (const RichTextElement& element : elements) {
    if (element.kind == RichTextKind::Text && !element.text.empty()) {
      IndexOf(fonts, element.style.fontName);
      IndexOf(colors, element.style.color);
    } else if (element.kind != RichTextKind::Picture) {
      IndexOf(fonts, element.style.fontName);
    }
  }

  RtfOut out;
  out.Raw("{");
  out.ControlWord("rtf1");
  out.ControlWord("ansi");
  out.ControlWord("ansicpg", 1252);
  out.ControlWord("deff", 0);
  out.ControlWord("uc", 1);
  out.Raw(kEol);

  out.Raw("{");
  out.ControlWord("fonttbl");
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out.Raw("{");
    out.ControlWord("f", static_cast<long>(i));
    out.ControlWord("fnil");
    out.ControlWord("fcharset", 0);
    out.Raw(" " + FontTableName(fonts[i]) + ";}");
  }
  out.Raw("}");
  out.Raw(kEol);

  out.Raw("{");
  out.ControlWord("colortbl");
  out.Raw(" ;");
  for (const RgbColor& color : colors) {
    out.ControlWord("red", color.red);
    out.ControlWord("green", color.green);
    out.ControlWord("blue", color.blue);
    out.Raw(";");
  }
  out.Raw("}");
  out.Raw(kEol);

  // The body starts in the base font and size, so that empty lines before
  // the first text have the document's height; bold and colour start at the
  // reader's defaults (regular, \cf0).
  long font = 0;
  int halfPoints = RtfHalfPoints(document.BaseStyle().fontSize);
  bool bold = false;
  long color = 0;
  out.ControlWord("pard");
  out.ControlWord("f", font);
  out.ControlWord("fs", halfPoints);

  auto setFontAndSize = [&](const TextStyle& style) {
    const long f = IndexOf(fonts, style.fontName);
    if (f != font) out.ControlWord("f", font = f);
    const int fs = RtfHalfPoints(style.fontSize);
    if (fs != halfPoints) out.ControlWord("fs", halfPoints = fs);
  };

  for (const RichTextElement& element : elements) {
    switch (element.kind) {
      case RichTextKind::Text: {
        if (element.text.empty()) break;
        setFontAndSize(element.style);
        if (element.style.bold != bold) out.ControlWord((bold = element.style.bold) ? "b" : "b0");
        const long c = IndexOf(colors, element.style.color) + 1;
        if (c != color) out.ControlWord("cf", color = c);
        WriteText(out, element.text);
        break;
      }
      case RichTextKind::LineBreak:
        setFontAndSize(element.style);
        out.ControlWord("line");
        out.Raw(kEol);
        break;
      case RichTextKind::ParagraphEnd:
        setFontAndSize(element.style);
        out.ControlWord("par");
        out.Raw(kEol);
        break;
      case RichTextKind::Picture:
        WritePicture(out, element.picture);
        break;
    }
  }

  out.Raw("}");
  out.Raw(kEol);
  return std::move(out.bytes);
}

}  // namespace qra::platform
