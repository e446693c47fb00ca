#include "shell/frmNagScreen2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/TextColour.h"
#include "shell/Referral.h"
#include "shell/ui/Icons.h"
#include "shell/ui/Openers.h"
#include "shell/ui/Quit.h"
#include "shell/ui/TellAFriend.h"

QRA_REGISTER_FORM_AS(qra::shell::frmNagScreen2, frmNagScreen2)

namespace qra::shell {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QString Trimmed(const QString& text) { return QString::fromStdString(TrimBlanks(text.toStdString())); }

QLineEdit* Edit(const QString& name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

}  // namespace

frmNagScreen2::frmNagScreen2() : Form(platform::FormKind::TopLevel) {
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetCaption(QStringLiteral("Quarvel Revoz Astrology v1.95"));
  SetClientSizeTwips(11115, 4725);
  setFixedSize(sizeHint());
  setWindowIcon(ProgramIcon());
  QFont small = font();
  small.setPointSizeF(8.0);
  setFont(small);

  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setPixmap(ProgramPicture(36));
  Picture1->setFixedSize(36, 36);
  Label1 = new QLabel(QStringLiteral("Quarvel Revoz Astrology v1.95"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont title = small;
  title.setPointSizeF(13.0);
  title.setBold(true);
  Label1->setFont(title);
  platform::SetTextColour(Label1, QColor(0x7a, 0x10, 0x20));

  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setTextFormat(Qt::PlainText);
  QFont appeal = small;
  appeal.setPointSizeF(9.0);
  appeal.setBold(true);
  Label2->setFont(appeal);
  platform::SetTextColour(Label2, QColor(0x1a, 0x3a, 0x8c));

  Check1 = new QCheckBox(QStringLiteral("Click Here To Visit Velmora Now"), this);
  Check1->setObjectName(QStringLiteral("Check1"));

  Frame2 = new QGroupBox(QStringLiteral("Refer A Friend"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  txtName = Edit(QStringLiteral("txtName"), Frame2);
  txtEmail = Edit(QStringLiteral("txtEmail"), Frame2);
  txtFriendName = Edit(QStringLiteral("txtFriendName"), Frame2);
  txtFriendEmail = Edit(QStringLiteral("txtFriendEmail"), Frame2);
  txtMessage = new QPlainTextEdit(Frame2);
  txtMessage->setObjectName(QStringLiteral("txtMessage"));
  txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtMessage->setTabChangesFocus(true);
  platform::ShowFocusFrame(txtMessage);  // its frame does not light up as a line's does
  cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), Frame2);
  cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
  auto* grid = new QGridLayout(Frame2);
  grid->setContentsMargins(8, 6, 8, 8);
  grid->setSpacing(5);
  grid->addWidget(txtName, 0, 0);
  grid->addWidget(txtEmail, 0, 1);
  grid->addWidget(txtFriendName, 1, 0);
  grid->addWidget(txtFriendEmail, 1, 1);
  grid->addWidget(txtMessage, 2, 0, 1, 2);
  grid->addWidget(cmdSubmit, 3, 1, Qt::AlignRight);

  boxes_ = {Box{txtName, Text(kPlaceholderName)}, Box{txtEmail, Text(kPlaceholderEmail)},
            Box{txtFriendName, Text(kPlaceholderFriendName)}, Box{txtFriendEmail, Text(kPlaceholderFriendEmail)},
            Box{txtMessage, Text(kPlaceholderMessage)}};
  for (const Box& box : boxes_) {
    SetBoxText(box.widget, box.placeholder);
    box.widget->installEventFilter(this);
  }

  Frame6 = new QGroupBox(QStringLiteral("Download Velmora Softwares"), this);
  Frame6->setObjectName(QStringLiteral("Frame6"));
  Label3 = new QLabel(
      QStringLiteral("If you have enjoyed this software you will surely be interested in our other Velmora Softwares. "
                     "From a single software, we have now grown to become the world\u2019s largest resource of velmora "
                     "softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields "
                     "thus giving our users a wide choice depending on their interests.") +
          QString(61, QLatin1Char(' ')) +
          QStringLiteral("All the programs in the Velmora Softwares suite are simple and easy to use. They are not only "
                         "fun to use but also very informative. Try them out today and share your experience with your "
                         "friends and family. "),
      Frame6);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);
  Label3->setTextFormat(Qt::PlainText);
  lblGoToHome = new LinkLabel(QStringLiteral("lblGoToHome"), QStringLiteral("Click Here To Visit Velmora Softwares"),
                              Frame6);
  platform::SetTextColour(lblGoToHome, QColor(0, 0, 0xcc));
  lblGoToHome->SetUnderline(true);
  auto* frame6Layout = new QVBoxLayout(Frame6);
  frame6Layout->setContentsMargins(8, 4, 8, 6);
  frame6Layout->addWidget(Label3);
  frame6Layout->addWidget(lblGoToHome, 0, Qt::AlignRight);

  cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setFixedWidth(90);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setHorizontalSpacing(12);
  layout->setVerticalSpacing(6);
  auto* head = new QHBoxLayout;
  head->addWidget(Picture1);
  head->addSpacing(6);
  head->addWidget(Label1, 1);
  layout->addLayout(head, 0, 0, 1, 2);
  auto* left = new QVBoxLayout;
  left->addWidget(Label2);
  left->addWidget(Check1);
  left->addWidget(Frame2, 1);
  layout->addLayout(left, 1, 0);
  auto* right = new QVBoxLayout;
  right->addWidget(Frame6, 1);
  right->addWidget(cmdClose, 0, Qt::AlignRight);
  layout->addLayout(right, 1, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);

  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(lblGoToHome, &LinkLabel::clicked, this, [this] { lblGoToHome_Click(); });
}

QString frmNagScreen2::BoxText(QWidget* box) const {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
  return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

void frmNagScreen2::SetBoxText(QWidget* box, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    edit->setText(text);
  } else {
    static_cast<QPlainTextEdit*>(box)->setPlainText(text);
  }
}

void frmNagScreen2::Form_Load() {
  appealIndex_ = static_cast<int>(QRandomGenerator::global()->generateDouble() * 4);
  Label2->setText(QString::fromUtf8(kAppealTexts[static_cast<std::size_t>(appealIndex_)]));
  CentreOnScreen();
  // Above all windows, also those of other programs; unlike other windows
  // kept on top it takes the keyboard when it shows, on its Exit button (the
  // placeholders of the boxes stay until the user enters a box).
  SetStaysOnTop(true);
  setAttribute(Qt::WA_ShowWithoutActivating, false);
  cmdClose->setFocus();
}

void frmNagScreen2::Form_Unload(bool& /*cancel*/) { QuitApplication(); }

void frmNagScreen2::cmdClose_Click() { QuitApplication(); }

void frmNagScreen2::Check1_Click() {
  // The check box acts as a button: it never stays ticked.
  if (Check1->isChecked()) {
    Check1->setChecked(false);
    GoToHomePage();
  }
}

void frmNagScreen2::lblGoToHome_Click() { GoToSoftwarePage(); }

void frmNagScreen2::cmdSubmit_Click() {
  strReferrerName = Trimmed(txtName->text());
  strReferrerEmail = Trimmed(txtEmail->text());
  strReferralMessage = Trimmed(txtMessage->toPlainText());
  strFriendName = Trimmed(txtFriendName->text());
  strFriendEmail = Trimmed(txtFriendEmail->text());
  if (const auto message = CheckReferralAddresses(strReferrerEmail.toStdString(), strFriendEmail.toStdString())) {
    platform::MsgBox(QString::fromStdString(*message), platform::MsgIcon::Critical);
    return;
  }
  TellAFriend();
}

bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event) {
  for (const Box& box : boxes_) {
    if (watched != box.widget) continue;
    if (event->type() == QEvent::FocusIn) {
      // The placeholder goes away when the box is entered ...
      if (Trimmed(BoxText(box.widget)) == box.placeholder) SetBoxText(box.widget, QString());
    } else if (event->type() == QEvent::FocusOut) {
      // ... and comes back when it is left empty.
      if (Trimmed(BoxText(box.widget)).isEmpty()) SetBoxText(box.widget, box.placeholder);
    } else if (event->type() == QEvent::KeyPress && (box.widget == txtEmail || box.widget == txtFriendEmail)) {
      // An e-mail address has no blanks: a typed blank is refused.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        platform::MsgBox(QStringLiteral("Email Address Cannot Contain Space"), platform::MsgIcon::Critical);
        box.widget->setFocus();
        return true;
      }
    }
    break;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace qra::shell
