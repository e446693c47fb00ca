// Text colours that read on their ground: the contrast rule and the shades
// chosen where a colour does not read, against values worked out by hand
// from the relative luminances (sRGB channel c: ((c/255 + 0.055)/1.055)^2.4,
// weighted 0.2126, 0.7152 and 0.0722).
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

#include "platform/TextColour.h"

namespace {

using qra::platform::ContrastRatio;
using qra::platform::ReadableShade;
using qra::platform::ReadsOn;
using qra::platform::RelativeLuminance;

const QColor kDarkWindow(45, 45, 45);      // luminance 0.02624
const QColor kDarkButton(58, 58, 58);      // luminance 0.04231
const QColor kLightWindow(239, 239, 239);  // luminance 0.86315

TEST(TextColour, LuminanceAndContrast) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::black), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::white), 1.0);
  EXPECT_NEAR(RelativeLuminance(QColor(128, 128, 128)), 0.21586, 5e-5);
  EXPECT_NEAR(RelativeLuminance(kDarkWindow), 0.02624, 5e-5);
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0, 0, 0xcc), kLightWindow), 9.757, 5e-3);
  EXPECT_NEAR(ContrastRatio(kLightWindow, QColor(0, 0, 0xcc)), 9.757, 5e-3);
}

// At least 4.5:1 on the ground and on a panel up to 1.6 times as light
// (luminance + 0.05 times 1.6).
TEST(TextColour, ReadsOnItsGroundAndOnALighterPanel) {
  const struct {
    QColor text;
    QColor ground;
    bool reads;
    const char* why;
  } cases[] = {
      {QColor(0x76, 0x76, 0x76), Qt::white, true, "4.54:1"},
      {QColor(0x77, 0x77, 0x77), Qt::white, false, "4.48:1"},
      {QColor(0, 0, 0xcc), kLightWindow, true, "9.76:1"},
      {QColor(0, 128, 0), kLightWindow, false, "4.47:1"},
      {Qt::black, kDarkWindow, false, "1.31:1"},
      {QColor(148, 148, 148), kDarkWindow, false, "4.54:1 on the ground, 2.84:1 on the panel"},
      {QColor(200, 200, 200), kDarkWindow, true, "7.57:1 on the ground, 5.14:1 on the panel"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadsOn(c.text, c.ground), c.reads) << c.text.name().toStdString() << " " << c.why;
  }
}

TEST(TextColour, ShadesOfTheSameHueWhereAColourDoesNotRead) {
  const std::vector<QColor> light{kLightWindow, kLightWindow};
  const std::vector<QColor> dark{kDarkWindow, kDarkButton};
  // A colour that reads stays as it is.
  EXPECT_EQ(ReadableShade(QColor(0, 0, 0xcc), light), QColor(0, 0, 0xcc));
  // Dark green on a light window, 4.47:1: one step (of 64) darker, green
  // 126, reads at 4.59:1.
  EXPECT_EQ(ReadableShade(QColor(0, 128, 0), light), QColor(0, 126, 0));
  // Purple on a dark window and button: lighter in steps of 1/64 of the way
  // from its lightness 0.251 to white until it reads on a panel 1.6 times as
  // light as the button (luminance 0.6146 wanted): step 52, lightness 0.8596,
  // (255, 183, 255).
  const QColor purple = ReadableShade(QColor(128, 0, 128), dark);
  EXPECT_EQ(purple.red(), 255);
  EXPECT_NEAR(purple.green(), 183, 1);
  EXPECT_EQ(purple.blue(), 255);
  // Black on the dark window becomes a light grey.
  const QColor black = ReadableShade(Qt::black, dark);
  EXPECT_EQ(black.red(), black.green());
  EXPECT_EQ(black.green(), black.blue());
  EXPECT_TRUE(ReadsOn(black, kDarkWindow) && ReadsOn(black, kDarkButton)) << black.name().toStdString();
}

// The widget shows the shade; the colour it was given stays what it reads
// back (as a label's ForeColor is).
TEST(TextColour, AWidgetShowsTheShadeAndKeepsTheColourGiven) {
  const QPalette before = QApplication::palette();
  QPalette dark = before;
  dark.setColor(QPalette::Window, kDarkWindow);
  dark.setColor(QPalette::Button, kDarkButton);
  dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
  QApplication::setPalette(dark);
  {
    QLabel label(QStringLiteral("Vrischika"));
    qra::platform::SetTextColour(&label, QColor(128, 0, 128));
    EXPECT_EQ(qra::platform::TextColour(&label), QColor(128, 0, 128));
    EXPECT_EQ(label.palette().color(QPalette::WindowText),
              ReadableShade(QColor(128, 0, 128), std::vector{kDarkWindow, kDarkButton}));
  }
  QApplication::setPalette(before);
}

}  // namespace
