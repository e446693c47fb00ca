// Link labels act like buttons: a click is a press on the label and a release
// over it, and it comes at the release; from the keyboard they are Tab stops
// that show the focus and take Space and Enter. And an address the desktop
// cannot open is reported.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

#include "TabSteps.h"
#include "TestHooks.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/UrlOpener.h"
#include "shell/MDI.h"
#include "shell/frmAbout.h"
#include "shell/frmNagScreen2.h"
#include "shell/ui/LinkLabel.h"
#include "shell/ui/Openers.h"

namespace {

using qra::platform::Forms;
using qra::shell::LinkLabel;
using qra::test::MessageLog;
using qra::test::UrlLog;

class LinkLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
  }
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(std::nullopt);
  }
};

// Where a label lives, and what its click does: opens `address`, or loads
// the window `launches`.
struct Link {
  const char* name;
  std::function<LinkLabel*()> label;
  const char* address;
  const char* launches = nullptr;
};

std::vector<Link> EveryLink() {
  using qra::shell::frmAbout;
  using qra::shell::frmNagScreen2;
  using qra::shell::MDI;
  const auto mdi = [] {
    MDI& main = Forms::Get<MDI>();
    main.Show();
    main.SetPicMainVisible(true);
    return &main;
  };
  const auto about = [] {
    frmAbout& window = Forms::Get<frmAbout>();
    window.Show();
    return &window;
  };
  const auto nag = [] {
    frmNagScreen2& window = Forms::Get<frmNagScreen2>();
    window.Show();
    return &window;
  };
  return {
      {"lblURL", [=] { return mdi()->lblURL; }, "http://www.quarvel-revoz.example"},
      {"lblFullBrand", [=] { return mdi()->lblFullBrand; }, "http://help.quarvel-revoz.example/fully-branded.html"},
      {"lblCaptions_3", [=] { return mdi()->lblCaptions[3]; }, nullptr, "frmMainJanam"},
      {"lblCaptions_8", [=] { return mdi()->lblCaptions[8]; }, nullptr, "frmMainNakshatra"},
      {"lblHomePage", [=] { return about()->lblHomePage; }, "http://www.quarvel-revoz.example"},
      {"lblCoBrand", [=] { return about()->lblCoBrand; }, "http://help.quarvel-revoz.example/fully-branded.html"},
      {"lblGoToHome", [=] { return nag()->lblGoToHome; }, "http://www.quarvel-revoz.example/velmorasoftwares"},
  };
}

bool Clicked(const Link& link) {
  if (link.address) return UrlLog::Urls() == QStringList{QString::fromLatin1(link.address)};
  return Forms::IsLoaded(link.launches);
}

bool Untouched(const Link& link) {
  return UrlLog::Urls().isEmpty() && (!link.launches || !Forms::IsLoaded(link.launches));
}

TEST_F(LinkLabels, ClickAtTheReleaseOverTheLabelOnly) {
  struct Gesture {
    const char* what;
    bool clicks;
    std::function<void(LinkLabel*)> act;
  };
  const Gesture gestures[] = {
      {"press and release over it", true,
       [](LinkLabel* l) {
         const QPoint inside = l->rect().center();
         QTest::mousePress(l, Qt::LeftButton, {}, inside);
         QTest::mouseRelease(l, Qt::LeftButton, {}, inside);
       }},
      {"release at its last pixel", true,
       [](LinkLabel* l) {
         QTest::mousePress(l, Qt::LeftButton, {}, QPoint(1, 1));
         QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().bottomRight());
       }},
      {"press only", false, [](LinkLabel* l) { QTest::mousePress(l, Qt::LeftButton, {}, l->rect().center()); }},
      {"pressed on it, released elsewhere", false,
       [](LinkLabel* l) {
         QTest::mousePress(l, Qt::LeftButton, {}, l->rect().center());
         QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() + 5, l->height() / 2));
       }},
      {"released on it, pressed elsewhere", false,
       [](LinkLabel* l) { QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().center()); }},
      {"right button", false, [](LinkLabel* l) { QTest::mouseClick(l, Qt::RightButton, {}, l->rect().center()); }},
  };
  for (const Link& link : EveryLink()) {
    for (const Gesture& gesture : gestures) {
      SCOPED_TRACE(std::string(link.name) + ": " + gesture.what);
      qra::test::UnloadAllForms();
      UrlLog::Clear();
      LinkLabel* label = link.label();
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->objectName(), QLatin1String(link.name));
      ASSERT_TRUE(label->isVisible());
      gesture.act(label);
      if (gesture.clicks) {
        EXPECT_TRUE(Clicked(link)) << UrlLog::Urls().join(u' ').toStdString();
      } else {
        EXPECT_TRUE(Untouched(link)) << UrlLog::Urls().join(u' ').toStdString();
      }
    }
  }
}

