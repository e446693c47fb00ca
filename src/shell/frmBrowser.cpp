#include "shell/frmBrowser.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QResizeEvent>
#include <QUrl>
#include <algorithm>
#include <array>

#include "platform/MsgBox.h"
#include "platform/Screen.h"
#include "platform/TextColour.h"
#include "platform/Twips.h"
#include "shell/BrowserAddress.h"
#include "shell/SearchEngine.h"
#include "shell/browser/WebBrowserLibrary.h"
#include "shell/ui/Openers.h"
#include "shell/ui/PlaceSearch.h"

QRA_REGISTER_FORM_AS(qra::shell::frmBrowser, frmBrowser)

namespace qra::shell {
namespace {

const QString kProgramCaption = QStringLiteral("Quarvel Revoz Astrology v1.95");
const QString kBlankPage = QStringLiteral("about:blank");

// Toolbar buttons in order, by key, with the keyboard keys that press them
// anywhere in the window: the usual keys of web browsers. Search has no such
// key (Ctrl+E and Ctrl+K edit the address box); it is a Tab stop after the
// address box instead.
struct ToolButton {
  const char* key;
  QKeyCombination keyboard;
};
const std::array<ToolButton, 6> kToolButtons = {{
    {"Back", Qt::ALT | Qt::Key_Left},
    {"Forward", Qt::ALT | Qt::Key_Right},
    {"Stop", QKeyCombination(Qt::Key_Escape)},
    {"Refresh", QKeyCombination(Qt::Key_F5)},
    {"Home", Qt::ALT | Qt::Key_Home},
    {"Search", QKeyCombination()},
}};

// Layout in twips.
constexpr double kAddressBarHeight = 420;
constexpr double kAddressLabelLeft = 60;
constexpr double kAddressBoxLeft = 780;
constexpr double kBrowserLeft = 50;
constexpr double kBrowserMargin = 100;  // right and bottom, as Form_Resize leaves them

// ---- toolbar pictures ------------------------------------------------------

constexpr int kPictureSize = 24;

void DrawArrow(QPainter& p, bool pointsLeft) {
  p.setPen(QPen(QColor(0x1e, 0x6b, 0x2a), 1.2));
  p.setBrush(QColor(0x3c, 0xa8, 0x4a));
  p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
  QPolygonF arrow{{5, 12}, {12, 5.5}, {12, 9.5}, {19, 9.5}, {19, 14.5}, {12, 14.5}, {12, 18.5}};
  if (!pointsLeft) {
    for (QPointF& point : arrow) point.setX(kPictureSize - point.x());
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
}

void DrawStop(QPainter& p) {
  const QPolygonF octagon{{8, 1.5}, {16, 1.5}, {22.5, 8}, {22.5, 16}, {16, 22.5}, {8, 22.5}, {1.5, 16}, {1.5, 8}};
  p.setPen(QPen(QColor(0x8a, 0x10, 0x10), 1.2));
  p.setBrush(QColor(0xd9, 0x2b, 0x2b));
  p.drawPolygon(octagon);
  p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(16, 16));
  p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void DrawRefresh(QPainter& p) {
  const QColor blue(0x1f, 0x5f, 0xbf);
  p.setPen(QPen(blue, 3.0, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(4, 4, 16, 16), 100 * 16, 290 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawPolygon(QPolygonF{{10.5, 0.5}, {16.5, 4.5}, {10.5, 9.0}});
}

void DrawHome(QPainter& p) {
  p.setPen(QPen(QColor(0x7a, 0x2a, 0x10), 1.2));
  p.setBrush(QColor(0xc8, 0x4b, 0x22));
  p.drawPolygon(QPolygonF{{12, 2}, {23, 12}, {1, 12}});
  p.setPen(QPen(QColor(0x6b, 0x55, 0x30), 1.2));
  p.setBrush(QColor(0xf2, 0xe3, 0xb3));
  p.drawRect(QRectF(4.5, 12, 15, 10));
  p.setBrush(QColor(0x8a, 0x5a, 0x2b));
  p.drawRect(QRectF(10, 15, 4.5, 7));
}

void DrawSearch(QPainter& p) {
  p.setPen(QPen(QColor(0x55, 0x3a, 0x1a), 4.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 15), QPointF(21.5, 21.5));
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.0));
  p.setBrush(QColor(0xbf, 0xdf, 0xff));
  p.drawEllipse(QRectF(2.5, 2.5, 14, 14));
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(5.5, 5.5, 8, 8), 100 * 16, 70 * 16);
}

QIcon ToolPicture(std::size_t index) {
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap picture(QSize(kPictureSize, kPictureSize) * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0: DrawArrow(p, true); break;
    case 1: DrawArrow(p, false); break;
    case 2: DrawStop(p); break;
    case 3: DrawRefresh(p); break;
    case 4: DrawHome(p); break;
    default: DrawSearch(p); break;
  }
  p.end();
  return QIcon(picture);
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// ---- window -----------------------------------------------------------------

frmBrowser::frmBrowser() : Form(platform::FormKind::TopLevel) {
  SetCaption(kProgramCaption);
  SetClientSizeTwips(12000, 9000);
  setWindowState(Qt::WindowMaximized);

  BuildToolBar();

  picAddress = new QWidget(this);
  picAddress->setObjectName(QStringLiteral("picAddress"));
  picAddress->setFixedHeight(platform::TwipsToPixelsY(kAddressBarHeight));
  lblAddress = new QLabel(QStringLiteral("&Address:"), picAddress);
  lblAddress->setObjectName(QStringLiteral("lblAddress"));
  cboAddress = new QComboBox(picAddress);
  cboAddress->setObjectName(QStringLiteral("cboAddress"));
  cboAddress->setEditable(true);
  cboAddress->setInsertPolicy(QComboBox::NoInsert);  // the history is kept by the page notifications
  cboAddress->setMaxVisibleItems(20);
  lblAddress->setBuddy(cboAddress);
  const int barHeight = picAddress->height();
  const int boxHeight = cboAddress->sizeHint().height();
  const int labelHeight = lblAddress->sizeHint().height();
  lblAddress->setGeometry(platform::TwipsToPixelsX(kAddressLabelLeft), (barHeight - labelHeight) / 2,
                          lblAddress->sizeHint().width(), labelHeight);
  const int boxLeft = std::max(platform::TwipsToPixelsX(kAddressBoxLeft), lblAddress->geometry().right() + 7);
  cboAddress->setGeometry(boxLeft, (barHeight - boxHeight) / 2, 300, boxHeight);
  // The keys typed into the address box go to the box, which hands them to
  // its line edit past the line edit's filters: Enter is taken from both.
  cboAddress->installEventFilter(this);
  cboAddress->lineEdit()->installEventFilter(this);
  connect(cboAddress, &QComboBox::activated, this, [this](int) { cboAddress_Click(); });
  // Search, the one toolbar button without a key, is the Tab stop after the
  // address box.
  if (QWidget* search = tbToolBar->widgetForAction(tbToolBar->findChild<QAction*>(QStringLiteral("Search")))) {
    search->setFocusPolicy(Qt::TabFocus);
    setTabOrder(cboAddress, search);
  }

  // The platform's Close key (Ctrl+W) closes the window wherever the focus
  // is in it, as it closes the calculator windows through their frames' own
  // Close; a desktop without a window manager gives the window no other way
  // to close. Escape stays Stop.
  auto* closeWindow = new QAction(this);
  closeWindow->setObjectName(QStringLiteral("CloseWindow"));
  closeWindow->setShortcuts(QKeySequence::Close);
  addAction(closeWindow);
  connect(closeWindow, &QAction::triggered, this, [this] { close(); });

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setVisible(false);

  timTimer = new QTimer(this);
  timTimer->setObjectName(QStringLiteral("timTimer"));
  timTimer->setInterval(5);
  connect(timTimer, &QTimer::timeout, this, [this] { timTimer_Timer(); });

  BuildBrowser();
  Dock();
}

// The browser goes first, while this window can still hear what it reports.
frmBrowser::~frmBrowser() {
  if (!browser_) return;
  QWidget* page = browser_->Widget();
  browser_ = nullptr;
  delete page;
}

void frmBrowser::BuildToolBar() {
  tbToolBar = new QToolBar(this);
  tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar->setMovable(false);
  tbToolBar->setFloatable(false);
  tbToolBar->setIconSize(QSize(kPictureSize, kPictureSize));
  tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
    const QString key = QString::fromLatin1(kToolButtons[i].key);
    QAction* button = tbToolBar->addAction(ToolPicture(i), key);
    button->setObjectName(key);
    button->setToolTip(key);
    if (kToolButtons[i].keyboard.key() != Qt::Key_unknown) button->setShortcut(QKeySequence(kToolButtons[i].keyboard));
    connect(button, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
  }
  toolSeparator_ = tbToolBar->addSeparator();

  // Picture1 lies on the toolbar to the right of the buttons (Dock places it).
  Picture1 = new QWidget(tbToolBar);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  auto* row = new QHBoxLayout(Picture1);
  row->setContentsMargins(8, 0, 8, 0);
  row->setSpacing(24);
  Label61 = new LinkLabel(
      QStringLiteral("Label61"),
      QStringLiteral("The Most Popular Online Velmora Forum. Best Resource For Everything Velmora. Visit Velmora Now"),
      Picture1);
  Label61->setWordWrap(true);
  Label61->SetUnderline(true);
  platform::SetTextColour(Label61, QColor(0, 0, 0xcc));
  connect(Label61, &LinkLabel::clicked, this, [this] { Label61_Click(); });
  Label1 = new QLabel(QStringLiteral("Quarvel Free Jyotish"), Picture1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  QFont name = Label1->font();
  name.setBold(true);
  Label1->setFont(name);
  platform::SetTextColour(Label1, QColor(0x7a, 0x10, 0x20));
  row->addWidget(Label61, 1);
  row->addWidget(Label1);
}

// The browser's library is loaded when the first place search opens. When
// it cannot be started, a label in the page area says why.
void frmBrowser::BuildBrowser() {
  QString problem;
  browser_ = CreateWebBrowser(this, *this, problem);
  if (browser_) {
    brwWebBrowser = browser_->Widget();
  } else {
    auto* message = new QLabel(this);
    message->setText(QStringLiteral("The place search cannot be shown: the web browser could not be started.\n\n") +
                     problem);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setFrameShape(QFrame::StyledPanel);
    message->setAutoFillBackground(true);
    brwWebBrowser = message;
  }
  brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
  brwWebBrowser->move(platform::TwipsToPixelsX(kBrowserLeft), 0);
}

// The toolbar and the address bar are docked at the top, full width.
void frmBrowser::Dock() {
  const int toolHeight = tbToolBar->sizeHint().height();
  tbToolBar->setGeometry(0, 0, width(), toolHeight);
  if (QLayout* buttons = tbToolBar->layout()) buttons->setGeometry(tbToolBar->rect());
  const QWidget* separator = tbToolBar->widgetForAction(toolSeparator_);
  const int pictureLeft = separator ? separator->geometry().right() + 1 : 0;
  Picture1->setGeometry(pictureLeft, 0, std::max(0, tbToolBar->width() - pictureLeft), toolHeight);
  picAddress->setGeometry(0, toolHeight, width(), picAddress->height());
  brwWebBrowser->move(brwWebBrowser->x(), picAddress->y() + picAddress->height());
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  Dock();
  Form_Resize();
}

void frmBrowser::Form_Load() {
  Show();
  tbToolBar->update();
  Form_Resize();
  formSent_ = false;
  searchText_ = QStringLiteral("Latitude Longitude ") + strSearchCity + QLatin1Char(' ') + strSearchState +
                QLatin1Char(' ') + strSearchCountry;
  Text1->setPlainText(FromUtf8(SearchFormPage(SearchEngineSite())));
  Navigate(kBlankPage);
}

// Sizes that would come out negative (a very small window) are left as they are.
void frmBrowser::Form_Resize() {
  using platform::PixelsToTwipsX;
  using platform::PixelsToTwipsY;
  const double boxWidth = PixelsToTwipsX(picAddress->width()) - PixelsToTwipsX(cboAddress->x());
  if (boxWidth >= 0) cboAddress->resize(platform::TwipsToPixelsX(boxWidth), cboAddress->height());
  const double browserWidth = ClientWidth() - kBrowserMargin;
  if (browserWidth >= 0) brwWebBrowser->resize(platform::TwipsToPixelsX(browserWidth), brwWebBrowser->height());
  const double browserHeight =
      ClientHeight() - (PixelsToTwipsY(picAddress->y()) + PixelsToTwipsY(picAddress->height())) - kBrowserMargin;
  if (browserHeight >= 0) brwWebBrowser->resize(brwWebBrowser->width(), platform::TwipsToPixelsY(browserHeight));
  if (lblBrowserMessage_) lblBrowserMessage_->setGeometry(brwWebBrowser->geometry());
}

QString frmBrowser::LocationName() const { return browser_ ? browser_->Title() : QString(); }

QString frmBrowser::LocationURL() const { return browser_ ? browser_->Url().toString() : QString(); }

bool frmBrowser::Busy() const { return browser_ && (navigationPending_ || loading_); }

QUrl frmBrowser::AddressOf(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {};
  return QUrl::fromUserInput(trimmed);
}

void frmBrowser::Navigate(const QString& address) {
  if (!browser_) return;
  const QUrl url = AddressOf(address);
  if (!url.isValid() || !AllowNavigation(url)) return;
  navigationPending_ = true;
  browser_->Load(url);
}

bool frmBrowser::AllowNavigation(const QUrl& url) { return IsBrowserPage(url.toString().toStdString()); }

// A page has finished loading (or failed, and shows the browser's error page),
// or its loading was stopped.
// The browser stays busy until these notifications have been handled.
void frmBrowser::PageLoadingChanged(PageLoading state, const QUrl& url) {
  navigationPending_ = false;
  if (state == PageLoading::Started) {
    loading_ = true;
    if (lblBrowserMessage_) lblBrowserMessage_->hide();
    return;
  }
  loading_ = browser_ && browser_->IsLoading();  // another page may be on its way already
  switch (state) {
    case PageLoading::Started:
      break;
    case PageLoading::Stopped:
      brwWebBrowser_DownloadComplete();
      break;
    case PageLoading::Succeeded:
    case PageLoading::Failed:
      brwWebBrowser_DownloadComplete();
      brwWebBrowser_DocumentComplete(url.toString());
      break;
  }
}

void frmBrowser::PageUrlChanged(const QUrl& /*url*/) { navigationPending_ = false; }

void frmBrowser::PageProcessEnded(bool unexpectedly) {
  navigationPending_ = false;
  loading_ = false;
  if (unexpectedly) {
    ShowBrowserMessage(QStringLiteral("The page could not be shown: the browser's page process ended unexpectedly."));
  }
}

void frmBrowser::brwWebBrowser_DocumentComplete(const QString& address) {
  // The first page of a loading is the blank page: it gets the search form,
  // which is sent once.
  if (!formSent_) {
    formSent_ = true;
    if (address == kBlankPage) SubmitSearchForm();
  }
  if (address.contains(kBlankPage)) return;

  SetCaption(LocationName());
  const QString location = LocationURL();
  int found = -1;
  for (int i = 0; i < cboAddress->count(); ++i) {
    if (cboAddress->itemText(i) == location) {
      found = i;
      break;
    }
  }
  historyUpdate_ = true;
  if (found >= 0) cboAddress->removeItem(found);
  cboAddress->insertItem(0, location);
  cboAddress->setCurrentIndex(0);
  cboAddress->setEditText(location);
  cboAddress->lineEdit()->setCursorPosition(0);  // the address from its start
  historyUpdate_ = false;
}

// Writes the form into the blank page's body, puts the search text into the
// query field and presses the submit button. Names are looked up ignoring
// case.
void frmBrowser::SubmitSearchForm() {
  if (!browser_) return;
  const QJsonArray arguments{Text1->toPlainText(), searchText_, Latin1(kSearchFieldName), Latin1(kSearchButtonName)};
  const QString script =
      QStringLiteral(
          "(function (page, text, field, button) {"
          "  document.body.innerHTML = page;"
          "  function byName(name) {"
          "    var all = document.body.getElementsByTagName('*');"
          "    for (var i = 0; i < all.length; ++i) {"
          "      var own = all[i].getAttribute('name');"
          "      if (own !== null && own.toLowerCase() === name.toLowerCase()) return all[i];"
          "    }"
          "    return null;"
          "  }"
          "  byName(field).value = text;"
          "  byName(button).click();"
          "}).apply(null, ") +
      QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
  browser_->RunScript(script);
}

void frmBrowser::brwWebBrowser_DownloadComplete() {
  if (browser_) SetCaption(LocationName());
}

// Only web pages are opened; any other typed address (a local file, another
// program's address) is refused with a word.
void frmBrowser::cboAddress_Click() {
  if (historyUpdate_) return;
  const QString text = cboAddress->currentText();
  const QUrl url = AddressOf(text);
  if (browser_ && url.isValid() && !AllowNavigation(url)) {
    platform::MsgBox(QStringLiteral("Only web pages (http:// and https:// addresses) can be opened here:\n\n") +
                         text.trimmed(),
                     platform::MsgIcon::Information);
    return;
  }
  timTimer->start();
  Navigate(text);
}

void frmBrowser::cboAddress_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) cboAddress_Click();
}

void frmBrowser::tbToolBar_ButtonClick(const QString& key) {
  timTimer->start();
  if (!browser_) return;
  if (key == QLatin1String("Back")) {
    if (browser_->CanGoBack()) {
      navigationPending_ = true;
      browser_->Back();
    }
  } else if (key == QLatin1String("Forward")) {
    if (browser_->CanGoForward()) {
      navigationPending_ = true;
      browser_->Forward();
    }
  } else if (key == QLatin1String("Refresh")) {
    navigationPending_ = true;
    browser_->Reload();
  } else if (key == QLatin1String("Home")) {
    Navigate(FromUtf8(BrowserHomePage()));
  } else if (key == QLatin1String("Search")) {
    Navigate(FromUtf8(BrowserSearchPage()));
  } else if (key == QLatin1String("Stop")) {
    timTimer->stop();
    navigationPending_ = false;
    loading_ = false;
    browser_->Stop();
    SetCaption(LocationName());
  }
}

void frmBrowser::timTimer_Timer() {
  if (!browser_) {
    timTimer->stop();
    return;
  }
  if (Busy()) {
    SetCaption(QStringLiteral("Working..."));
  } else {
    timTimer->stop();
    SetCaption(LocationName());
  }
}

void frmBrowser::Label61_Click() { GoToHomePage(); }

void frmBrowser::ShowBrowserMessage(const QString& text) {
  if (!lblBrowserMessage_) {
    lblBrowserMessage_ = new QLabel(this);
    lblBrowserMessage_->setObjectName(QStringLiteral("lblBrowserMessage"));
    lblBrowserMessage_->setAlignment(Qt::AlignCenter);
    lblBrowserMessage_->setWordWrap(true);
    lblBrowserMessage_->setAutoFillBackground(true);
  }
  lblBrowserMessage_->setText(text);
  lblBrowserMessage_->setGeometry(brwWebBrowser->geometry());
  lblBrowserMessage_->show();
  lblBrowserMessage_->raise();
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == cboAddress || watched == cboAddress->lineEdit()) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      int keyAscii = 13;
      cboAddress_KeyPress(keyAscii);
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

}  // namespace qra::shell
