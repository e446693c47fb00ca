/*
 * Helpers that build the calculator windows. SignStarForm stacks an optional menu bar over a
 * fixed-size body in a zero-margin vertical layout, and it keeps the window's client size equal to
 * the body plus the menu bar. The free functions create controls, give each one an object name and
 * place it by a 96-dpi pixel rectangle converted through Px. The text helpers return the texts
 * that the windows share.
 */
#include "signstar/ui/Controls.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/Focus.h"
#include "platform/Screen.h"
#include "platform/TextColour.h"
#include "shell/Sites.h"

namespace qra::signstar::ui {
namespace {

// Fifteen twips to one pixel at 96 dpi, since an inch is 1440 twips.
constexpr double kTwipsPerPixelAt96Dpi = 15.0;

// Names the widget and, unless the rect is null, sets its geometry; a null rect leaves position
// and size to a layout.
void Place(QWidget* widget, const QString& name, const QRect& rect) {
  widget->setObjectName(name);
  if (!rect.isNull()) widget->setGeometry(rect);
}

}  // namespace

// Goes through twips: Px(10) is 150 twips, which TwipsToPixelsX turns into pixels of this screen.
int Px(int pixelsAt96Dpi) { return platform::TwipsToPixelsX(pixelsAt96Dpi * kTwipsPerPixelAt96Dpi); }

// Every value uses the horizontal conversion, tops and heights included.
QRect PxRect(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

// ---- SignStarForm -------------------------------------------------------------

SignStarForm::SignStarForm(int bodyWidth, int bodyHeight)
    : body_(new QWidget(this)), bodySize_(Px(bodyWidth), Px(bodyHeight)) {
  auto* layout = new QVBoxLayout(this);
  // Zero margins and spacing let the body fill the window below the menu bar, so the size computed
  // in UpdateClientSize is exact.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  body_->setObjectName(QStringLiteral("Body"));
  // Fixed size: the window's size is derived from bodySize_, not from the layout.
  body_->setFixedSize(bodySize_);
  layout->addWidget(body_);
  UpdateClientSize();
}

QMenuBar* SignStarForm::MenuBar() {
  // Created on first use, so a window that never adds a menu has no menu bar and no menu height.
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    // Kept inside the window rather than in a platform-wide menu bar, so its height is part of the
    // client area.
    menuBar_->setNativeMenuBar(false);
    // setMenuBar places it above the body in the layout built by the constructor.
    layout()->setMenuBar(menuBar_);
    UpdateClientSize();
  }
  return menuBar_;
}

QMenu* SignStarForm::AddMenu(const QString& name, const QString& caption) {
  QMenu* menu = MenuBar()->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  // Adding a menu can change the bar's size hint, so the client size is recomputed.
  UpdateClientSize();
  return menu;
}

QAction* SignStarForm::AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                   std::function<void()> handler) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  // The handler is moved into the lambda; with this as the context, the connection ends when the
  // form is destroyed.
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  return action;
}

QAction* SignStarForm::AddMenuBarItem(const QString& name, const QString& caption, std::function<void()> handler) {
  QAction* action = MenuBar()->addAction(caption);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  UpdateClientSize();
  return action;
}

void SignStarForm::AddSeparator(QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); }

void SignStarForm::UpdateClientSize() {
  // Example: a 558-pixel body under a menu bar hinting 22 pixels gives a client height of 580
  // pixels, which is then converted to twips; with no menu bar, the menu height is 0.
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  SetClientSizeTwips(platform::PixelsToTwipsX(bodySize_.width()),
                     platform::PixelsToTwipsY(bodySize_.height() + menuHeight));
}

// ---- controls -----------------------------------------------------------------

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  // Plain text, so a caption is never interpreted as rich text.
  label->setTextFormat(Qt::PlainText);
  Place(label, name, rect);
  return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& rect) {
  auto* box = new QLineEdit(parent);
  Place(box, name, rect);
  return box;
}

QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& name, const QRect& rect) {
  QLineEdit* box = MakeTextBox(parent, name, rect);
  box->setReadOnly(true);
  return box;
}

QPlainTextEdit* MakeReadOnlyWrappedBox(QWidget* parent, const QString& name, int lines, const QRect& rect) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Long words with no break point are split anywhere instead of overflowing the width.
  box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Place(box, name, rect);
  // The lines, the document's margin above and below them, the frame, and a
  // pixel more above and below, so that the last line counts as fully in view.
  const int height = lines * box->fontMetrics().lineSpacing() +
                     2 * static_cast<int>(std::ceil(box->document()->documentMargin())) + 2 * box->frameWidth() + 2;
  // The computed height wins unless the given rect is taller; either way it overrides the height
  // set by Place.
  box->setFixedHeight(std::max(height, rect.isNull() ? 0 : rect.height()));
  platform::ShowFocusFrame(box);
  return box;
}

QPlainTextEdit* MakeReadOnlyMultiLineBox(QWidget* parent, const QString& name, const QRect& rect) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Place(box, name, rect);
  platform::ShowFocusFrame(box);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& rect) {
  auto* button = new QPushButton(caption, parent);
  // Not auto-default, so pressing Enter in a text box does not press this button.
  button->setAutoDefault(false);
  Place(button, name, rect);
  return button;
}

LinkLabel* MakeLinkLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
  // The name goes to the LinkLabel constructor instead of Place, and the geometry is set only for
  // a non-null rect.
  auto* label = new LinkLabel(name, text, parent);
  platform::SetTextColour(label, QColor(0, 0, 0xcc));
  label->SetUnderline(true);
  label->setWordWrap(true);
  if (!rect.isNull()) label->setGeometry(rect);
  return label;
}

QLabel* MakePictureBox(QWidget* parent, const QString& name, const QRect& rect) {
  auto* box = new QLabel(parent);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setAlignment(Qt::AlignCenter);
  Place(box, name, rect);
  return box;
}

void SetPicture(QLabel* box, const QPixmap& picture) {
  // A null picture empties the box.
  if (picture.isNull()) {
    box->clear();
    return;
  }
  const QSize room = box->contentsRect().size();
  // Before the box has a size, its contents rect is empty and the picture is shown unscaled;
  // otherwise a 100 x 150 picture in a 200 x 200 area becomes 133 x 200.
  box->setPixmap(room.isEmpty() ? picture
                                : picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

SignStarCalculator CalculatorOf(SignStarKind kind) {
  switch (kind) {
    case SignStarKind::Lagna:
      return SignStarCalculator::Lagna;
    case SignStarKind::Rashi:
      return SignStarCalculator::Rashi;
    case SignStarKind::Nakshatra:
      // Nakshatra falls through to the final return, which also covers any value outside the enum.
      break;
  }
  return SignStarCalculator::Nakshatra;
}

// ---- shared texts -------------------------------------------------------------

QString FullBrandAdvert() {
  return QStringLiteral(
      "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
      "branded for your website. Click here for more details.");
}

QString ForumAdvert() {
  return QStringLiteral("The Most Popular Online Velmora Forum. Best Resource For Everything Velmora. Visit Velmora Now");
}

QString SiteBannerCaption() { return QStringLiteral("Velmora"); }

QString HomePageInvitation() { return QStringLiteral("Click Here To Visit Velmora"); }

QString MainSiteInvitation() {
  const std::string_view site = shell::kMainSite;
  QString address = QString::fromUtf8(site.data(), static_cast<qsizetype>(site.size()));
  address.remove(QStringLiteral("http://"));
  return QStringLiteral("Visit our main web site at ") + address;
}

}  // namespace qra::signstar::ui
