// The measure of TextContrast.h on small windows of known colours: what it
// finds each text drawn in and on, which texts it leaves out, and how it
// rates the indicator of a check box, an option and a list item drawn where
// Qt's own style draws it, a pixel off, or in a line half as wide. The
// ratios are worked out by hand from the relative luminances (WCAG 2):
// white 1, #f0f0f0 0.87137, #808080 0.21586, #767676 0.18116.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "TextContrast.h"

namespace {

using qra::test::ShownIndicator;
using qra::test::ShownText;

const QColor kWhite(255, 255, 255);
const QColor kPaleGrey(240, 240, 240);  // the boxes' ground
const QColor kGrey(128, 128, 128);
const QColor kDarkGrey(118, 118, 118);

// Black text on white, the boxes a pale grey.
QPalette KnownPalette() {
  QPalette palette;
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, kWhite);
    palette.setColor(group, QPalette::WindowText, Qt::black);
    palette.setColor(group, QPalette::Base, kPaleGrey);
    palette.setColor(group, QPalette::AlternateBase, kPaleGrey);
    palette.setColor(group, QPalette::Text, Qt::black);
    palette.setColor(group, QPalette::Button, kWhite);
    palette.setColor(group, QPalette::ButtonText, Qt::black);
    palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(group, QPalette::HighlightedText, kWhite);
  }
  return palette;
}

// A window of its own, shown, with the known palette.
std::unique_ptr<QWidget> Window() {
  auto window = std::make_unique<QWidget>();
  window->setPalette(KnownPalette());
  window->setAutoFillBackground(true);
  new QVBoxLayout(window.get());
  return window;
}

void Show(QWidget& window) {
  window.show();
  QCoreApplication::processEvents();
}

template <class T>
T* Add(QWidget& window, const char* name, T* control) {
  control->setObjectName(QString::fromLatin1(name));
  window.layout()->addWidget(control);
  return control;
}

TEST(ContrastMeasure, FindsEachTextsColourAndGroundAndLeavesOutWhatIsNotShown) {
  std::unique_ptr<QWidget> window = Window();
  QLabel* plain = Add(*window, "plain", new QLabel(QStringLiteral("Birth time")));
  QPalette grey = plain->palette();
  grey.setColor(QPalette::WindowText, kDarkGrey);
  plain->setPalette(grey);
  Add(*window, "rich", new QLabel(QStringLiteral("<span style=\"color:#808080\">Lagna</span> and sign")));
  // On a ground of its own, read from the picture.
  QLabel* own = Add(*window, "own", new QLabel(QStringLiteral("Rashi")));
  QPalette ownGround = own->palette();
  ownGround.setColor(QPalette::Window, kGrey);
  ownGround.setColor(QPalette::WindowText, kWhite);
  own->setPalette(ownGround);
  own->setAutoFillBackground(true);
  // A large text on a ground shaded from top to bottom: its own colour is
  // on more pixels than any one shade of the ground.
  QLabel* shaded = Add(*window, "shaded", new QLabel(QStringLiteral("MMM")));
  QFont large = shaded->font();
  large.setPixelSize(60);
  large.setBold(true);
  shaded->setFont(large);
  QLinearGradient shade(0, 0, 0, 80);
  shade.setColorAt(0, kWhite);
  shade.setColorAt(1, QColor(200, 200, 200));
  QPalette shadedGround = shaded->palette();
  shadedGround.setBrush(QPalette::Window, shade);
  shadedGround.setColor(QPalette::WindowText, kGrey);
  shaded->setPalette(shadedGround);
  shaded->setAutoFillBackground(true);
  shaded->setFixedHeight(80);
  auto* edit = Add(*window, "edit", new QTextEdit);
  edit->setHtml(
      QStringLiteral("<p>Nakshatra <span style=\"background-color:#808080;color:#ffffff\">Rohini</span></p>"));
  edit->setFixedHeight(60);
  auto* list = Add(*window, "list", new QListWidget);
  list->addItems({QStringLiteral("Mesha"), QStringLiteral("Vrishabha")});
  list->item(1)->setSelected(true);
  list->setFixedHeight(60);
  // Left out: disabled, hidden, covered by another control.
  Add(*window, "disabled", new QLabel(QStringLiteral("Off")))->setEnabled(false);
  Add(*window, "hidden", new QLabel(QStringLiteral("Gone")))->hide();
  QLabel* covered = Add(*window, "covered", new QLabel(QStringLiteral("Under")));
  Show(*window);
  auto* cover = new QWidget(window.get());
  cover->setAutoFillBackground(true);
  cover->setGeometry(covered->geometry().adjusted(-2, -2, 2, 2));
  cover->show();
  QCoreApplication::processEvents();

  const std::vector<ShownText> texts = qra::test::ShownTexts(*window);
  const struct {
    const char* where;
    const char* text;
    QColor ink;
    QColor ground;
    double ratio;  // 0 where not worked out
  } expected[] = {
      {"plain", "Birth time", kDarkGrey, kWhite, 4.54},  // 1.05 / 0.23116
      {"rich run", "Lagna", kGrey, kWhite, 3.95},        // 1.05 / 0.26586
      {"rich run", " and sign", Qt::black, kWhite, 21.0},
      {"own", "Rashi", kWhite, kGrey, 3.95},
      {"shaded", "MMM", kGrey, QColor(), 0},
      {"edit run", "Nakshatra ", Qt::black, kPaleGrey, 18.43},  // 0.92137 / 0.05
      {"edit run", "Rohini", kWhite, kGrey, 3.95},
      {"list item 0", "Mesha", Qt::black, kPaleGrey, 18.43},
  };
  ASSERT_EQ(texts.size(), std::size(expected));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ShownText& text = texts[i];
    const auto& e = expected[i];
    SCOPED_TRACE(text.Describe());
    EXPECT_EQ(text.where.toStdString(), e.where);
    EXPECT_EQ(text.text.toStdString(), e.text);
    EXPECT_EQ(text.ink.name(), e.ink.name());
    if (e.ground.isValid()) {
      EXPECT_EQ(text.ground.name(), e.ground.name());
      EXPECT_NEAR(text.Ratio(), e.ratio, 0.005);
    } else {
      // A shade between the two ends, not the text's own colour.
      EXPECT_GE(qGray(text.ground.rgb()), 200);
    }
  }
}

