#pragma once
// Placing a picture into a rich-text report (the Muhurtha analysis report
// opens with one). The picture travels as its PNG bytes inside the document
// and is written into RTF as a PNG picture group, so nothing is written to
// disk and no marker characters are left in the text.
//
//   RichTextDocument report;
//   std::size_t caret = InsertRtfPicture(report, 0, *PictureFromPng(pngBytes));
//   // caret now stands right after the picture
#include <cstddef>
#include <optional>
#include <string>

#include "platform/RichText.h"

namespace qra::muhurtha {

// A PNG file's bytes as a picture of the document, with its size in pixels
// read from the file's header; nothing when the bytes are not a PNG file.
std::optional<platform::RichTextPicture> PictureFromPng(std::string png);

// Inserts the picture at the caret (a byte offset into the document's plain
// text; anything after it stays after the picture) and returns the caret
// right after the picture. A caret past the end puts the picture at the end.
std::size_t InsertRtfPicture(platform::RichTextDocument& box, std::size_t caret,
                             const platform::RichTextPicture& picture);

// The picture as an RTF picture group: "{\pict\pngblip\picw..\pich..
// \picwgoal..\pichgoal.." and the PNG bytes as lower-case hexadecimal, the
// goal sizes at 15 twips a pixel.
std::string PictureToRtf(const platform::RichTextPicture& picture);

}  // namespace qra::muhurtha
