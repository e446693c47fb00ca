// The shared key filter against key events as the keyboard delivers them:
// each event (or short run of events) goes to a filtered box of each kind
// and to a plain box. Keys the filter lets pass must leave the filtered box
// exactly as the plain one (text, cursor, selection, clipboard) and show no
// message; refused keys leave the text unchanged and show the kind's message.
#include "shell/ui/KeyFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "TestHooks.h"

namespace qra::shell {
namespace {

using platform::MsgIcon;
using test::MessageLog;

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char16_t* text;  // what the keyboard reports as typed
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

void Press(QLineEdit* box, const Key& key) {
  const QString text = QString::fromUtf16(key.text);
  QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, text);
  QCoreApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, text);
  QCoreApplication::sendEvent(box, &release);
}

struct BoxState {
  QString text;
  int cursor;
  QString selected;
  QString clipboard;
  friend bool operator==(const BoxState&, const BoxState&) = default;
};

std::ostream& operator<<(std::ostream& out, const BoxState& s) {
  return out << '"' << s.text.toStdString() << "\" cursor " << s.cursor << " selected \"" << s.selected.toStdString()
             << "\" clipboard \"" << s.clipboard.toStdString() << '"';
}

// What happens to a box of a kind: it behaves as a plain box, it refuses
// with its message, or it types the given text after "12".
struct Outcome {
  enum { Same, Refused, Typed } what;
  const char* typed = "";
};
constexpr Outcome kSame{Outcome::Same};
constexpr Outcome kRefused{Outcome::Refused};
Outcome Typed(const char* text) { return {Outcome::Typed, text}; }

class KeyFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageLog::Clear();
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    box_ = new QLineEdit(window_.get());
    elsewhere_ = new QPushButton(QStringLiteral("elsewhere"), window_.get());
    layout->addWidget(box_);
    layout->addWidget(elsewhere_);
    window_->show();
  }

  // Runs the keys on a fresh box holding "12" (typed, so that Undo has
  // something to undo) with the cursor at its end.
  BoxState Run(QLineEdit* box, const std::vector<Key>& keys) {
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    box->clear();
    box->insert(QStringLiteral("12"));
    for (const Key& key : keys) Press(box, key);
    return {box->text(), box->cursorPosition(), box->selectedText(), QApplication::clipboard()->text()};
  }

  std::unique_ptr<QWidget> window_;
  QLineEdit* box_ = nullptr;
  QWidget* elsewhere_ = nullptr;
};

