// The outline colour of the indicators that show a control's state: the
// faintest mix of the ground and the text colour that stands 3:1 from every
// ground, against values worked out by hand from the relative luminances
// (see TextColourTest.cpp). A mix of 64 steps: channel = from + (to - from)
// * step / 64, rounded. And the style that draws it: around Qt's own style
// only, and once.
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <vector>

#include "platform/IndicatorStyle.h"
#include "platform/TextColour.h"

namespace {

using qra::platform::ContrastRatio;
using qra::platform::IndicatorOutline;

TEST(IndicatorStyle, TheFaintestOutlineThatStandsOutFromEveryGround) {
  const struct {
    const char* why;
    QColor from;
    QColor to;
    std::vector<QColor> grounds;
    QColor outline;
  } cases[] = {
      // Luminance 0.17872 wanted (3 x 0.07624 - 0.05); grey 117 has 0.17787,
      // 118 has 0.18116: step 24, 45 + 195 x 24 / 64 = 118.1.
      {"a dark window and its darker boxes", QColor(45, 45, 45), QColor(240, 240, 240),
       {QColor(45, 45, 45), QColor(29, 29, 29)}, QColor(118, 118, 118)},
      // Luminance 0.16948 wanted; grey 114 has 0.16827, 115 has 0.17144:
      // step 24, 42 + 198 x 24 / 64 = 116.25 (step 23: 113.2).
      {"a list on a grey dark desktop", QColor(42, 42, 42), QColor(240, 240, 240), {QColor(42, 42, 42)},
       QColor(116, 116, 116)},
      // Luminance at most 0.25438 ((0.86315 + 0.05) / 3 - 0.05); grey 138 has
      // 0.25415, 139 has 0.25820: step 27, 239 x 37 / 64 = 138.2.
      {"a light window and its white boxes", QColor(239, 239, 239), Qt::black,
       {QColor(239, 239, 239), Qt::white}, QColor(138, 138, 138)},
      {"a colour that stands out as it is", Qt::white, Qt::black, {QColor(45, 45, 45)}, Qt::white},
      // Grey 128 on itself: black stands out 5.32:1, white 3.95:1.
      {"text the colour of its ground", QColor(128, 128, 128), QColor(128, 128, 128), {QColor(128, 128, 128)},
       Qt::black},
  };
  for (const auto& c : cases) {
    const QColor outline = IndicatorOutline(c.from, c.to, c.grounds);
    EXPECT_EQ(outline, c.outline) << c.why << ": " << outline.name().toStdString();
    for (const QColor& ground : c.grounds) EXPECT_GE(ContrastRatio(outline, ground), 3.0) << c.why;
  }
}

// With the keyboard on the control: the colour Qt's own style gives it (the
// highlight's HSV value times 100/125; a value above 160 then takes the
// lightness 160 in HSL) where it stands out from the window, the white or
// dark boxes and the window shaded 5% toward the text (#e3e3e3 on a light
// window, #373737 on a dark one), else the mix of the highlight and the
// text colour.
TEST(IndicatorStyle, TheKeyboardsOutlineIsTheStylesWhereItStandsOut) {
  const std::vector<QColor> light{QColor(239, 239, 239), Qt::white, QColor(227, 227, 227)};
  const std::vector<QColor> dark{QColor(45, 45, 45), QColor(29, 29, 29), QColor(55, 55, 55)};
  const struct {
    const char* why;
    QColor highlight;
    QColor ink;
    const std::vector<QColor>& grounds;
    QColor outline;
  } cases[] = {
      // #308cc6, value 198 -> 158.4: (38.4, 112, 158.4), luminance 0.14469,
      // 4.20:1 from #e3e3e3 (0.76815).
      {"Qt's own light palette", QColor(0x30, 0x8c, 0xc6), Qt::black, light, QColor(38, 112, 158)},
      // #3584e4, value 228 -> 182.4: (42.4, 105.6, 182.4) would stand 4.27:1,
      // but the style lightens it to (100.8, 154.3, 219.2), luminance
      // 0.30992, 2.27:1. Step 1 toward black: 53 - 53/64 = 52.2, 132 -
      // 2.1 = 129.9, 228 - 3.6 = 224.4, 3.02:1 (step 0, the highlight itself: 2.94:1).
      {"a bright highlight, which the style lightens", QColor(0x35, 0x84, 0xe4), Qt::black, light,
       QColor(52, 130, 224)},
      // (38, 95, 153) -> (30.4, 76, 122.4), 1.34:1 from #373737. Step 17
      // toward #f0f0f0: 38 + 202 x 17/64 = 91.7, 95 + 38.8 = 133.8, 153 +
      // 23.1 = 176.1, 3.11:1 (step 16: 2.99:1).
      {"a dark palette", QColor(38, 95, 153), QColor(240, 240, 240), dark, QColor(92, 134, 176)},
  };
  for (const auto& c : cases) {
    const QColor outline = qra::platform::KeyedIndicatorOutline(c.highlight, c.ink, c.grounds);
    EXPECT_EQ(outline, c.outline) << c.why << ": " << outline.name().toStdString();
  }
}

// A check box on a dark window, as the application's style draws it.
QImage DarkCheckBox() {
  QCheckBox box(QStringLiteral("DST"));
  QPalette dark = box.palette();
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
  dark.setColor(QPalette::Base, QColor(29, 29, 29));
  dark.setColor(QPalette::Text, QColor(240, 240, 240));
  box.setPalette(dark);
  box.setAutoFillBackground(true);
  box.resize(box.sizeHint());
  return box.grab().toImage();
}

TEST(IndicatorStyle, OutlinesTheIndicatorsOfQtsOwnStyleOnlyAndOnce) {
  const struct {
    const char* style;
    bool outlined;
  } cases[] = {{"Fusion", true}, {"Windows", false}};
  for (const auto& c : cases) {
    QStyle* plain = QStyleFactory::create(QString::fromLatin1(c.style));
    ASSERT_NE(plain, nullptr) << c.style;
    QApplication::setStyle(plain);
    const QImage before = DarkCheckBox();
    qra::platform::UseIndicatorStyle();
    QStyle* wrapped = QApplication::style();
    EXPECT_NE(wrapped, plain) << c.style;
    qra::platform::UseIndicatorStyle();
    EXPECT_EQ(QApplication::style(), wrapped) << c.style << ": wrapped twice";
    EXPECT_EQ(DarkCheckBox() != before, c.outlined) << c.style;
  }
}

}  // namespace
