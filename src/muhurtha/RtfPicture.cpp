#include "muhurtha/RtfPicture.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/RtfWriter.h"

namespace qra::muhurtha {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<platform::RichTextPicture> PictureFromPng(std::string png) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (png.size() < 24 || std::string_view(png).substr(0, 8) != kPngSignature ||
      std::string_view(png).substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = BigEndian32(png, 16);
  const std::uint32_t height = BigEndian32(png, 20);
  constexpr std::uint32_t kMaxSide = 65535;
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  platform::RichTextPicture picture;
  picture.png = std::move(png);
  picture.pixelWidth = static_cast<int>(width);
  picture.pixelHeight = static_cast<int>(height);
  return picture;
}

std::size_t InsertRtfPicture(platform::RichTextDocument& box, std::size_t caret,
                             const platform::RichTextPicture& picture) {
  caret = std::min(caret, box.PlainText().size());
  box.InsertPicture(caret, picture);
  return caret + platform::kObjectReplacement.size();
}

std::string PictureToRtf(const platform::RichTextPicture& picture) { return platform::WriteRtfPicture(picture); }

}  // namespace qra::muhurtha