// Fusion, with the outline of each indicator drawn again, as the program's
// style does, in `colour`: `off` pixels right of where Fusion draws it, in a
// line `width` times the program's (1 for a box, 1.5 for a circle).
class OutlineAgain : public QProxyStyle {
 public:
  OutlineAgain(QColor colour, int off, double width)
      : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colour_(colour), off_(off), width_(width) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) return;
    if (!colour_.isValid()) return;
    const bool round = element == PE_IndicatorRadioButton;
    const QRectF rect = QRectF(option->rect).translated(off_, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colour_, (round ? 1.5 : 1.0) * width_));
    if (round) {
      const double radius = (option->rect.width() + (option->rect.width() + 1) % 2) / 2.0 - 1;
      painter->drawEllipse(QPointF(option->rect.center()) + QPointF(1 + off_, 1), radius, radius);
    } else {
      painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
  }

 private:
  QColor colour_;
  int off_;
  double width_;
};

// A check box, an option and a list item that can be ticked, each in its own
// window with the known palette, drawn by `style`.
struct IndicatorWindows {
  explicit IndicatorWindows(QStyle& style) {
    const auto make = [&](QWidget* control) {
      std::unique_ptr<QWidget> window = Window();
      Add(*window, "control", control);
      for (QWidget* widget : window->findChildren<QWidget*>()) widget->setStyle(&style);
      window->setStyle(&style);
      Show(*window);
      windows.push_back(std::move(window));
    };
    make(new QCheckBox(QStringLiteral("DST")));
    make(new QRadioButton(QStringLiteral("Male")));
    auto* list = new QListWidget;
    auto* item = new QListWidgetItem(QStringLiteral("Marriage"), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list->setFixedHeight(60);
    make(list);
  }
  std::vector<std::unique_ptr<QWidget>> windows;
};

TEST(ContrastMeasure, RatesAnIndicatorByHalfTheOutlineWhereTheStyleDrawsIt) {
  const struct {
    const char* what;
    QColor colour;  // none: Fusion's own outline only
    int off;
    double width;
    bool standsOut;
  } cases[] = {
      {"drawn where the style draws it", kGrey, 0, 1, true},
      {"a pixel off", kGrey, 1, 1, false},
      {"a pixel off the other way", kGrey, -1, 1, false},
      {"half as wide", kGrey, 0, 0.5, false},
      {"Fusion's own faint outline", QColor(), 0, 1, false},
  };
  const char* const controls[] = {"check box", "option", "list item"};
  for (const auto& c : cases) {
    OutlineAgain style(c.colour, c.off, c.width);
    IndicatorWindows windows(style);
    for (std::size_t i = 0; i < windows.windows.size(); ++i) {
      SCOPED_TRACE(std::string(controls[i]) + ", " + c.what);
      const std::vector<ShownIndicator> shown = qra::test::ShownIndicators(*windows.windows[i]);
      ASSERT_EQ(shown.size(), 1u);
      SCOPED_TRACE(shown[0].Describe());
      const bool onTheList = i == 2;
      EXPECT_EQ(shown[0].ground.name(), (onTheList ? kPaleGrey : kWhite).name());
      EXPECT_EQ(shown[0].Ratio() >= 3.0, c.standsOut);
      if (!c.standsOut) continue;
      if (i == 1) {
        // A smoothed circle covers most of its pixels, not all, wholly.
        EXPECT_LE(shown[0].Ratio(), 3.95);
      } else {
        // Every edge pixel of a box in the colour: 1.05 / 0.26586 on white,
        // 0.92137 / 0.26586 on the list's pale grey.
        EXPECT_EQ(shown[0].outline.name(), kGrey.name());
        EXPECT_NEAR(shown[0].Ratio(), onTheList ? 3.47 : 3.95, 0.005);
      }
    }
  }
}

// A disabled control keeps the style's faint look and is left out; a ticked
// one is told as ticked.
TEST(ContrastMeasure, LeavesOutADisabledIndicatorAndTellsATickedOne) {
  OutlineAgain style(kGrey, 0, 1);
  IndicatorWindows windows(style);
  windows.windows[0]->findChild<QCheckBox*>()->setChecked(true);
  windows.windows[1]->findChild<QRadioButton*>()->setEnabled(false);
  auto* list = windows.windows[2]->findChild<QListWidget*>();
  list->item(0)->setCheckState(Qt::Checked);
  QCoreApplication::processEvents();
  const std::vector<ShownIndicator> box = qra::test::ShownIndicators(*windows.windows[0]);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_TRUE(box[0].ticked);
  EXPECT_EQ(box[0].where.toStdString(), "control");
  EXPECT_TRUE(qra::test::ShownIndicators(*windows.windows[1]).empty());
  const std::vector<ShownIndicator> item = qra::test::ShownIndicators(*windows.windows[2]);
  ASSERT_EQ(item.size(), 1u);
  EXPECT_TRUE(item[0].ticked);
  EXPECT_EQ(item[0].where.toStdString(), "control item 0");
}

}  // namespace
