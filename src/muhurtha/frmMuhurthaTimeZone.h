#pragma once
// frmMuhurthaTimeZone, the Muhurtha window's time-zone picker: a modal list
// of 71 zones. A double-click on a zone writes its signed hours (west of
// Greenwich, east negative) and its minutes into the zone labels of the page
// whose "TZ Help" opened the picker, and closes it; Enter (Return or the
// keypad's Enter) in the list picks the selected zone the same way. "&Quit"
// and Escape close it without a change.
#include "platform/Form.h"

class QKeyEvent;
class QListWidget;
class QPushButton;

class frmMuhurthaTimeZone : public qra::platform::Form {
  Q_OBJECT

 public:
  frmMuhurthaTimeZone();

  void lstTimeZone_DblClick();
  void cmdQuit_Click();

  QListWidget* lstTimeZone;
  QPushButton* cmdQuit;

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