TEST_F(KeyFilterTest, TableOfKeyEventsAgainstEachKindOfBox) {
  struct Row {
    const char* what;
    std::vector<Key> keys;
    Outcome numbers, letters, muhurtha;
  };
  const Row rows[] = {
      {"digit", {{Qt::Key_5, kNone, u"5"}}, kSame, kRefused, kSame},
      {"keypad digit", {{Qt::Key_7, Qt::KeypadModifier, u"7"}}, kSame, kRefused, kSame},
      {"lowercase letter", {{Qt::Key_A, kNone, u"a"}}, kRefused, Typed("A"), kRefused},
      {"capital letter", {{Qt::Key_R, kShift, u"R"}}, kRefused, kSame, kRefused},
      {"letter with Alt", {{Qt::Key_B, Qt::AltModifier, u"b"}}, kRefused, Typed("B"), kRefused},
      {"blank", {{Qt::Key_Space, kNone, u" "}}, kRefused, kSame, kRefused},
      {"minus", {{Qt::Key_Minus, kNone, u"-"}}, kRefused, kRefused, kRefused},
      {"point", {{Qt::Key_Period, kNone, u"."}}, kRefused, kRefused, kRefused},
      {"accented letter", {{Qt::Key_Eacute, kNone, u"\u00e9"}}, kRefused, kRefused, kRefused},
      {"Arabic-Indic digit", {{Qt::Key_unknown, kNone, u"\u0663"}}, kRefused, kRefused, kRefused},
      {"Backspace", {{Qt::Key_Backspace, kNone, u"\b"}}, kSame, kSame, kSame},
      {"Enter", {{Qt::Key_Return, kNone, u"\r"}}, kRefused, kSame, kRefused},
      {"keypad Enter", {{Qt::Key_Enter, Qt::KeypadModifier, u"\r"}}, kRefused, kSame, kRefused},
      {"Home, Delete", {{Qt::Key_Home, kNone, u""}, {Qt::Key_Delete, kNone, u"\x7f"}}, kSame, kSame, kSame},
      {"arrows",
       {{Qt::Key_Left, kNone, u""}, {Qt::Key_Left, kShift, u""}, {Qt::Key_Right, kNone, u""}},
       kSame, kSame, kSame},
      {"Home, End", {{Qt::Key_Home, kNone, u""}, {Qt::Key_End, kShift, u""}}, kSame, kSame, kSame},
      {"Tab", {{Qt::Key_Tab, kNone, u"\t"}}, kSame, kSame, kSame},
      {"Shift+Tab", {{Qt::Key_Backtab, kShift, u""}}, kSame, kSame, kSame},
      {"Escape", {{Qt::Key_Escape, kNone, u"\x1b"}}, kSame, kSame, kSame},
      {"F1", {{Qt::Key_F1, kNone, u""}}, kSame, kSame, kSame},
      {"Ctrl+A (select all)", {{Qt::Key_A, kCtrl, u"\x01"}}, kSame, kSame, kSame},
      {"select all, Ctrl+C (copy)", {{Qt::Key_A, kCtrl, u"\x01"}, {Qt::Key_C, kCtrl, u"\x03"}}, kSame, kSame, kSame},
      {"select all, Ctrl+X (cut)", {{Qt::Key_A, kCtrl, u"\x01"}, {Qt::Key_X, kCtrl, u"\x18"}}, kSame, kSame, kSame},
      {"Ctrl+V (paste)", {{Qt::Key_V, kCtrl, u"\x16"}}, kSame, kSame, kSame},
      {"Shift+Insert (paste)", {{Qt::Key_Insert, kShift, u""}}, kSame, kSame, kSame},
      {"Ctrl+Z (undo)", {{Qt::Key_Z, kCtrl, u"\x1a"}}, kSame, kSame, kSame},
      {"undo, Ctrl+Y (redo)", {{Qt::Key_Z, kCtrl, u"\x1a"}, {Qt::Key_Y, kCtrl, u"\x19"}}, kSame, kSame, kSame},
      {"undo, Ctrl+Shift+Z (redo)",
       {{Qt::Key_Z, kCtrl, u"\x1a"}, {Qt::Key_Z, kCtrl | kShift, u"\x1a"}},
       kSame, kSame, kSame},
      {"Ctrl+Backspace (delete word)", {{Qt::Key_Backspace, kCtrl, u"\b"}}, kSame, kSame, kSame},
      {"Ctrl+B (no shortcut)", {{Qt::Key_B, kCtrl, u"\x02"}}, kSame, kSame, kSame},
      {"Ctrl+1", {{Qt::Key_1, kCtrl, u"1"}}, kSame, kSame, kSame},
      {"Ctrl+Shift+letter", {{Qt::Key_Q, kCtrl | kShift, u"\x11"}}, kSame, kSame, kSame},
      {"control code without Ctrl", {{Qt::Key_unknown, kNone, u"\x16"}}, kSame, kSame, kSame},
  };
  const struct {
    const char* name;
    const KeyBoxKind& kind;
    Outcome Row::*outcome;
    MsgIcon icon;
  } kinds[] = {
      {"numbers only", kNumbersOnlyBox, &Row::numbers, MsgIcon::Critical},
      {"capital letters", kCapitalLettersBox, &Row::letters, MsgIcon::Information},
      {"Muhurtha coordinates", kMuhurthaCoordinateBox, &Row::muhurtha, MsgIcon::Critical},
  };

  auto* plain = new QLineEdit(window_.get());
  for (const auto& kind : kinds) {
    auto* box = new QLineEdit(window_.get());
    InstallKeyFilter(box, kind.kind);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(kind.name) + ": " + row.what);
      const BoxState expectedSame = Run(plain, row.keys);
      MessageLog::Clear();
      const BoxState state = Run(box, row.keys);
      const Outcome outcome = row.*kind.outcome;
      switch (outcome.what) {
        case Outcome::Same:
          EXPECT_EQ(state, expectedSame);
          EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join(u'|').toStdString();
          break;
        case Outcome::Typed:
          EXPECT_EQ(state.text, QStringLiteral("12") + QString::fromLatin1(outcome.typed));
          EXPECT_EQ(state.cursor, state.text.size());
          EXPECT_TRUE(MessageLog::Texts().isEmpty());
          break;
        case Outcome::Refused:
          EXPECT_EQ(state.text, QStringLiteral("12"));
          ASSERT_EQ(MessageLog::Texts(), QStringList{QString::fromUtf8(kind.kind.message.data(),
                                                                       static_cast<qsizetype>(kind.kind.message.size()))});
          EXPECT_EQ(MessageLog::Boxes()[0].icon, kind.icon);
          break;
      }
    }
  }
  // The plain box did what the shortcuts say, so "same" means something.
  EXPECT_EQ(Run(plain, {{Qt::Key_V, kCtrl, u"\x16"}}).text, QStringLiteral("12x9"));
  EXPECT_EQ(Run(plain, {{Qt::Key_A, kCtrl, u"\x01"}, {Qt::Key_C, kCtrl, u"\x03"}}).clipboard, QStringLiteral("12"));
  EXPECT_EQ(Run(plain, {{Qt::Key_Z, kCtrl, u"\x1a"}}).text, QString());
  EXPECT_EQ(Run(plain, {{Qt::Key_Home, kNone, u""}, {Qt::Key_Delete, kNone, u"\x7f"}}).text, QStringLiteral("2"));
}

