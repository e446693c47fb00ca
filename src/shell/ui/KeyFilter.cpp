#include "shell/ui/KeyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "platform/MsgBox.h"

namespace qra::shell {
namespace {

// What a key press types into a line box, as the codes a key-press handler
// sees: the typed characters, 8 for Backspace, 13 for Enter. Nothing for the
// keys that type nothing: editing shortcuts, keys pressed with Ctrl, and keys
// whose text is a control character (Tab, Escape, Delete).
std::optional<QString> TypedText(const QKeyEvent& key) {
  static constexpr QKeySequence::StandardKey kEditingShortcuts[] = {
      QKeySequence::SelectAll,         QKeySequence::Copy,           QKeySequence::Cut,
      QKeySequence::Paste,             QKeySequence::Undo,           QKeySequence::Redo,
      QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine};
  for (const QKeySequence::StandardKey shortcut : kEditingShortcuts) {
    if (key.matches(shortcut)) return std::nullopt;
  }
  // Ctrl and Ctrl+Shift never type (Ctrl+Alt does: AltGr on some keyboards).
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return std::nullopt;
  }
  if (key.key() == Qt::Key_Backspace) return QString(QChar(static_cast<char16_t>(kKeyBackspace)));
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    return QString(QChar(static_cast<char16_t>(kKeyEnter)));
  }
  const QString text = key.text();
  if (text.isEmpty()) return std::nullopt;
  const QChar first = text.front();
  const bool types = first.isPrint() || first.category() == QChar::Other_Format ||
                     first.category() == QChar::Other_PrivateUse ||
                     (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
  if (!types) return std::nullopt;
  return text;
}

class KeyPressRouter : public QObject {
 public:
  KeyPressRouter(QLineEdit* box, KeyPressHandler handler) : QObject(box), box_(box), handler_(std::move(handler)) {
    setObjectName(QStringLiteral("KeyFilter"));
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    if (event->type() == QEvent::KeyPress) {
      const std::optional<QString> typed = TypedText(*static_cast<QKeyEvent*>(event));
      if (!typed) return false;
      QPointer<KeyPressRouter> alive(this);
      const Outcome outcome = Judge(*typed);
      if (!alive || !box_) return true;  // the window went away meanwhile
      if (!outcome.changed) return false;
      for (const QChar c : outcome.passed) {
        if (c == QChar(static_cast<char16_t>(kKeyBackspace))) {
          box_->backspace();
        } else if (c.isPrint() || c.isSurrogate()) {
          box_->insert(QString(c));
        }
      }
      return true;
    }
    if (event->type() == QEvent::InputMethod) {
      auto* input = static_cast<QInputMethodEvent*>(event);
      if (input->commitString().isEmpty()) return false;
      QPointer<KeyPressRouter> alive(this);
      const Outcome outcome = Judge(input->commitString());
      if (!alive || !box_) return true;
      if (outcome.changed) {
        input->setCommitString(outcome.passed, input->replacementStart(), input->replacementLength());
      }
    }
    return false;
  }

 private:
  struct Outcome {
    QString passed;        // what goes on into the box
    bool changed = false;  // a character was discarded or replaced
  };

  Outcome Judge(const QString& typed) {
    Outcome outcome;
    QPointer<KeyPressRouter> alive(this);
    const KeyPressHandler handler = handler_;  // outlives this filter while it runs
    for (const char32_t code : typed.toUcs4()) {
      int KeyAscii = static_cast<int>(code);
      handler(KeyAscii);
      if (KeyAscii != static_cast<int>(code)) outcome.changed = true;
      if (KeyAscii > 0) {
        const auto character = static_cast<char32_t>(KeyAscii);
        outcome.passed += QString::fromUcs4(&character, 1);
      }
      if (!alive) break;
    }
    return outcome;
  }

  QPointer<QLineEdit> box_;
  KeyPressHandler handler_;
};

}  // namespace

void OnKeyPress(QLineEdit* box, KeyPressHandler handler) {
  if (box) new KeyPressRouter(box, std::move(handler));
}

void FilterKeyPress(const KeyBoxKind& kind, int& KeyAscii, QWidget* focusBack) {
  const KeyVerdict verdict = JudgeKey(kind, KeyAscii > 0 ? static_cast<char32_t>(KeyAscii) : 0);
  if (verdict.accepted) {
    KeyAscii = static_cast<int>(verdict.character);
    return;
  }
  KeyAscii = 0;
  platform::MsgBox(QString::fromUtf8(verdict.message.data(), static_cast<qsizetype>(verdict.message.size())),
                   verdict.icon == KeyMessageIcon::Critical ? platform::MsgIcon::Critical
                                                             : platform::MsgIcon::Information);
  if (focusBack) focusBack->setFocus(Qt::OtherFocusReason);
}

void InstallKeyFilter(QLineEdit* box, const KeyBoxKind& kind) {
  OnKeyPress(box, [kind](int& KeyAscii) { FilterKeyPress(kind, KeyAscii); });
}

}  // namespace qra::shell