// A key press as the window system sends it, held down (repeating) or not.
void SendKey(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_A ? QStringLiteral("a") : QString();
  QKeyEvent event(type, key, modifiers, text, repeat);
  QCoreApplication::sendEvent(target, &event);
}

// From the keyboard a link label is a button: a Tab stop, clicked by Space at
// its release and by Return or keypad Enter at their press, once however long
// the key is held down; with Ctrl, Alt or Shift, or any other key, nothing.
TEST_F(LinkLabels, SpaceAndEnterClickOncePerPress) {
  struct Keys {
    const char* what;
    int clicks;
    std::function<void(LinkLabel*)> act;
  };
  const auto held = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [key, modifiers](LinkLabel* l) {
      SendKey(l, QEvent::KeyPress, key, modifiers, false);
      for (int i = 0; i < 3; ++i) {
        SendKey(l, QEvent::KeyRelease, key, modifiers, true);
        SendKey(l, QEvent::KeyPress, key, modifiers, true);
      }
      SendKey(l, QEvent::KeyRelease, key, modifiers, false);
    };
  };
  const Keys keys[] = {
      {"Space", 1, [](LinkLabel* l) { QTest::keyClick(l, Qt::Key_Space); }},
      {"Space held down", 1, held(Qt::Key_Space)},
      {"Space pressed, not yet released", 0,
       [](LinkLabel* l) { SendKey(l, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false); }},
      {"Space released only", 0,
       [](LinkLabel* l) { SendKey(l, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, false); }},
      {"Return", 1, [](LinkLabel* l) { QTest::keyClick(l, Qt::Key_Return); }},
      {"Return pressed, not yet released", 1,
       [](LinkLabel* l) { SendKey(l, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false); }},
      {"Return held down", 1, held(Qt::Key_Return)},
      {"keypad Enter", 1, [](LinkLabel* l) { QTest::keyClick(l, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"Ctrl+Return", 0, [](LinkLabel* l) { QTest::keyClick(l, Qt::Key_Return, Qt::ControlModifier); }},
      {"Shift+Return", 0, [](LinkLabel* l) { QTest::keyClick(l, Qt::Key_Return, Qt::ShiftModifier); }},
      {"Alt+Space", 0, [](LinkLabel* l) { QTest::keyClick(l, Qt::Key_Space, Qt::AltModifier); }},
      {"a letter", 0, [](LinkLabel* l) { QTest::keyClick(l, Qt::Key_A); }},
  };
  for (const Link& link : EveryLink()) {
    for (const Keys& k : keys) {
      SCOPED_TRACE(std::string(link.name) + ": " + k.what);
      qra::test::UnloadAllForms();
      UrlLog::Clear();
      LinkLabel* label = link.label();
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->focusPolicy(), Qt::StrongFocus);
      int clicks = 0;
      QObject::connect(label, &LinkLabel::clicked, label, [&clicks] { ++clicks; });
      label->setFocus(Qt::TabFocusReason);
      k.act(label);
      EXPECT_EQ(clicks, k.clicks);
      if (k.clicks > 0) {
        EXPECT_TRUE(Clicked(link)) << UrlLog::Urls().join(u' ').toStdString();
      } else {
        EXPECT_TRUE(Untouched(link)) << UrlLog::Urls().join(u' ').toStdString();
      }
    }
  }
}

// A link label with the focus is drawn with a dotted frame in its own text
// colour, which goes again with the focus.
TEST_F(LinkLabels, FocusShowsAsAFrameInTheTextColour) {
  for (const Link& link : EveryLink()) {
    SCOPED_TRACE(link.name);
    qra::test::UnloadAllForms();
    LinkLabel* label = link.label();
    ASSERT_NE(label, nullptr);
    qra::test::ActivateWindowOf(label);
    label->clearFocus();
    const QImage without = label->grab().toImage();
    label->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(label->hasFocus());
    const QImage with = label->grab().toImage();
    ASSERT_EQ(with.size(), without.size());
    // The frame runs round the label's edge, in the colour of its text.
    const QColor text = label->palette().color(label->foregroundRole());
    int framePixels = 0;
    int changedInside = 0;
    for (int y = 0; y < with.height(); ++y) {
      for (int x = 0; x < with.width(); ++x) {
        const bool edge = x == 0 || y == 0 || x == with.width() - 1 || y == with.height() - 1;
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        if (!edge) {
          ++changedInside;
        } else if (with.pixelColor(x, y).rgb() == text.rgb()) {
          ++framePixels;
        }
      }
    }
    EXPECT_GE(framePixels, with.width() / 2) << "of " << 2 * (with.width() + with.height()) << " edge pixels";
    EXPECT_EQ(changedInside, 0);
    label->clearFocus();
    EXPECT_EQ(label->grab().toImage(), without);
  }
}