TEST_F(KeyFilterTest, CharactersCommittedByAnInputMethodAreJudgedOneByOne) {
  InstallKeyFilter(box_, kCapitalLettersBox);
  box_->setText(QStringLiteral("AB"));
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("c4d"));
  QCoreApplication::sendEvent(box_, &commit);
  EXPECT_EQ(box_->text(), QStringLiteral("ABCD"));
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter only Letters")});
}

TEST_F(KeyFilterTest, AHandlerOfTheWindowsOwnDecidesEachKey) {
  // A handler with the key-press semantics: 0 discards, a new code replaces.
  std::vector<int> seen;
  OnKeyPress(box_, [&seen](int& KeyAscii) {
    seen.push_back(KeyAscii);
    if (KeyAscii == '1') KeyAscii = 0;
    if (KeyAscii == '2') KeyAscii = '7';
  });
  Press(box_, {Qt::Key_1, kNone, u"1"});
  Press(box_, {Qt::Key_2, kNone, u"2"});
  Press(box_, {Qt::Key_3, kNone, u"3"});
  Press(box_, {Qt::Key_Backspace, kNone, u"\b"});
  Press(box_, {Qt::Key_Left, kNone, u""});
  Press(box_, {Qt::Key_A, kCtrl, u"\x01"});
  EXPECT_EQ(box_->text(), QStringLiteral("7"));
  EXPECT_EQ(seen, (std::vector<int>{'1', '2', '3', 8}));
  EXPECT_TRUE(MessageLog::Texts().isEmpty());
}

TEST_F(KeyFilterTest, RefusalCanSendTheFocusBackToTheBox) {
  OnKeyPress(box_, [this](int& KeyAscii) { FilterKeyPress(kMuhurthaCoordinateBox, KeyAscii, box_); });
  elsewhere_->setFocus();
  Press(box_, {Qt::Key_5, kNone, u"5"});
  EXPECT_EQ(window_->focusWidget(), elsewhere_);  // an accepted key moves nothing
  Press(box_, {Qt::Key_Period, kNone, u"."});
  EXPECT_EQ(box_->text(), QStringLiteral("5"));
  EXPECT_EQ(MessageLog::Texts(), QStringList{QStringLiteral("Please Enter Only Characters")});
  EXPECT_EQ(window_->focusWidget(), box_);
}

}  // namespace
}  // namespace qra::shell
