#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "TabSteps.h"
#include "TestHooks.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"
#include "shell/MDI.h"
#include "shell/frmAbout.h"
#include "shell/frmNagScreen2.h"
#include "shell/ui/Quit.h"
#include "shell/ui/TellAFriend.h"

namespace {

using qra::platform::Forms;
using qra::shell::frmAbout;
using qra::shell::frmNagScreen2;
using qra::test::MessageLog;
using qra::test::UrlLog;

class ExitScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qra::test::UnloadAllForms();
    qra::test::ResetQuitRequests();
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1024, 768, 96.0, 96.0});
    nag = &Forms::Get<frmNagScreen2>();
    nag->Show();
  }
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::test::ResetQuitRequests();
    qra::platform::SetScreenOverride(std::nullopt);
  }

  static void Focus(QWidget* box, bool in) {
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &event);
  }

  void Fill(const QString& name, const QString& email, const QString& message, const QString& friendName,
            const QString& friendEmail) {
    nag->txtName->setText(name);
    nag->txtEmail->setText(email);
    nag->txtMessage->setPlainText(message);
    nag->txtFriendName->setText(friendName);
    nag->txtFriendEmail->setText(friendEmail);
  }

  frmNagScreen2* nag = nullptr;
};

TEST_F(ExitScreenTest, ShowsOneAppealAboveAllWindows) {
  EXPECT_EQ(nag->Caption(), QStringLiteral("Quarvel Revoz Astrology v1.95"));
  ASSERT_GE(nag->AppealIndex(), 0);
  ASSERT_LE(nag->AppealIndex(), 3);
  EXPECT_EQ(nag->Label2->text(), QString::fromUtf8(qra::shell::kAppealTexts[static_cast<std::size_t>(nag->AppealIndex())]));
  EXPECT_TRUE(nag->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(nag->txtName->text(), QStringLiteral("Your Name"));
  EXPECT_EQ(nag->txtMessage->toPlainText(), QStringLiteral("Your Message"));
  EXPECT_NEAR(nag->ClientWidth(), 11115, 15);
  EXPECT_NEAR(nag->ClientHeight(), 4725, 15);
}

TEST_F(ExitScreenTest, TakesTheKeyboardWhenShownOverTheMainWindow) {
  qra::test::UnloadAllForms();
  qra::shell::MDI& main = Forms::Get<qra::shell::MDI>();
  main.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  qra::test::ResetQuitRequests();
  main.cmdExit->click();  // the exit screen takes over
  nag = Forms::Find<frmNagScreen2>();
  ASSERT_NE(nag, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(nag));
  EXPECT_EQ(QApplication::activeWindow(), nag);
  EXPECT_EQ(QApplication::focusWidget(), nag->cmdClose);
  // The Exit button shows that it has the keyboard before any key is pressed.
  EXPECT_TRUE(qra::test::ShowsItsFocus(nag->cmdClose, nag->Check1));
  EXPECT_TRUE(nag->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The boxes keep their placeholders until the user enters one.
  EXPECT_EQ(nag->txtName->text(), QStringLiteral("Your Name"));
  EXPECT_EQ(nag->txtEmail->text(), QStringLiteral("Your Email Address"));
  // Keys go to the exit screen: Space presses its focused Exit button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(qra::test::QuitRequests(), 1);
}

TEST_F(ExitScreenTest, LinksAndCheckBoxOpenPages) {
  nag->Check1->click();
  EXPECT_FALSE(nag->Check1->isChecked());
  nag->lblGoToHome->clicked();
  EXPECT_EQ(UrlLog::Urls(), (QStringList{"http://www.quarvel-revoz.example",
                                         "http://www.quarvel-revoz.example/velmorasoftwares"}));
}

TEST_F(ExitScreenTest, PlaceholdersLeaveOnEntryAndComeBackWhenLeftEmpty) {
  Focus(nag->txtFriendName, true);
  EXPECT_EQ(nag->txtFriendName->text(), QString());
  Focus(nag->txtFriendName, false);
  EXPECT_EQ(nag->txtFriendName->text(), QStringLiteral("Friend's Name"));

  nag->txtMessage->setPlainText(QStringLiteral("  Your Message  "));
  Focus(nag->txtMessage, true);
  EXPECT_EQ(nag->txtMessage->toPlainText(), QString());
  nag->txtMessage->setPlainText(QStringLiteral("   "));
  Focus(nag->txtMessage, false);
  EXPECT_EQ(nag->txtMessage->toPlainText(), QStringLiteral("Your Message"));

  nag->txtName->setText(QStringLiteral("Asha"));
  Focus(nag->txtName, true);
  Focus(nag->txtName, false);
  EXPECT_EQ(nag->txtName->text(), QStringLiteral("Asha"));
}

TEST_F(ExitScreenTest, BlanksAreRefusedInEmailBoxesOnly) {
  for (QLineEdit* box : {nag->txtEmail, nag->txtFriendEmail}) {
    box->setText(QStringLiteral("a@b"));
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->text(), QStringLiteral("a@b"));
    QTest::keyClick(box, Qt::Key_C);
    EXPECT_EQ(box->text(), QStringLiteral("a@bc"));
  }
  EXPECT_EQ(MessageLog::Texts(), QStringList(2, QStringLiteral("Email Address Cannot Contain Space")));
  EXPECT_EQ(MessageLog::Boxes()[0].icon, qra::platform::MsgIcon::Critical);
  nag->txtName->setText(QStringLiteral("A"));
  QTest::keyClick(nag->txtName, Qt::Key_Space);
  EXPECT_EQ(nag->txtName->text(), QStringLiteral("A "));
}

TEST_F(ExitScreenTest, SubmitChecksInOrderThenOpensTheEncodedRequest) {
  struct Case {
    QStringList fields;  // name, email, message, friend's name, friend's email
    QString message;     // empty: the request goes out
  };
  const Case cases[] = {
      {{"Your Name", "Your Email Address", "Your Message", "Friend's Name", "Friend's Email Address"},
       "Please Enter Proper Email Address"},
      {{"Asha", "", "Hi", "Ravi", ""}, "Please Enter Distinct Email Addresses"},
      {{"Asha", "", "Hi", "Ravi", "ravi@c.example"}, "Please Enter Proper Email Address"},
      {{"Your Name", "asha@b.example", "Hi", "Ravi", "ravi@c.example"}, "Please Enter Your Name"},
      {{"Asha", "asha@b.example", "Your Message", "Ravi", "ravi@c.example"}, "Please Enter Your Message"},
      {{"Asha", "asha@b.example", "Hi", " ", "ravi@c.example"}, "Please Enter Your Friend's Name"},
      {{" Asha ", "asha@b.example ", "Hi & bye", "Ravi", "Ravi@C.example"}, ""},
  };
  for (const Case& c : cases) {
    MessageLog::Clear();
    UrlLog::Clear();
    Fill(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
    nag->cmdSubmit->click();
    SCOPED_TRACE(c.fields.join(QLatin1Char('|')).toStdString());
    if (c.message.isEmpty()) {
      EXPECT_TRUE(MessageLog::Boxes().empty());
      EXPECT_EQ(UrlLog::Urls(),
                QStringList{"http://www.quarvel-revoz.example/tandril-refer-a-friend.php?taf1=Asha"
                            "&taf2=asha%40b.example&taf3=Hi%20%26%20bye&taf4=Ravi&taf5=Ravi%40C.example"
                            "&taf6=http://www.quarvel-revoz.example/quarvel-vedic-astrology/"});
      EXPECT_TRUE(Forms::IsLoaded<frmNagScreen2>());  // stays open, fields kept
      EXPECT_EQ(nag->txtMessage->toPlainText(), QStringLiteral("Hi & bye"));
    } else {
      EXPECT_EQ(MessageLog::Texts(), QStringList{c.message});
      EXPECT_EQ(MessageLog::Boxes()[0].icon, qra::platform::MsgIcon::Critical);
      EXPECT_TRUE(UrlLog::Urls().empty());
    }
  }
}

TEST_F(ExitScreenTest, ExitAndCloseBoxEndTheProcessOnce) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    if (closeBox) {
      qra::test::ResetQuitRequests();
      nag = &Forms::Get<frmNagScreen2>();
      nag->Show();
    }
    auto& about = Forms::Get<frmAbout>();
    about.Show();
    if (closeBox) {
      nag->close();
    } else {
      nag->cmdClose->click();
    }
    EXPECT_EQ(qra::test::QuitRequests(), 1);  // its own unload calls QuitApplication again: no second end
    EXPECT_FALSE(Forms::IsLoaded<frmNagScreen2>());
    EXPECT_FALSE(Forms::IsLoaded<frmAbout>());
    EXPECT_TRUE(Forms::LoadedForms().empty());
  }
}

