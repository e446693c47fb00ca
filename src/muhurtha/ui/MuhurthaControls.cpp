#include "muhurtha/ui/MuhurthaControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/Screen.h"

namespace qra::muhurtha::ui {
namespace {

constexpr double kTwipsPerPixelAt96Dpi = 15.0;
constexpr int kFocusFrameWidth = 2;  // pixels

template <class T>
T* Place(T* widget, const QString& name, const QRect& rect) {
  widget->setObjectName(name);
  widget->setGeometry(rect);
  return widget;
}

// The focus frame: a widget over the whole panel, its scroll bar included,
// that paints only its edge and lets the pointer through.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* panel) : QWidget(panel) {
    setObjectName(panel->objectName() + QStringLiteral("_FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const qreal half = kFocusFrameWidth / 2.0;
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
};

}  // namespace

int Px(int pixelsAt96Dpi) { return platform::TwipsToPixelsX(pixelsAt96Dpi * kTwipsPerPixelAt96Dpi); }

QRect PxRect(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return Place(label, name, rect);
}

QLabel* MakeParagraph(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
  QLabel* label = MakeLabel(parent, name, text, rect);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& rect, int maxLength) {
  auto* box = new QLineEdit(parent);
  if (maxLength > 0) box->setMaxLength(maxLength);
  return Place(box, name, rect);
}

QComboBox* MakeList(QWidget* parent, const QString& name, const QRect& rect) {
  auto* list = new QComboBox(parent);
  list->setMaxVisibleItems(12);
  return Place(list, name, rect);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& rect) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return Place(button, name, rect);
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, const QRect& rect) {
  return Place(new QRadioButton(caption, parent), name, rect);
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& rect) {
  return Place(new QCheckBox(caption, parent), name, rect);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& rect) {
  return Place(new QGroupBox(caption, parent), name, rect);
}

QFrame* MakeLine(QWidget* parent, const QString& name, const QRect& rect) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return Place(line, name, rect);
}

shell::LinkLabel* MakeLinkLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
  auto* label = new shell::LinkLabel(name, text, parent);
  SetForeColor(label, QColor(0, 0, 0xcc));
  label->SetUnderline(true);
  label->setWordWrap(true);
  label->setGeometry(rect);
  return label;
}

shell::LinkLabel* MakeClickableLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
  auto* label = new shell::LinkLabel(name, text, parent);
  label->setGeometry(rect);
  return label;
}

ScrollingParagraph::ScrollingParagraph(QWidget* parent, const QString& name, const QString& labelName,
                                       const QString& text, const QRect& rect)
    : QScrollArea(parent), label_(new QLabel(text)) {
  Place(this, name, rect);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  // Room round the text for the focus frame.
  setViewportMargins(kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth);
  focusFrame_ = new FocusFrame(this);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  label_->setObjectName(labelName);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidget(label_);
}

void ScrollingParagraph::ShowText(const QString& text) {
  label_->setText(text);
  verticalScrollBar()->setValue(0);
}

bool ScrollingParagraph::event(QEvent* event) {
  const bool handled = QScrollArea::event(event);
  switch (event->type()) {
    case QEvent::FocusIn:
      focusFrame_->setGeometry(rect());
      focusFrame_->raise();
      focusFrame_->show();
      break;
    case QEvent::FocusOut:
      focusFrame_->hide();
      break;
    case QEvent::Resize:
      focusFrame_->setGeometry(rect());
      break;
    default:
      break;
  }
  return handled;
}

void ScrollingParagraph::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(event->key() == Qt::Key_Home ? bar->minimum() : bar->maximum());
    event->accept();
    return;
  }
  QScrollArea::keyPressEvent(event);
}

void ScrollingParagraph::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  // The layout request the label's new text would have sent, had the panel
  // been on screen then.
  QEvent request(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &request);
}

void SetForeColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

QColor ForeColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

}  // namespace qra::muhurtha::ui
