#pragma once
// Writes a RichTextDocument as an RTF file (RTF 1.x as read by word
// processors such as LibreOffice Writer and WordPad).
//
// The output is deterministic: the same document gives the same bytes.
// - Header \rtf1\ansi\ansicpg1252\deff0\uc1; font table with the base font
//   first, then every other font in order of first use (\fnil\fcharset0).
// - Colour table: the empty "auto" entry 0, then each colour of a text run in
//   order of first use, so \cf1 is the first colour that appears.
// - Sizes in half-points (\fs): points are rounded half up, so 9.75 pt is
//   \fs20 (10 pt; RTF cannot hold quarter points), 9.25 pt is \fs19 (9.5 pt).
// - \b and \b0, \cfN and \fN are written only where they change.
// - Paragraph ends are \par, line breaks \line, tabs \tab; \ { } are escaped;
//   other characters from 128 up that Windows-1252 carries are \'hh, every
//   other character \uN? with N a signed 16-bit value (two of them, a
//   surrogate pair, above U+FFFF); control characters below 32 are \'hh.
// - Pictures are {\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN hex}: the
//   width and height in pixels, the display size in twips (15 twips a pixel
//   when none is given), the PNG bytes as lower-case hex, 64 bytes a line.
// - Lines end with CR LF.
#include <string>

#include "platform/RichText.h"

namespace qra::platform {

// The complete RTF file as bytes.
std::string WriteRtf(const RichTextDocument& document);

// One picture as the RTF picture group WriteRtf writes for it.
std::string WriteRtfPicture(const RichTextPicture& picture);

// \fs value of a size in points: half-points rounded half up, kept within
// 1..3276 (0.5 pt to 1638 pt, the range word processors accept).
int RtfHalfPoints(double points);

}  // namespace qra::platform