TEST(QuitApplication, UnloadsEveryWindowWithoutShowingTheExitScreenAgain) {
  qra::test::UnloadAllForms();
  qra::test::ResetQuitRequests();
  auto& mdi = Forms::Get<qra::shell::MDI>();
  mdi.cmdCallMainForm[3]->click();
  Forms::Get<frmAbout>().Show();
  qra::shell::QuitApplication();
  EXPECT_TRUE(Forms::LoadedForms().empty());
  EXPECT_EQ(qra::test::QuitRequests(), 1);
  qra::test::ResetQuitRequests();
}

TEST(About, ShowsNameAndLinksAndClosesOnEnterOrEsc) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    auto& about = Forms::Get<frmAbout>();
    about.ShowModal();
    EXPECT_EQ(about.Caption(), QStringLiteral("Quarvel Revoz Astrology v1.95"));
    EXPECT_EQ(about.Label2->text(), QStringLiteral("Quarvel Revoz Astrology v1.95"));
    EXPECT_TRUE(about.Label1->text().startsWith(QStringLiteral("Quarvel Revoz Astrology is a consolidated")));
    EXPECT_NEAR(about.ClientWidth(), 6435, 15);
    EXPECT_NEAR(about.ClientHeight(), 3675, 15);
    UrlLog::Clear();
    about.lblHomePage->clicked();
    about.lblCoBrand->clicked();
    EXPECT_EQ(UrlLog::Urls(), (QStringList{"http://www.quarvel-revoz.example",
                                           "http://help.quarvel-revoz.example/fully-branded.html"}));
    EXPECT_EQ(about.lblHomePage->text(), QStringLiteral("Click here to visit http://www.quarvel-revoz.example"));
    // The key as the user presses it, on the control that has the focus:
    // it closes the window and opens no link.
    qra::test::ActivateWindowOf(&about);
    UrlLog::Clear();
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_FALSE(Forms::IsLoaded<frmAbout>());
    EXPECT_TRUE(UrlLog::Urls().isEmpty()) << UrlLog::Urls().join(' ').toStdString();
  }
}

}  // namespace
