#pragma once
// Message boxes of the program. Every box carries the application's title
// "Quarvel Revoz Astrology", one of three icons and either an OK button or the
// Yes/No pair, and returns the button pressed:
//
//   using qra::platform::MsgBox;
//   MsgBox("Please Enter City", MsgIcon::Information);
//   if (MsgBox(question, MsgIcon::Information, MsgButtons::YesNo) == MsgAnswer::Yes) ...
//
// All boxes go through one hook. Without a hook a modal QMessageBox is shown;
// the shared test main installs a hook that records each box and answers at
// once (see tests/support/TestHooks.h), so no test ever blocks on a box.
#include <QString>
#include <functional>

namespace qra::platform {

// The default title of every message box.
inline const QString kApplicationTitle = QStringLiteral("Quarvel Revoz Astrology");

enum class MsgIcon { Information, Critical, Exclamation };
enum class MsgButtons { OK, YesNo };
enum class MsgAnswer { OK, Yes, No };

struct MsgRequest {
  QString text;
  MsgIcon icon = MsgIcon::Information;
  MsgButtons buttons = MsgButtons::OK;
  QString title;  // always kApplicationTitle
};

// Shows the box (or hands it to the hook) and returns the answer. A box with
// only OK always answers OK; a Yes/No box answers Yes or No.
MsgAnswer MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons = MsgButtons::OK);

using MsgBoxHook = std::function<MsgAnswer(const MsgRequest&)>;

// Replaces the hook and returns the previous one; an empty hook restores the
// real message box.
MsgBoxHook SetMsgBoxHook(MsgBoxHook hook);

}  // namespace qra::platform
