#pragma once
// Alt and a menu's underlined letter open that menu of the window the user
// is in. Every calculator window carries a menu bar of its own inside the
// main window, and the main window has one too, with the same "&File",
// "&Help" and "&Donate"; without this filter Alt+F always opened the main
// window's File menu, and a calculator window's menus (the chart's Save,
// Open and Print among them) could not be reached from the keyboard at all.
// One filter for the whole program, installed once at start-up:
//
//   QApplication app(argc, argv);
//   qra::shell::InstallMenuKeys();
//
// While the focus is in a window with a menu bar of its own, an Alt+letter
// that underlines one of that bar's menus opens it (or runs the bar's command
// of that letter, as "&Donate"); every other key, and every letter that bar
// has nothing for, goes where it always went.
//
// Escape on a menu of any menu bar (the main window's too, and one opened
// with the mouse) closes the menu and gives the keyboard straight back to the
// control that had it, so that the next key typed reaches that control. Qt
// would leave the keyboard with the menu bar, for its arrow keys, until a
// second Escape. Escape in a submenu still goes back to the menu above it.
//
// The arrow keys (and Tab) going on along the bar from one of its menus take
// the keyboard to the bar, as a plain Qt main window's bar has it, so that on
// the bar's plain command ("&Donate") Return runs it and Left goes back to
// the menu before. The keys go back to the control when the bar's keyboard
// use ends: Escape, a command run, or a click anywhere but on the bar. The
// bar then shows nothing selected, and the pointer passing over it opens no
// menu.
namespace qra::shell {

// Installs the filter on the application; a second call changes nothing.
void InstallMenuKeys();

}  // namespace qra::shell
