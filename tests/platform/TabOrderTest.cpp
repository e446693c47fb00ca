// SetTabOrder: the controls of a window in the order given, counted from the
// window itself, as it stands once placed inside another window (the
// calculator windows are placed inside the main window after they are
// built). Tab is pressed where a user's keys go.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "TabSteps.h"
#include "platform/Focus.h"

namespace {

std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("(nothing)"); }

TEST(TabOrder, HoldsFromTheWindowOnOnceItIsPlacedInsideAnother) {
  // Indexes of the window's boxes, made in the order 0, 1, 2, 3.
  const std::vector<std::vector<int>> orders = {{3, 0, 1, 2}, {2, 3, 0, 1}, {1, 0, 3, 2}, {0, 1, 2, 3}};
  for (const std::vector<int>& order : orders) {
    std::string given;
    for (int box : order) given += std::to_string(box);
    SCOPED_TRACE("order " + given);
    QWidget outer;
    auto* before = new QPushButton(QStringLiteral("Before"), &outer);
    before->setObjectName(QStringLiteral("before"));
    auto* window = new QWidget;  // a window of its own while its order is set
    std::vector<QWidget*> boxes;
    for (int i = 0; i < 4; ++i) {
      auto* box = new QLineEdit(window);
      box->setObjectName(QStringLiteral("box%1").arg(i));
      box->move(0, 30 * i);
      boxes.push_back(box);
    }
    std::vector<QWidget*> listed;
    for (int box : order) listed.push_back(boxes[static_cast<std::size_t>(box)]);
    qra::platform::SetTabOrder(window, listed);
    EXPECT_EQ(window->focusPolicy(), Qt::NoFocus);

    window->setParent(&outer);
    window->move(0, 40);
    outer.resize(300, 200);
    qra::test::ActivateWindowOf(&outer);
    EXPECT_EQ(Name(qra::platform::FirstField(window)), Name(listed[0]));
    before->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> expected;
    std::vector<std::string> stops;
    for (QWidget* box : listed) {
      expected.push_back(Name(box));
      stops.push_back(Name(qra::test::PressTab()));
    }
    expected.push_back("before");
    stops.push_back(Name(qra::test::PressTab()));
    EXPECT_EQ(stops, expected);
  }
}

}  // namespace
