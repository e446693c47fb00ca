#pragma once
// The menu bars from the keyboard. Every calculator window carries a menu bar
// of its own inside the main window, and the main window has one too, with
// the same "&File", "&Help" and "&Donate". One filter for the whole program,
// installed once at start-up:
//
//   QApplication app(argc, argv);
//   qra::shell::InstallMenuKeys();
//
// Alt and a menu's underlined letter open that menu of the window the user
// is in, through the bar's own shortcut: the menu opens with the bar in Qt's
// keyboard mode, as in any Qt main window. While the focus is in a window
// with a bar of its own, the main window's bar and that window's bar both
// hold their letters, and Qt would hand a letter they share to each in turn;
// such a letter goes to the bar of the window in use. A letter only the
// other bar has (the birth-chart input window's bar has no "D") goes to that
// bar, as it always did. Alt pressed and released alone, too, puts only the
// bar of the window in use in its keyboard mode (Qt would let the main
// window's bar take it from a calculator window's).
//
// Escape on a menu of any menu bar (the main window's too, and one opened
// with the mouse) closes the menu and gives the keyboard straight back to the
// control that had it, so that the next key typed reaches that control. Qt
// would leave the keyboard with the menu bar, for its arrow keys, until a
// second Escape. Escape in a submenu still goes back to the menu above it.
//
// Left and Right on a bar's menu go on along the bar, to the menu or the
// plain command ("&Donate") beside it, with the keyboard on the bar in Qt's
// keyboard mode, however the menu was opened and wherever the mouse pointer
// rests: a menu reached opens with its first item selected, a plain command
// stays selected, and Return runs it. Tab and Backtab on a menu move down
// and up in it, as Qt has them; they do not move along the bar.
//
// A plain command run from the bar with the keyboard (Return, Enter or Space
// on it, also after Alt alone and the arrow keys) or with a click ends the
// bar's keyboard use before it runs: the keys are back on the control that
// had them, and a message, dialog or window the command opens gives them
// back to that control when it closes. Escape on the bar, or a click
// anywhere but on the bar's menus, ends the keyboard use too. The bar then
// shows nothing selected, and the pointer passing over it opens no menu.
namespace qra::shell {

// Installs the filter on the application; a second call changes nothing.
void InstallMenuKeys();

}  // namespace qra::shell
