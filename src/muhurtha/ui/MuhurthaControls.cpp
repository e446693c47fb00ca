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
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/Focus.h"
#include "platform/Screen.h"
#include "platform/TextColour.h"

namespace qra::muhurtha::ui {
namespace {

constexpr double kTwipsPerPixelAt96Dpi = 15.0;

template <class T>
T* Place(T* widget, const QString& name, const QRect& rect) {
  widget->setObjectName(name);
  widget->setGeometry(rect);
  return widget;
}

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
  constexpr int room = platform::kFocusFrameWidth;
  setViewportMargins(room, room, room, room);
  platform::ShowFocusFrame(this);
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

void SetForeColor(QWidget* widget, const QColor& color) { platform::SetTextColour(widget, color); }

QColor ForeColor(const QWidget* widget) { return platform::TextColour(widget); }

}  // namespace qra::muhurtha::ui
