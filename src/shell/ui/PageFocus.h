#pragma once
// The focus when a page of a window comes to the front: the page's first
// field, the first control of the page that the Tab key visits (enabled,
// shown with the page, taking the focus by Tab). Without it Qt gives the
// page back the control that last had the focus there, often the button
// that took the user away from it.
//
//   pages->setCurrentWidget(picBirthDetails);
//   qra::shell::FocusFirstField(picBirthDetails);  // txtBirthName
class QWidget;

namespace qra::shell {

// The page's first field in the window's Tab order, or nullptr when the page
// has none.
QWidget* FirstField(QWidget* page);

// Gives the focus to the page's first field; a page without one leaves the
// focus where it is.
void FocusFirstField(QWidget* page);

}  // namespace qra::shell
