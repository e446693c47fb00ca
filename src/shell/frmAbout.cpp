/*
 * Builds the About window's widgets and layout once, in the constructor; Form_Load then centres
 * the window and puts the focus on OK. Return, Enter and Escape reach keyPressEvent, which clicks
 * cmdOK, and that click unloads the form. The two link labels open the home page and the
 * full-brand page. The layout is one column: the picture and title row, a divider, the description
 * and home link, a second divider, the offer text, and a footer row with the co-brand link on the
 * left and OK on the right.
 */
#include "shell/frmAbout.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/Focus.h"
#include "platform/TextColour.h"
#include "shell/Sites.h"
#include "shell/ui/Icons.h"
#include "shell/ui/Openers.h"

QRA_REGISTER_FORM_AS(qra::shell::frmAbout, frmAbout)

namespace qra::shell {
namespace {

// Returns a sunken horizontal rule with the given object name; the layout that later takes it
// sizes it.
QFrame* DividingLine(const QString& name, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

frmAbout::frmAbout() : Form(platform::FormKind::TopLevel) {
  // A fixed-size dialog frame with only a title and a close box, so there are no minimise or
  // maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetCaption(QStringLiteral("Quarvel Revoz Astrology v1.95"));
  SetClientSizeTwips(6435, 3675);
  // The size is frozen here, before the layout below exists; a preset minimum size is not
  // overridden by a default-constraint layout, so the children do not resize the window.
  setFixedSize(sizeHint());
  setWindowIcon(ProgramIcon());

  QFont small = font();
  small.setPointSizeF(8.0);
  // Children made after this inherit the 8 pt font, and the title font below starts from the same
  // copy.
  setFont(small);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(ProgramPicture(40));
  picIcon->setFixedSize(40, 40);

  Label2 = new QLabel(QStringLiteral("Quarvel Revoz Astrology v1.95"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont title = small;
  title.setPointSizeF(12.0);
  title.setBold(true);
  Label2->setFont(title);
  platform::SetTextColour(Label2, QColor(0x7a, 0x10, 0x20));

  Label1 = new QLabel(
      QStringLiteral(
          "Quarvel Revoz Astrology is a consolidated Revoz Astrology software. It is a remarkable and an accurate tool "
          "with an easy to use interface, which does all the necessary Revoz astrology calculations for you. This "
          "program is a 'never-before-attempted-or-made-and-absolutely-free' astrological resource that helps you "
          "analyze your destiny based on vedic astrology calculations.") +
          QStringLiteral(" All rights to this software are held by Quarvel Revoz Softwares."),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  // Plain text, so the description is never read as rich text.
  Label1->setTextFormat(Qt::PlainText);

  lblHomePage = new LinkLabel(QStringLiteral("lblHomePage"),
                              QStringLiteral("Click here to visit ") + QString::fromUtf8(kMainSite.data(),
                                                                                        static_cast<int>(kMainSite.size())),
                              this);
  platform::SetTextColour(lblHomePage, QColor(0, 0, 0xcc));
  lblHomePage->SetUnderline(true);

  Label3 = new QLabel(QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                     "online. Get this software fully branded for your website."),
                      this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);
  Label3->setTextFormat(Qt::PlainText);

  lblCoBrand = new LinkLabel(QStringLiteral("lblCoBrand"), QStringLiteral("Click here for more details"), this);
  platform::SetTextColour(lblCoBrand, QColor(0, 0, 0xcc));
  lblCoBrand->SetUnderline(true);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdOK->setFixedWidth(84);
  // The default button looks as a focused one does; the frame tells when it
  // has the focus.
  platform::ShowFocusFrame(cmdOK);

  Line1 = DividingLine(QStringLiteral("Line1"), this);
  Line2 = DividingLine(QStringLiteral("Line2"), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setSpacing(4);
  auto* head = new QHBoxLayout;
  head->addWidget(picIcon);
  head->addSpacing(6);
  head->addWidget(Label2, 1);
  layout->addLayout(head);
  layout->addWidget(Line1);
  layout->addWidget(Label1);
  layout->addWidget(lblHomePage);
  layout->addWidget(Line2);
  layout->addWidget(Label3);
  auto* foot = new QHBoxLayout;
  // The stretch between the two widgets pushes OK to the right edge; the link sits at the top of
  // the row and OK at the bottom.
  foot->addWidget(lblCoBrand, 0, Qt::AlignTop);
  foot->addStretch(1);
  foot->addWidget(cmdOK, 0, Qt::AlignBottom);
  layout->addLayout(foot);
  // Spare height is left below the footer rather than spread between the rows.
  layout->addStretch(1);

  // The connections belong to this form, so they end when the form is destroyed.
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(lblHomePage, &LinkLabel::clicked, this, [this] { lblHomePage_Click(); });
  connect(lblCoBrand, &LinkLabel::clicked, this, [this] { lblCobrand_Click(); });
}

void frmAbout::Form_Load() {
  CentreOnScreen();
  // Opens on OK, so that Enter closes it; the links are reached by Tab.
  cmdOK->setFocus(Qt::OtherFocusReason);
}

// OK is the default and the cancel button: Enter and Esc press it.
void frmAbout::keyPressEvent(QKeyEvent* event) {
  // Return is the main keyboard's key and Enter the keypad's; every other key goes to Form's
  // handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    cmdOK->click();
    return;
  }
  Form::keyPressEvent(event);
}

void frmAbout::cmdOK_Click() { platform::Forms::Unload(*this); }

void frmAbout::lblHomePage_Click() { GoToHomePage(); }

void frmAbout::lblCobrand_Click() { GoToFullBrandPage(); }

}  // namespace qra::shell
