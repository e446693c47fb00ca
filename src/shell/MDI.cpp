#include "shell/MDI.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Screen.h"
#include "platform/TextColour.h"
#include "shell/Launcher.h"
#include "shell/frmAbout.h"
#include "shell/frmNagScreen2.h"
#include "shell/ui/Icons.h"
#include "shell/ui/Openers.h"
#include "platform/Focus.h"
#include "shell/ui/Placeholder.h"
#include "shell/ui/Quit.h"

QRA_REGISTER_FORM_AS(qra::shell::MDI, MDI)

namespace qra::shell {

using platform::Form;
using platform::Forms;

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Places a widget's left edge so that it is centred on a width of
// `outerWidth` pixels, computed in single precision on twips.
void CentreOn(int outerWidth, QWidget* widget) {
  const float outer = static_cast<float>(platform::PixelsToTwipsX(outerWidth));
  const float width = static_cast<float>(platform::PixelsToTwipsX(widget->width()));
  const float left = (outer - width) / 2;
  widget->move(platform::TwipsToPixelsX(left), widget->y());
}

QFont Font(const QFont& base, double points, bool bold) {
  QFont font = base;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

const char* const kCaptionTexts[10] = {
    "Welcome to Quarvel Revoz Astrology",
    "Quarvel Revoz Astrology is a comprehensive and advanced Revoz Astrology software and the first of its kind to be "
    "ever launched by an esoteric website. The program has a combined collection of Revoz Astrology softwares based "
    "on the different schools of thought.",
    "Quarvel Revoz Astrology includes the following:",
    "Quarvel Janam Kundali",
    "Quarvel Divisional Chart",
    "Quarvel Muhurtha",
    "Quarvel Rashi",
    "Quarvel Lagna",
    "Quarvel Nakshatra",
    "Click on the corresponding icon above to start the program of your choice.",
};

// The launcher page's ground, shaded from top to foot.
const QColor kLauncherTop(255, 250, 236);
const QColor kLauncherFoot(246, 226, 190);

// Paints the ground of `widget` shaded from `top` to `foot`, the launcher
// page's and the bars' alike; `painter` is left on the widget for what goes
// over it.
void PaintShadedGround(QPainter& painter, const QWidget& widget, const QColor& top, const QColor& foot) {
  QLinearGradient fill(0, 0, 0, widget.height());
  fill.setColorAt(0, top);
  fill.setColorAt(1, foot);
  painter.fillRect(widget.rect(), fill);
}

}  // namespace

// ---- the launcher page ------------------------------------------------------

LauncherPage::LauncherPage(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("picMain"));
  setMouseTracking(true);
}

void LauncherPage::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  QFrame::mouseMoveEvent(event);
}

void LauncherPage::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  PaintShadedGround(p, *this, kLauncherTop, kLauncherFoot);
  p.setPen(QPen(QColor(190, 140, 60), 2));
  p.drawLine(0, 1, width(), 1);
  p.setOpacity(0.08);
  const int size = qMin(height() - 40, 360);
  if (size > 0) p.drawPixmap(width() - size - 30, height() - size - 20, ProgramPicture(size));
}

// ---- the bars ----------------------------------------------------------------

ShadedBar::ShadedBar(const QString& name, const QColor& top, const QColor& foot) : top_(top), foot_(foot) {
  setObjectName(name);
}

void ShadedBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  PaintShadedGround(p, *this, top_, foot_);
}

// ---- MDI ----------------------------------------------------------------------

