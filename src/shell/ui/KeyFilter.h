#pragma once
// The one key filter of every box that takes only some typed characters
// (coordinate boxes, a name typed in capitals). It works like a key-press
// handler `txtLatD_KeyPress(int& KeyAscii)`: each key that types a character
// into the box, and Backspace (8) and Enter (13), reaches the handler as its
// character code; the handler may leave the code (the key goes on into the
// box), change it (the new character is typed instead) or set it to 0 (the
// key is discarded).
//
// Keys that type nothing never reach the handler and keep their usual
// meaning without a message: Delete, the arrows, Home and End, Tab, Escape,
// the function keys, and the editing shortcuts (select all, copy, cut, paste,
// undo, redo, and every other key pressed with Ctrl). Text pasted or dropped
// into the box is not filtered; the window judges it by value when its
// command runs. Characters that an input method commits are judged one by one.
//
// A window installs the filter once per box, in its constructor:
//
//   // a box of one of the kinds of shell/KeyJudgement.h: its message on refusal
//   qra::shell::InstallKeyFilter(txtLatD, qra::shell::kNumbersOnlyBox);
//
//   // or a handler of the window's own
//   qra::shell::OnKeyPress(txtDegreeLat, [this](int& KeyAscii) { txtDegreeLat_KeyPress(KeyAscii); });
//   void frmX::txtDegreeLat_KeyPress(int& KeyAscii) {
//     qra::shell::FilterKeyPress(kMuhurthaCoordinateBox, KeyAscii, txtDegreeLat);
//   }
#include <functional>

#include "shell/KeyJudgement.h"

class QLineEdit;
class QWidget;

namespace qra::shell {

using KeyPressHandler = std::function<void(int& KeyAscii)>;

// Routes the keys that type a character into `box` (and Backspace and Enter)
// through `handler`. The filter lives as long as the box.
void OnKeyPress(QLineEdit* box, KeyPressHandler handler);

// The handler of a box of `kind`: an accepted code stays (a lowercase letter
// becomes its capital where the kind says so); any other is set to 0, then
// the kind's message is shown and, when `focusBack` is given, the focus goes
// back to it.
void FilterKeyPress(const KeyBoxKind& kind, int& KeyAscii, QWidget* focusBack = nullptr);

// OnKeyPress with FilterKeyPress of `kind`.
void InstallKeyFilter(QLineEdit* box, const KeyBoxKind& kind);

}  // namespace qra::shell
