#pragma once
// Showing a RichTextDocument in Qt: the runs become character formats of a
// QTextDocument (font family and size, bold, colour), paragraph ends become
// blocks, line breaks line separators, and pictures images held by the
// document itself. A report window builds its report as a RichTextDocument,
// shows it this way in a read-only text view, and saves the same document
// with WriteRtf.
//
//   qra::platform::ShowRichText(report, *RTB->document());
#include <QTextCharFormat>

#include "platform/RichText.h"

class QTextDocument;

namespace qra::platform {

// Replaces the content of `target` with the document. The target's default
// font becomes the document's base font.
void ShowRichText(const RichTextDocument& document, QTextDocument& target);

// The character format of a style: font family, point size, weight, colour.
QTextCharFormat ToCharFormat(const TextStyle& style);

}  // namespace qra::platform
