#include "muhurtha/frmMuhurthaTimeZone.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "muhurtha/ui/MuhurthaControls.h"

QRA_REGISTER_FORM(frmMuhurthaTimeZone)

using qra::muhurtha::ui::MakeButton;
using qra::muhurtha::ui::PxRect;

frmMuhurthaTimeZone::frmMuhurthaTimeZone() : Form(qra::platform::FormKind::TopLevel) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetCaption(QStringLiteral("Quarvel Dadevovu Duvizevod"));
  SetClientSizeTwips(6000, 6150);
  lstTimeZone = new QListWidget(this);
  lstTimeZone->setObjectName(QStringLiteral("lstTimeZone"));
  lstTimeZone->setGeometry(PxRect(10, 10, 380, 340));
  cmdQuit = MakeButton(this, QStringLiteral("cmdQuit"), QStringLiteral("&Quit"), PxRect(150, 362, 100, 28));
  connect(lstTimeZone, &QListWidget::itemDoubleClicked, this, [this] { lstTimeZone_DblClick(); });
  lstTimeZone->installEventFilter(this);
  connect(cmdQuit, &QPushButton::clicked, this, [this] { cmdQuit_Click(); });
}

void frmMuhurthaTimeZone::ShowModalFor(ZoneReceiver receiver) {
  receiver_ = std::move(receiver);
  ShowModal();
}

void frmMuhurthaTimeZone::Form_Load() {
  PlaceAtTopCentre();
  for (const qra::muhurtha::MuhurthaZone& zone : qra::muhurtha::MuhurthaZones()) {
    lstTimeZone->addItem(QString::fromLatin1(zone.text.data(), static_cast<qsizetype>(zone.text.size())));
  }
  lstTimeZone->setCurrentRow(-1);
}

void frmMuhurthaTimeZone::lstTimeZone_DblClick() {
  const int position = lstTimeZone->selectedItems().isEmpty() ? -1 : lstTimeZone->currentRow();
  const auto zone = qra::muhurtha::MuhurthaZoneAt(position);
  if (!zone) return;  // nothing picked
  // One pick for one opening: the receiver is forgotten before it is called.
  if (const ZoneReceiver receiver = std::exchange(receiver_, nullptr)) receiver(*zone);
  qra::platform::Forms::Unload(*this);
}

void frmMuhurthaTimeZone::Form_Unload(bool& /*cancel*/) { receiver_ = nullptr; }

void frmMuhurthaTimeZone::cmdQuit_Click() { qra::platform::Forms::Unload(*this); }

// Enter in the list picks the selected zone, as a double-click does.
bool frmMuhurthaTimeZone::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstTimeZone && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      lstTimeZone_DblClick();
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

// Escape, wherever the focus is, is Quit.
void frmMuhurthaTimeZone::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cmdQuit_Click();
    return;
  }
  Form::keyPressEvent(event);
}
