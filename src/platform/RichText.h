#pragma once
// A small rich-text document: what a report built piece by piece needs. Text
// runs with a font, a size, bold and a colour, line breaks, paragraph ends and
// embedded PNG pictures, in document order. The report windows show it, save
// it as RTF (RtfWriter.h) and search its plain text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qra::platform {

struct RgbColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// Character style of a run. The defaults are the report boxes' font:
// Verdana 9.75 pt, regular, black.
struct TextStyle {
  std::string fontName = "Verdana";
  double fontSize = 9.75;  // points
  bool bold = false;
  RgbColor color{};
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// An embedded picture: the bytes of a PNG file and its size in pixels. The
// display size is in twips (1/1440 inch); 0 means "not given", and the picture
// is then shown at its pixel size on a 96 dpi screen (15 twips a pixel).
struct RichTextPicture {
  std::string png;
  int pixelWidth = 0;
  int pixelHeight = 0;
  int displayWidthTwips = 0;
  int displayHeightTwips = 0;
  friend bool operator==(const RichTextPicture&, const RichTextPicture&) = default;
};

enum class RichTextKind { Text, LineBreak, ParagraphEnd, Picture };

// One piece of the document. Text holds valid UTF-8 without CR or LF (those
// become ParagraphEnd elements); it may hold tabs. `style` is the style in
// force for text and breaks; `picture` is used by Picture elements only.
struct RichTextElement {
  RichTextKind kind = RichTextKind::Text;
  std::string text;
  TextStyle style;
  RichTextPicture picture;
  friend bool operator==(const RichTextElement&, const RichTextElement&) = default;
};

class RichTextDocument {
 public:
  // The base style is the document's default font (the first of the RTF
  // font table) and the style of the first text until it is changed.
  RichTextDocument() = default;
  explicit RichTextDocument(TextStyle baseStyle);

  const TextStyle& BaseStyle() const { return base_; }

  // The style the next appended text and breaks take.
  const TextStyle& CurrentStyle() const { return current_; }
  void SetStyle(TextStyle style) { current_ = std::move(style); }
  void SetBold(bool bold) { current_.bold = bold; }
  void SetColor(RgbColor color) { current_.color = color; }
  void SetFont(std::string fontName, double fontSize);

  // Appends UTF-8 text in the current style. Each CR LF, LF or lone CR in it
  // ends a paragraph, as a typed Enter would. Malformed UTF-8 becomes U+FFFD.
  void AppendText(std::string_view utf8);
  void AppendLineBreak();     // a new line inside the paragraph
  void AppendParagraphEnd();  // ends the paragraph
  void AppendPicture(RichTextPicture picture);

  // Inserts a picture at a byte offset of PlainText(): 0 puts it before
  // everything, PlainText().size() after everything, and an offset inside a
  // run splits the run. Throws std::out_of_range past the end and
  // std::invalid_argument inside a UTF-8 sequence.
  void InsertPicture(std::size_t plainTextOffset, RichTextPicture picture);

  const std::vector<RichTextElement>& Elements() const { return elements_; }
  bool Empty() const { return elements_.empty(); }
  // Removes the content; the current style goes back to the base style.
  void Clear();

  // The text without styles: breaks and paragraph ends as "\n", each picture
  // as U+FFFC (object replacement character), tabs as "\t".
  std::string PlainText() const;

  // Byte offset of the first occurrence of `needle` in PlainText() at or
  // after `from`, or std::string::npos.
  std::size_t Find(std::string_view needle, std::size_t from = 0) const;

 private:
  void AppendBreak(RichTextKind kind);

  TextStyle base_;
  TextStyle current_;
  std::vector<RichTextElement> elements_;
};

// Plain-text form of a picture element: U+FFFC in UTF-8.
inline constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";

}  // namespace qra::platform
