/*
 * Checks the platform services as the tests' set-up provides them. Message boxes record each
 * request and return only answers among the buttons shown. Opening an address only logs it. Screen
 * sizes in twips follow the logical DPI of a screen override. Settings are kept per application
 * and section in the test folder.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "TestHooks.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "platform/UrlOpener.h"

namespace {

using namespace qra::platform;
using qra::test::MessageLog;

TEST(MsgBox, RecordsTitleIconButtonsAndAnswers) {
  // One Yes is queued. Only the second box, the YesNo one, is expected to return it; the OK-only
  // first box answers OK and the last YesNo box answers No.
  MessageLog::QueueAnswer(MsgAnswer::Yes);
  EXPECT_EQ(MsgBox(QStringLiteral("Please Enter City"), MsgIcon::Information), MsgAnswer::OK);
  EXPECT_EQ(MsgBox(QStringLiteral("Question?"), MsgIcon::Information, MsgButtons::YesNo), MsgAnswer::Yes);
  EXPECT_EQ(MsgBox(QStringLiteral("Again?"), MsgIcon::Critical, MsgButtons::YesNo), MsgAnswer::No);

  const auto& boxes = MessageLog::Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(MessageLog::Texts(), (QStringList{"Please Enter City", "Question?", "Again?"}));
  // Every box carries the same fixed title, whatever its text.
  for (const auto& box : boxes) EXPECT_EQ(box.title, QStringLiteral("Quarvel Revoz Astrology"));
  EXPECT_EQ(boxes[0].buttons, MsgButtons::OK);
  EXPECT_EQ(boxes[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(boxes[2].icon, MsgIcon::Critical);
}

TEST(MsgBox, AnswersStayWithinTheButtonsOffered) {
  // The hook answers outside the buttons offered: Yes on an OK box comes back as OK, and OK on a
  // YesNo box as No. The previous hook is restored so later tests keep the one they had.
  const MsgBoxHook previous = SetMsgBoxHook([](const MsgRequest&) { return MsgAnswer::Yes; });
  EXPECT_EQ(MsgBox(QStringLiteral("x"), MsgIcon::Information), MsgAnswer::OK);
  SetMsgBoxHook([](const MsgRequest&) { return MsgAnswer::OK; });
  EXPECT_EQ(MsgBox(QStringLiteral("x"), MsgIcon::Information, MsgButtons::YesNo), MsgAnswer::No);
  SetMsgBoxHook(previous);
}

TEST(UrlOpener, TestsOnlyRecordAddresses) {
  OpenUrl(QStringLiteral("http://www.quarvel-revoz.example"));
  EXPECT_EQ(qra::test::UrlLog::Urls(), QStringList{"http://www.quarvel-revoz.example"});
}

TEST(Screen, TwipsFollowTheLogicalDpi) {
  struct Case {
    ScreenMetrics screen;
    double width, height, perPixel;
  };
  // Twips are pixels times 1440 over the DPI: 1024 pixels at 96 DPI give 1024 × 15 = 15360, and at
  // 120 DPI one pixel is 12 twips.
  const Case cases[] = {
      {{1024, 768, 96.0, 96.0}, 15360.0, 11520.0, 15.0},
      {{1280, 1024, 120.0, 120.0}, 15360.0, 12288.0, 12.0},
      {{1920, 1080, 144.0, 144.0}, 19200.0, 10800.0, 10.0},
  };
  for (const Case& c : cases) {
    SetScreenOverride(c.screen);
    EXPECT_DOUBLE_EQ(ScreenWidthTwips(), c.width);
    EXPECT_DOUBLE_EQ(ScreenHeightTwips(), c.height);
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), c.perPixel);
    EXPECT_EQ(TwipsToPixelsX(c.width), c.screen.widthPixels);
  }
  SetScreenOverride(std::nullopt);
  EXPECT_GT(ScreenWidthTwips(), 0.0);
  // Centring is not rounded: (15360 − 9001) / 2 = 3179.5.
  EXPECT_DOUBLE_EQ(CentredLeft(15360.0, 9000.0), 3180.0);
  EXPECT_DOUBLE_EQ(CentredLeft(15360.0, 9001.0), 3179.5);
}

TEST(Settings, StoredPerApplicationAndSectionInTheTestFolder) {
  // An unwritten key reads as an empty string or the fallback given, and a key saved under one
  // section is not seen under another.
  EXPECT_EQ(GetSetting("Settings", "NeverWritten"), QString());
  EXPECT_EQ(GetSetting("Settings", "NeverWritten", "fallback"), QStringLiteral("fallback"));
  ASSERT_TRUE(SaveSetting("Settings", "Key", QStringLiteral("\u2122 value \u00B6")));
  EXPECT_EQ(GetSetting("Settings", "Key"), QStringLiteral("\u2122 value \u00B6"));
  EXPECT_EQ(GetSetting("Other", "Key"), QString());

  EXPECT_EQ(SettingsApplicationName(), QStringLiteral("test_platform"));
  EXPECT_TRUE(SettingsFilePath().startsWith(qra::test::SettingsFolder()));
  EXPECT_TRUE(QFileInfo::exists(SettingsFilePath()));
}

}  // namespace