TEST(UrlOpener, SaysSoWhenTheDesktopCannotOpenAnAddress) {
  const qra::platform::UrlOpenerHook recorder = qra::platform::SetUrlOpenerHook({});
  QList<QUrl> asked;
  for (const bool opens : {false, true}) {
    SCOPED_TRACE(opens);
    MessageLog::Clear();
    asked.clear();
    qra::platform::SetDesktopOpener([&](const QUrl& url) {
      asked << url;
      return opens;
    });
    qra::shell::GoToDonatePage();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].toString(), "http://help.quarvel-revoz.example/donate.html");
    if (opens) {
      EXPECT_TRUE(MessageLog::Boxes().empty());
    } else {
      ASSERT_EQ(MessageLog::Boxes().size(), 1u);
      EXPECT_EQ(MessageLog::Boxes()[0].icon, qra::platform::MsgIcon::Critical);
      EXPECT_EQ(MessageLog::Boxes()[0].text,
                "No web browser could be started to open this address:\n\n"
                "http://help.quarvel-revoz.example/donate.html");
    }
  }
  qra::platform::SetDesktopOpener({});
  qra::platform::SetUrlOpenerHook(recorder);
}

// Without a test's own opener the program runs the system's xdg-open, found
// on the PATH, and learns from how it ends whether the address was opened:
// xdg-open exits 3 when it finds no web browser to hand the address to.
class SystemOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    recorder_ = qra::platform::SetUrlOpenerHook({});
    path_ = qgetenv("PATH");
    browser_ = qgetenv("BROWSER");
    defaultBrowser_ = qgetenv("DEFAULT_BROWSER");
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    qputenv("PATH", folder_.path().toLocal8Bit());
  }
  void TearDown() override {
    qputenv("PATH", path_);
    if (!browser_.isNull()) qputenv("BROWSER", browser_);
    if (!defaultBrowser_.isNull()) qputenv("DEFAULT_BROWSER", defaultBrowser_);
    qra::platform::SetUrlOpenerHook(recorder_);
  }

  // An xdg-open that notes each address it is given, then fails for the
  // donation page and succeeds for any other. Before failing it waits until
  // the opener that succeeded before it has ended, so that the program has
  // seen that end first.
  void InstallXdgOpen() {
    const QString script = folder_.filePath(QStringLiteral("xdg-open"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\n"
                              "cd '%1' || exit 4\n"
                              "case \"$1\" in\n"
                              "  *donate*)\n"
                              "    if [ -f ok.pid ]; then while kill -0 \"$(cat ok.pid)\" 2>/dev/null; do :; done; fi\n"
                              "    printf '%s\\n' \"$1\" >> asked.txt\n"
                              "    exit 3 ;;\n"
                              "esac\n"
                              "echo $$ > ok.pid\n"
                              "printf '%s\\n' \"$1\" >> asked.txt\n"
                              "exit 0\n")
                   .arg(folder_.path())
                   .toUtf8());
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  QStringList Asked() const {
    QFile file(folder_.filePath(QStringLiteral("asked.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  static bool WaitForBoxes(std::size_t count) {
    return QTest::qWaitFor([count] { return MessageLog::Boxes().size() >= count; }, 20000);
  }

  QTemporaryDir folder_;

 private:
  qra::platform::UrlOpenerHook recorder_;
  QByteArray path_;
  QByteArray browser_;
  QByteArray defaultBrowser_;
};

const QString kDonateAddress = QStringLiteral("http://help.quarvel-revoz.example/donate.html");
const QString kHomeAddress = QStringLiteral("http://www.quarvel-revoz.example");
const QString kCannotOpen = QStringLiteral("No web browser could be started to open this address:\n\n");

TEST_F(SystemOpener, AnOpenerThatFindsNoBrowserIsReported) {
  InstallXdgOpen();
  qra::shell::GoToDonatePage();
  ASSERT_TRUE(WaitForBoxes(1));
  EXPECT_EQ(Asked(), QStringList{kDonateAddress});
  ASSERT_EQ(MessageLog::Boxes().size(), 1u);
  EXPECT_EQ(MessageLog::Boxes()[0].icon, qra::platform::MsgIcon::Critical);
  EXPECT_EQ(MessageLog::Boxes()[0].text, kCannotOpen + kDonateAddress);
}

TEST_F(SystemOpener, AnOpenedAddressIsNotReported) {
  InstallXdgOpen();
  qra::shell::GoToHomePage();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Asked().size() == 1; }, 20000));
  // The failing page comes after the opened one has ended: its message is
  // the only one.
  qra::shell::GoToDonatePage();
  ASSERT_TRUE(WaitForBoxes(1));
  EXPECT_EQ(Asked(), (QStringList{kHomeAddress, kDonateAddress}));
  EXPECT_EQ(MessageLog::Texts(), QStringList{kCannotOpen + kDonateAddress});
}

// No xdg-open and no browser anywhere on the PATH: the message comes at once.
TEST_F(SystemOpener, NoOpenerAtAllIsReported) {
  qra::shell::GoToHomePage();
  EXPECT_EQ(MessageLog::Texts(), QStringList{kCannotOpen + kHomeAddress});
}

}  // namespace
