#include "platform/RichText.h"

#include <stdexcept>
#include <utility>

#include "platform/Win1252.h"

namespace qra::platform {
namespace {

void CheckPicture(const RichTextPicture& picture) {
  if (picture.png.empty()) throw std::invalid_argument("picture without data");
  if (picture.pixelWidth <= 0 || picture.pixelHeight <= 0) {
    throw std::invalid_argument("picture without a size in pixels");
  }
  if (picture.displayWidthTwips < 0 || picture.displayHeightTwips < 0) {
    throw std::invalid_argument("negative picture display size");
  }
}

std::size_t PlainLength(const RichTextElement& element) {
  switch (element.kind) {
    case RichTextKind::Text:
      return element.text.size();
    case RichTextKind::Picture:
      return kObjectReplacement.size();
    case RichTextKind::LineBreak:
    case RichTextKind::ParagraphEnd:
      break;
  }
  return 1;
}

}  // namespace

RichTextDocument::RichTextDocument(TextStyle baseStyle)
    : base_(std::move(baseStyle)), current_(base_) {}

void RichTextDocument::SetFont(std::string fontName, double fontSize) {
  current_.fontName = std::move(fontName);
  current_.fontSize = fontSize;
}

void RichTextDocument::AppendText(std::string_view utf8) {
  // Re-encoding makes the stored text valid UTF-8, so that offsets into the
  // plain text always fall on whole characters.
  const std::string text = EncodeUtf8(DecodeUtf8(utf8));
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::string_view piece =
        std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) {
      if (!elements_.empty() && elements_.back().kind == RichTextKind::Text &&
          elements_.back().style == current_) {
        elements_.back().text += piece;
      } else {
        elements_.push_back({RichTextKind::Text, std::string(piece), current_, {}});
      }
    }
    if (end == std::string::npos) break;
    AppendBreak(RichTextKind::ParagraphEnd);
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

void RichTextDocument::AppendLineBreak() { AppendBreak(RichTextKind::LineBreak); }

void RichTextDocument::AppendParagraphEnd() { AppendBreak(RichTextKind::ParagraphEnd); }

void RichTextDocument::AppendBreak(RichTextKind kind) {
  elements_.push_back({kind, {}, current_, {}});
}

void RichTextDocument::AppendPicture(RichTextPicture picture) {
  CheckPicture(picture);
  elements_.push_back({RichTextKind::Picture, {}, current_, std::move(picture)});
}

void RichTextDocument::InsertPicture(std::size_t plainTextOffset, RichTextPicture picture) {
  CheckPicture(picture);
  std::size_t position = 0;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    RichTextElement& element = elements_[i];
    if (position == plainTextOffset) {
      const auto at = elements_.begin() + static_cast<std::ptrdiff_t>(i);
      elements_.insert(at, {RichTextKind::Picture, {}, element.style, std::move(picture)});
      return;
    }
    const std::size_t length = PlainLength(element);
    if (plainTextOffset < position + length) {
      const std::size_t cut = plainTextOffset - position;
      if (element.kind != RichTextKind::Text ||
          (static_cast<unsigned char>(element.text[cut]) & 0xC0) == 0x80) {
        throw std::invalid_argument("picture offset inside a character");
      }
      RichTextElement tail{RichTextKind::Text, element.text.substr(cut), element.style, {}};
      element.text.resize(cut);
      const TextStyle style = element.style;
      const auto at = elements_.begin() + static_cast<std::ptrdiff_t>(i) + 1;
      const auto inserted = elements_.insert(at, {RichTextKind::Picture, {}, style, std::move(picture)});
      elements_.insert(inserted + 1, std::move(tail));
      return;
    }
    position += length;
  }
  if (plainTextOffset != position) throw std::out_of_range("picture offset past the end");
  elements_.push_back({RichTextKind::Picture, {}, current_, std::move(picture)});
}

void RichTextDocument::Clear() {
  elements_.clear();
  current_ = base_;
}

std::string RichTextDocument::PlainText() const {
  std::string out;
  for (const RichTextElement& element : elements_) {
    switch (element.kind) {
      case RichTextKind::Text:
        out += element.text;
        break;
      case RichTextKind::LineBreak:
      case RichTextKind::ParagraphEnd:
        out += '\n';
        break;
      case RichTextKind::Picture:
        out += kObjectReplacement;
        break;
    }
  }
  return out;
}

std::size_t RichTextDocument::Find(std::string_view needle, std::size_t from) const {
  return PlainText().find(needle, from);
}

}  // namespace qra::platform