MDI::MDI() : Form(platform::FormKind::TopLevel) {
  SetCaption(QStringLiteral("Quarvel Revoz Astrology v1.95"));
  setWindowIcon(ProgramIcon());
  // Maximized; the screen's working area also where no window manager maximizes.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(screen->availableGeometry());
  } else {
    resize(1024, 740);
  }
  setWindowState(Qt::WindowMaximized);

  mainWindow = new QMainWindow(this);
  mainWindow->setWindowFlags(Qt::Widget);  // embedded, not a window of its own
  mainWindow->setObjectName(QStringLiteral("MDIMainWindow"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(mainWindow);

  auto* client = new QWidget(mainWindow);
  client->setObjectName(QStringLiteral("MDIClient"));
  auto* bars = new QVBoxLayout(client);
  bars->setContentsMargins(0, 0, 0, 0);
  bars->setSpacing(0);
  mainWindow->setCentralWidget(client);

  BuildMenus();
  BuildTopBar();
  BuildLauncherPage();
  mdiArea = new QMdiArea(client);
  mdiArea->setObjectName(QStringLiteral("MdiArea"));
  mdiArea->setBackground(QColor(128, 128, 140));
  BuildBottomBar();

  bars->addWidget(Picture1);
  bars->addWidget(picMain);
  bars->addWidget(mdiArea, 1);
  bars->addWidget(Picture2);

  // Never so narrow that the launcher buttons are cut off, nor so low that
  // no room is left for a window under the bars.
  constexpr int kMargin = 8;
  constexpr int kLeastChildRoom = 160;
  setMinimumSize(fraContainer->width() + 2 * kMargin, mainWindow->menuBar()->sizeHint().height() +
                                                          Picture1->height() + Picture2->height() + kLeastChildRoom);
}

void MDI::BuildMenus() {
  QMenuBar* bar = mainWindow->menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));

  mnuHelp = bar->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"));
  mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
  mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"));
  mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
  mnuHelp->addSeparator();
  mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"));
  mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
  mnuHelp->addSeparator();
  mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

  mnuDonate = bar->addAction(QStringLiteral("&Donate"));
  mnuDonate->setObjectName(QStringLiteral("mnuDonate"));

  connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
  connect(mnuOnline, &QAction::triggered, this, [this] { mnuOnline_Click(); });
  connect(mnuVisit, &QAction::triggered, this, [this] { mnuVisit_Click(); });
  connect(mnuUpdate, &QAction::triggered, this, [this] { mnuUpdate_Click(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
  connect(mnuDonate, &QAction::triggered, this, [this] { mnuDonate_Click(); });
}

void MDI::BuildTopBar() {
  Picture1 = new ShadedBar(QStringLiteral("Picture1"), QColor(0x8c, 0x1c, 0x2c), QColor(0x4a, 0x0a, 0x18));
  Picture1->setFixedHeight(platform::TwipsToPixelsY(1560));

  lblHeading = new QLabel(QStringLiteral("Quarvel Revoz Astrology"), Picture1);
  lblHeading->setObjectName(QStringLiteral("lblHeading"));
  lblHeading->setFont(Font(font(), 17, true));
  lblHeading->setStyleSheet(QStringLiteral("color: #ffd766; background: transparent;"));
  lblHeading->adjustSize();
  lblHeading->move(0, 3);

  lblURL = new LinkLabel(QStringLiteral("lblURL"),
                         QStringLiteral("The Most Popular Online Velmora Forum. Best Resource For Everything Velmora. "
                                        "Visit Velmora Now"),
                         Picture1);
  lblURL->setFont(Font(font(), 8.5, false));
  lblURL->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
  lblURL->adjustSize();
  lblURL->move(0, lblHeading->geometry().bottom() + 1);
  connect(lblURL, &LinkLabel::clicked, this, [this] { lblURL_Click(); });

  fraContainer = new QFrame(Picture1);
  fraContainer->setObjectName(QStringLiteral("fraContainer"));
  auto* row = new QHBoxLayout(fraContainer);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  for (int i = 0; i < 6; ++i) {
    picIcon[i] = new QLabel(fraContainer);
    picIcon[i]->setObjectName(QStringLiteral("picIcon_%1").arg(i));
    picIcon[i]->setPixmap(LauncherPicture(i, 36));
    picIcon[i]->setFixedSize(36, 36);
    picIcon[i]->setStyleSheet(QStringLiteral("background: transparent;"));
    cmdCallMainForm[i] = new QPushButton(Text(kLaunchEntries[i].buttonCaption), fraContainer);
    cmdCallMainForm[i]->setObjectName(QStringLiteral("cmdCallMainForm_%1").arg(i));
    cmdCallMainForm[i]->setFixedSize(112, 30);
    cmdCallMainForm[i]->setCursor(Qt::PointingHandCursor);
    row->addWidget(picIcon[i]);
    row->addWidget(cmdCallMainForm[i]);
    if (i < 5) row->addSpacing(8);
    connect(cmdCallMainForm[i], &QPushButton::clicked, this, [this, i] { cmdCallMainForm_Click(i); });
  }
  fraContainer->adjustSize();
  fraContainer->move(0, lblURL->geometry().bottom() + 4);
}

void MDI::BuildLauncherPage() {
  picMain = new LauncherPage(nullptr);
  // The page paints a light ground of its own: its captions stay dark on any
  // desktop.
  platform::KeepLightGround(picMain, kLauncherFoot);
  picMain->setFixedHeight(platform::TwipsToPixelsY(8415));
  connect(picMain, &LauncherPage::mouseMoved, this, [this] { picMain_MouseMove(); });

  int y = 26;
  for (int i = 0; i < 10; ++i) {
    auto* label = new LinkLabel(QStringLiteral("lblCaptions_%1").arg(i), QString::fromUtf8(kCaptionTexts[i]), picMain);
    lblCaptions[i] = label;
    const bool link = LaunchIndexOfCaption(i).has_value();
    if (!link) {
      label->setCursor(Qt::ArrowCursor);
      label->setFocusPolicy(Qt::NoFocus);  // a caption, not a link: no Tab stop
    }
    if (i == 0) {
      label->setFont(Font(font(), 16, true));
      platform::SetTextColour(label, QColor(0x7a, 0x10, 0x20));
    } else if (i == 1) {
      label->setFont(Font(font(), 10, false));
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      label->setFixedWidth(640);
      label->setFixedHeight(label->heightForWidth(640));
    } else if (i == 2 || i == 9) {
      label->setFont(Font(font(), 10, i == 2));
      platform::SetTextColour(label, QColor(0x3a, 0x2a, 0x10));
    } else {
      label->setFont(Font(font(), 13, true));
      platform::SetTextColour(label, QColor(0x1a, 0x3a, 0x8c));
    }
    if (i != 1) label->adjustSize();
    label->move(0, y);
    y += label->height() + (i == 0 ? 18 : i == 1 ? 26 : i == 2 ? 16 : i == 8 ? 30 : 10);
    connect(label, &LinkLabel::clicked, this, [this, i] { lblCaptions_Click(i); });
    connect(label, &LinkLabel::mouseMoved, this, [this, i] { lblCaptions_MouseMove(i); });
  }
}

void MDI::BuildBottomBar() {
  Picture2 = new ShadedBar(QStringLiteral("Picture2"), QColor(0x6a, 0x12, 0x22), QColor(0x3a, 0x06, 0x12));
  Picture2->setFixedHeight(platform::TwipsToPixelsY(600));

  lblFullBrand = new LinkLabel(
      QStringLiteral("lblFullBrand"),
      QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get this "
                     "software fully branded for your website. Click here for more details."),
      Picture2);
  lblFullBrand->setStyleSheet(QStringLiteral("color: #ffe9a8; background: transparent;"));
  lblFullBrand->adjustSize();
  lblFullBrand->move(12, (Picture2->height() - lblFullBrand->height()) / 2);
  connect(lblFullBrand, &LinkLabel::clicked, this, [this] { lblFullBrand_Click(); });

  cmdExit = new QPushButton(QStringLiteral("&Exit"), Picture2);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setFixedSize(90, 28);
  cmdExit->move(0, (Picture2->height() - cmdExit->height()) / 2);
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

// The launcher page that comes back has the focus on its first link; when
// it goes again before the user could use it, the focus goes back to where it
// was (the calculator window just opened), not on to the main window's next
// control. The focus meant is this window's own, the control that has or
// gets the keyboard when the window is active: a window closed just before
// (a file dialog) leaves the main window inactive for a while, with no
// focus in the application at all.
void MDI::SetPicMainVisible(bool visible) {
  const bool comesBack = visible && picMain->isHidden();
  const bool goes = !visible && !picMain->isHidden();
  if (goes && picMain->isAncestorOf(focusWidget()) && focusBeforeLauncher_ && focusBeforeLauncher_->isVisible()) {
    focusBeforeLauncher_->setFocus(Qt::OtherFocusReason);
  }
  if (comesBack) focusBeforeLauncher_ = focusWidget();
  picMain->setVisible(visible);
  if (comesBack) platform::FocusFirstField(picMain);
}

bool MDI::PicMainVisible() const { return !picMain->isHidden(); }

void MDI::EnsureShown() {
  if (!isVisible()) Show();
}

QSize MDI::ChildAreaSize() {
  QSize room = mdiArea->viewport()->size();
  if (PicMainVisible()) room.rheight() += picMain->height();
  return room;
}

QWidget* MDI::KeyboardHome() { return cmdCallMainForm.at(static_cast<std::size_t>(launched_)); }

void MDI::Form_Load() {
  PlaceBarItems();
  // The program starts on its first program button, not on the forum link
  // above the buttons, the first stop of the Tab order.
  cmdCallMainForm[0]->setFocus(Qt::OtherFocusReason);
}

void MDI::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  PlaceBarItems();
}

// Everything is placed by the window's own width, so that nothing is cut
// off in a window narrower than the screen.
void MDI::PlaceBarItems() {
  const int outer = width();
  CentreOn(outer, lblHeading);
  CentreOn(outer, lblURL);
  CentreOn(outer, fraContainer);
  for (LinkLabel* caption : lblCaptions) CentreOn(outer, caption);
  cmdExit->move(platform::TwipsToPixelsX(static_cast<float>(platform::PixelsToTwipsX(outer)) - 2000.0f), cmdExit->y());
  // The advert keeps clear of the Exit button, on two lines where it must.
  lblFullBrand->setWordWrap(false);
  lblFullBrand->setMinimumSize(0, 0);
  lblFullBrand->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  lblFullBrand->adjustSize();
  const int room = cmdExit->x() - lblFullBrand->x() - 16;
  if (room > 0 && lblFullBrand->width() > room) {
    lblFullBrand->setWordWrap(true);
    lblFullBrand->setFixedWidth(room);
    lblFullBrand->setFixedHeight(qMin(Picture2->height(), lblFullBrand->heightForWidth(room)));
  }
  lblFullBrand->move(lblFullBrand->x(), (Picture2->height() - lblFullBrand->height()) / 2);
}

void MDI::Form_Unload(bool& /*cancel*/) {
  // The child windows go first, each through its own unload handler; a
  // failure is skipped.
  for (Form* form : Forms::LoadedForms()) {
    try {
      if (form->Kind() == platform::FormKind::MdiChild) Forms::Unload(*form);
    } catch (...) {
    }
  }
  // Then the exit screen takes over (not while the process is ending); the
  // unload itself is never cancelled.
  if (!QuitInProgress()) Forms::Get<frmNagScreen2>().Show();
}

void MDI::ClearCalculatorWindows() {
  for (std::string_view name : kCalculatorWindows) Forms::Unload(name);
}

void MDI::Launch(int index) {
  ClearCalculatorWindows();
  const LaunchEntry& entry = kLaunchEntries.at(static_cast<std::size_t>(index));
  launched_ = index;
  Form* window = Forms::Load(entry.windowName, [&entry] {
    return new PlaceholderForm(platform::FormKind::MdiChild, Text(entry.windowCaption));
  });
  window->PlaceAtTopCentre();  // in the area for child windows
  window->Show();
  SetPicMainVisible(false);
}

void MDI::cmdCallMainForm_Click(int Index) { Launch(Index); }

void MDI::lblCaptions_Click(int Index) {
  if (const auto index = LaunchIndexOfCaption(Index)) {
    Launch(*index);
  } else {
    ClearCalculatorWindows();
  }
}

void MDI::lblCaptions_MouseMove(int Index) {
  if (LaunchIndexOfCaption(Index)) lblCaptions[static_cast<std::size_t>(Index)]->SetUnderline(true);
}

void MDI::picMain_MouseMove() {
  for (int i = 0; i <= 8; ++i) lblCaptions[static_cast<std::size_t>(i)]->SetUnderline(false);
}

void MDI::cmdExit_Click() { Forms::Unload(*this); }
void MDI::mnuExit_Click() { Forms::Unload(*this); }
void MDI::mnuOnline_Click() { GoToOnlineHelp(); }
void MDI::mnuVisit_Click() { GoToHomePage(); }
void MDI::mnuUpdate_Click() { GoToDownloadPage(); }
void MDI::mnuDonate_Click() { GoToDonatePage(); }
void MDI::mnuAbout_Click() { Forms::Get<frmAbout>().ShowModal(); }
void MDI::lblURL_Click() { GoToHomePage(); }
void MDI::lblFullBrand_Click() { GoToFullBrandPage(); }

void InstallMainWindow() {
  platform::SetMainWindowProvider([]() -> platform::MainWindowHost& { return Forms::Get<MDI>(); });
}

}  // namespace qra::shell
