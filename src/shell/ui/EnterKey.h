#pragma once
// Enter presses the focused command button (a push button, or a toolbar
// button that takes the focus), as Space does. One filter for the whole
// program, installed once at start-up:
//
//   QApplication app(argc, argv);
//   qra::shell::InstallEnterKeyForButtons();
//
// A Return or keypad-Enter key press (without Ctrl, Alt or Shift) on such a
// button that has the focus, is enabled and is shown clicks it once; a key
// that repeats while held down clicks nothing more. Every other Enter goes
// where it always went: into the text boxes and lists that handle it, and to
// a dialog's default button when the focus is not on a button. Link labels
// take Enter themselves by the same rules (shell/ui/LinkLabel.h), so a
// focused link is clicked once as well.
class QKeyEvent;

namespace qra::shell {

// Return or keypad Enter without Ctrl, Alt or Shift: the Enter that presses
// a focused button or link.
bool IsPlainEnter(const QKeyEvent& key);

// Installs the filter on the application; a second call changes nothing.
void InstallEnterKeyForButtons();

}  // namespace qra::shell
