#pragma once
// Where the keyboard goes when the screen changes under it.
//
// A page or a window that comes to the front takes the focus on its first
// field, the first control that the Tab key visits in it (enabled, shown,
// taking the focus by Tab). Without it Qt gives a page back the control that
// last had the focus there, often the button that took the user away from
// it.
//
//   pages->setCurrentWidget(picBirthDetails);
//   qra::platform::FocusFirstField(picBirthDetails);  // txtBirthName
//
// A window of its own that closes (a message box, a file or printer dialog,
// a modal window) gives the keyboard back to the control that had it when it
// opened. Without a window manager that makes the window underneath active
// again (and not every desktop has one that does), the keyboard would be
// left nowhere.
//
//   {
//     const qra::platform::FocusReturn back;  // remembers the focused control
//     dialog.exec();
//   }                                          // gives it the focus again
//
// A window that opens just after another closed (a save's message after its
// file dialog) gives the keyboard back to the control the closed one gave it
// back to. On an X server that control's window becomes active only once the
// server says so, some time after the closed window went: until then no
// control of the program has the keyboard, and the message would have
// nowhere to give it back to once closed; without a window manager the keys
// were lost. FocusReturn, the message boxes (which open over that control's
// window) and modal windows of the program (Form::ShowModal) all take the
// control from FocusedOrAwaitingControl.
//
// A window that closes while it has the keyboard, and gives it to no control
// of its own choosing, leaves it in the program all the same. Where the main
// window's keyboard is on a shown, enabled control once the window is gone
// (the window beneath, or a page that came back and took it), it stays
// there, and a window of its own makes the main window active again for it
// unless another window became active; where the main window has no such
// control, its keyboard home takes it (MainWindowHost in platform/Form.h; a
// program button). A window that closes while another window has the
// keyboard (a calculator window while the place search has it, or the place
// search while the main window has it) leaves the keyboard where it is.
// Forms::Unload does this for every window. Without it the keyboard was
// nowhere after the birth chart's Exit, and, without a window manager, after
// the place search closed.
//
// Every control that holds the keyboard shows it. Buttons, check boxes,
// options and tab strips have the style's focus look, which every window of
// the program shows from the moment it opens (the style would show it only
// once the keyboard has moved the focus in the window); text boxes of one
// line light up their frame; link labels draw a dotted frame of their own.
// A control whose look does not change with the focus (a box of several
// lines that cannot be edited, a text panel, a rich-text box, a button that
// already looks like the focused one) is given a focus frame:
//
//   qra::platform::ShowFocusFrame(RTB);  // a frame over its edge while it has the focus
#include <QPointer>
#include <QWidget>
#include <vector>

namespace qra::platform {

// The first field of `page` (a page, or a whole window) in its window's Tab
// order, or nullptr when it has none.
QWidget* FirstField(QWidget* page);

// Gives the focus to the page's first field; a page without one leaves the
// focus where it is.
void FocusFirstField(QWidget* page);

// Puts `controls` (children of `window`) one after the other in this order
// in the window's Tab order, from where the first of them stands; a control
// left out keeps its place. The order holds counted from the window itself:
// a window placed inside another (a child window of the main window) brings
// its ring in cut there. Qt's own setTabOrder leaves a control where it is
// when only the window, which Tab skips, stands between it and the control
// meant to come before it: the order is right around the ring, but cut at
// the window the control comes first, and a page's first field could come
// after the page's buttons. So the window counts as a Tab stop while the
// order is set.
void SetTabOrder(QWidget* window, const std::vector<QWidget*>& controls);

// While `control` has the focus, a frame in the highlight colour, this many
// pixels wide, is drawn over its edge (its own frame and scroll bars
// included); it lets the pointer through.
inline constexpr int kFocusFrameWidth = 2;
void ShowFocusFrame(QWidget* control);

// Has `window`, once shown, show the focus of its controls from the start,
// as after a Tab (Form::Show does it for every window of the program).
void ShowFocusAtOnce(QWidget* window);

// Gives the keyboard back to `control`: makes its window active and gives
// it the focus. True when the keyboard really goes back: on `control` at
// once, or on an X server once the server has made its window active. False,
// with the keyboard left where it is, for no control, or one that is gone,
// hidden or disabled, or one whose window a modal window keeps from taking
// the keyboard (a window opened from another that is still open): that
// control is then only marked as its window's focus, so that it has the
// keyboard when its window is active again.
bool ReturnFocusTo(QWidget* control);

// The control that has the keyboard; where none has it, the control that
// ReturnFocusTo last gave it back to, while that control's window has yet to
// become active (and the control is still shown and enabled); else nullptr.
QWidget* FocusedOrAwaitingControl();

class FocusReturn {
 public:
  FocusReturn();
  ~FocusReturn() { ReturnFocusTo(control_); }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> control_;
};

}  // namespace qra::platform
