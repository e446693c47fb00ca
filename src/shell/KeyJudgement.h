#pragma once
// What a box that filters typed characters accepts, and its verdict on one
// character: the judgement behind the shared key filter (shell/ui/KeyFilter.h)
// without the keyboard. A kind of box names every character code it takes,
// whether a lowercase letter is typed as its capital, and the message (with
// its icon) that refuses anything else:
//
//   const KeyVerdict verdict = JudgeKey(kNumbersOnlyBox, KeyAscii);
//   if (!verdict.accepted) { show verdict.message; the character is dropped }
//   else the box gets verdict.character
//
// A window with a box of its own kind writes one more constant:
//
//   inline constexpr KeyBoxKind kMyBox{"0123456789.\b", false, "...", KeyMessageIcon::Critical};
#include <string_view>

namespace qra::shell {

enum class KeyMessageIcon { Information, Critical };

struct KeyBoxKind {
  // Every character code the box takes: printable ASCII characters and the
  // control codes 8 (Backspace), 13 (Enter) or 127 where the box takes them.
  std::string_view accepted;
  // A lowercase letter a..z is typed as its capital.
  bool capitals = false;
  std::string_view message;  // refuses any other character
  KeyMessageIcon icon = KeyMessageIcon::Critical;
};

inline constexpr char32_t kKeyBackspace = 8;
inline constexpr char32_t kKeyEnter = 13;
inline constexpr char32_t kKeyDelete = 127;

// The coordinate boxes of the birth-chart family of windows: digits and Backspace.
inline constexpr KeyBoxKind kNumbersOnlyBox{"0123456789\b", false, "Only Numbers Are Accepted",
                                            KeyMessageIcon::Critical};
// A name typed in capitals: letters, blank, Enter and Backspace.
inline constexpr KeyBoxKind kCapitalLettersBox{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz \r\b", true,
                                               "Please Enter only Letters", KeyMessageIcon::Information};
// The Muhurtha window's coordinate boxes: digits, Backspace and 127.
inline constexpr KeyBoxKind kMuhurthaCoordinateBox{"0123456789\b\x7f", false, "Please Enter Only Characters",
                                                   KeyMessageIcon::Critical};

struct KeyVerdict {
  bool accepted = true;
  char32_t character = 0;    // what reaches the box when accepted
  std::string_view message;  // the kind's message when refused
  KeyMessageIcon icon = KeyMessageIcon::Critical;
};

// The verdict of a box of `kind` on the character code `keyAscii`.
KeyVerdict JudgeKey(const KeyBoxKind& kind, char32_t keyAscii);

}  // namespace qra::shell
