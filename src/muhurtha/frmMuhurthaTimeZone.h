#pragma once
// frmMuhurthaTimeZone, the Muhurtha window's time-zone picker: a modal list
// of 71 zones. A double-click on a zone hands it (its signed hours west of
// Greenwich, east negative, and its minutes) to whoever opened the picker,
// and closes it; the input page whose "TZ Help" opened it writes the zone
// into its own labels. Enter (Return or the keypad's Enter) in the list picks
// the selected zone the same way. "&Quit" and Escape close it without a pick.
#include <functional>

#include "muhurtha/MuhurthaTimeZones.h"
#include "platform/Form.h"

class QKeyEvent;
class QListWidget;
class QPushButton;

class frmMuhurthaTimeZone : public qra::platform::Form {
  Q_OBJECT

 public:
  frmMuhurthaTimeZone();

  // What the opener does with a picked zone.
  using ZoneReceiver = std::function<void(const qra::muhurtha::MuhurthaZone& zone)>;
  // Shows the picker modal; the next pick goes to `receiver`, which replaces
  // the receiver of an earlier opening. The picker forgets the receiver once
  // it has handed it a zone and when it is unloaded (Quit, Escape, the close
  // box), so no later pick reaches a page that did not ask for it.
  void ShowModalFor(ZoneReceiver receiver);

  void lstTimeZone_DblClick();
  void cmdQuit_Click();

  QListWidget* lstTimeZone;
  QPushButton* cmdQuit;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ZoneReceiver receiver_;
};
