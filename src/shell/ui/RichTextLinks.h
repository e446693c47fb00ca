#pragma once
// Clickable web addresses in a read-only rich-text view (the report windows'
// RTB, a QTextBrowser). Addresses in the text are found and shown as links;
// a press of the left button on one opens it in the default browser, and the
// view still gets the click as usual. Only http, https, mailto and www
// addresses open (see shell/LinkFilter.h). The report windows call it once
// from their load handler:
//
//   qra::shell::EnableRichTextLinks(RTB, this);
//
// Addresses are found again whenever the text changes. Calling it again for
// the same view does nothing more.
#include <QTextEdit>

namespace qra::shell {

void EnableRichTextLinks(QTextEdit* RTB, QWidget* form);

// Finds the addresses of the view now (normally done when the event loop
// next runs after a change).
void DetectRichTextLinks(QTextEdit* RTB);

}  // namespace qra::shell
