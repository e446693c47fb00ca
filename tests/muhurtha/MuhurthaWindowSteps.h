#pragma once
// Steps of a user on the Muhurtha window, shared by its window tests: open
// the window, click labels and tabs, check list items, type into boxes key
// by key (through their key filters), choose list entries, pick a zone in
// the picker, and press the birth page's Next with the wait page's pause
// put in by the test.
//
//   frmMuhurthaMain* w = qra::test::muhurtha::OpenMuhurthaWindow();
//   ClickLabel(w->lblMainOptions[3]);
//   ToggleCheck(w->lstOptions, 0);
//   TypeCoordinates(w->chosenPage, "28", "39", "77", "13");
//   PickZone(w->chosenPage.zone.help, "Indian Time, IST, -5.5");
//   EXPECT_EQ(NextWithInjectedPause(w), 1);
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <gtest/gtest.h>

#include "TestHooks.h"
#include "muhurtha/frmMuhurthaMain.h"
#include "muhurtha/frmMuhurthaTimeZone.h"
#include "muhurtha/rules/MuhurthaState.h"
#include "platform/Form.h"
#include "shell/ui/LinkLabel.h"

namespace qra::test::muhurtha {

// Unloads every window, forgets the chosen activity and opens the Muhurtha
// window, shown and exposed as on a screen, with empty message and address
// logs.
inline frmMuhurthaMain* OpenMuhurthaWindow() {
  UnloadAllForms();
  qra::muhurtha::modMuhurtha().context.strSelectedActivity.clear();
  auto* w = &qra::platform::Forms::Get<frmMuhurthaMain>();
  w->Show();
  QCoreApplication::processEvents();
  MessageLog::Clear();
  UrlLog::Clear();
  return w;
}

inline QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

inline QList<int> CheckedRows(const QListWidget* list) {
  QList<int> rows;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->checkState() == Qt::Checked) rows << i;
  }
  return rows;
}

// A click on a list item's check box, as the user gives it.
inline void ToggleCheck(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

inline void Press(QWidget* box, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(box, &release);
}

// A left-button press and release over a point of a widget.
inline void ClickAt(QWidget* widget, QPoint at) {
  const QPointF local(at);
  QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

// A click in the middle of a label.
inline void ClickLabel(QWidget* label) { ClickAt(label, label->rect().center()); }

// A click on one tab of a tab strip.
inline void ClickTab(QTabBar* tabs, int index) { ClickAt(tabs, tabs->tabRect(index).center()); }

// Types into a box key by key, through its key filter.
inline void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  for (QChar c : text) Press(box, static_cast<Qt::Key>(c.unicode()), QString(c));
}

// Types a page's latitude and longitude, degrees and minutes, key by key.
inline void TypeCoordinates(const frmMuhurthaMain::InputPage& page, const char* latDeg, const char* latMin,
                            const char* lonDeg, const char* lonMin) {
  Type(page.place.degreeLat, QString::fromLatin1(latDeg));
  Type(page.place.minuteLat, QString::fromLatin1(latMin));
  Type(page.place.degreeLong, QString::fromLatin1(lonDeg));
  Type(page.place.minuteLong, QString::fromLatin1(lonMin));
}

inline void Choose(QComboBox* list, const char* text) {
  const int index = list->findText(QString::fromLatin1(text));
  ASSERT_GE(index, 0) << text;
  list->setCurrentIndex(index);
}

// Picks a zone in the picker that a "TZ Help" label opened.
inline void PickZone(qra::shell::LinkLabel* help, int position) {
  emit help->clicked();
  auto* picker = qra::platform::Forms::Find<frmMuhurthaTimeZone>();
  ASSERT_NE(picker, nullptr);
  picker->lstTimeZone->setCurrentRow(position);
  emit picker->lstTimeZone->itemDoubleClicked(picker->lstTimeZone->item(position));
}

// The same, the zone named by its entry in the picker's list.
inline void PickZone(qra::shell::LinkLabel* help, const char* zone) {
  emit help->clicked();
  auto* picker = qra::platform::Forms::Find<frmMuhurthaTimeZone>();
  ASSERT_NE(picker, nullptr);
  const QList<QListWidgetItem*> found = picker->lstTimeZone->findItems(QString::fromLatin1(zone), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << zone;
  picker->lstTimeZone->setCurrentItem(found[0]);
  emit picker->lstTimeZone->itemDoubleClicked(found[0]);
}

// Presses the birth page's Next with the wait page's pause put in by the
// test; returns how often it paused, each time for the full wait with the
// wait page in front.
inline int NextWithInjectedPause(frmMuhurthaMain* w) {
  int pauses = 0;
  const auto previous = frmMuhurthaMain::SetWaitPause([&](int milliseconds) {
    ++pauses;
    EXPECT_EQ(milliseconds, frmMuhurthaMain::kWaitMilliseconds);
    EXPECT_EQ(w->PageInFront(), w->picMessage);
  });
  w->cmdNext[2]->click();
  frmMuhurthaMain::SetWaitPause(previous);
  return pauses;
}

}  // namespace qra::test::muhurtha
