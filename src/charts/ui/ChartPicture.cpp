#include "charts/ui/ChartPicture.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace qra::charts::ui {
namespace {

constexpr int kDefaultSide = 360;
constexpr int kMargin = 2;

QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAutoFillBackground(false);
  label->setFrameShape(QFrame::NoFrame);
  label->setContentsMargins(0, 0, 0, 0);
  return label;
}

QRect Rounded(const QRectF& r) { return r.toRect(); }

}  // namespace

QString NormaliseLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

ChartPicture::ChartPicture(QWidget* parent, const ChartLabelNames& names) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QFont boxFont = font();
  boxFont.setPointSizeF(8.0);
  for (int i = 0; i < kChartSigns; ++i) {
    const int index = names.firstIndex + i;
    QLabel* box = MakeLabel(this, QStringLiteral("%1_%2").arg(names.box).arg(index));
    box->setAlignment(Qt::AlignCenter);
    box->setFont(boxFont);
    boxes_[static_cast<std::size_t>(i)] = box;
    if (!names.number.isEmpty()) {
      QLabel* number = MakeLabel(this, QStringLiteral("%1_%2").arg(names.number).arg(index));
      number->setText(QString::number(i + 1));
      number->setAlignment(Qt::AlignCenter);
      QFont small = font();
      small.setPointSizeF(7.0);
      number->setFont(small);
      signNumbers_[static_cast<std::size_t>(i)] = number;
    }
  }
  title_ = MakeLabel(this, names.box + QStringLiteral("Title"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  QFont titleFont = font();
  titleFont.setPointSizeF(10.0);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  title_->hide();
  ApplyColours();
}

void ChartPicture::SetBoxTexts(const ChartBoxTexts& texts) {
  for (int i = 0; i < kChartSigns; ++i) SetBoxText(i, texts[static_cast<std::size_t>(i)]);
}

void ChartPicture::SetBoxText(int sign, const QString& text) {
  if (QLabel* box = Box(sign)) box->setText(NormaliseLineBreaks(text));
}

QString ChartPicture::BoxText(int sign) const {
  const QLabel* box = Box(sign);
  return box ? box->text() : QString();
}

ChartBoxTexts ChartPicture::BoxTexts() const {
  ChartBoxTexts texts;
  for (int i = 0; i < kChartSigns; ++i) texts[static_cast<std::size_t>(i)] = BoxText(i);
  return texts;
}

void ChartPicture::ClearBoxes() {
  for (QLabel* box : boxes_) box->clear();
}

QLabel* ChartPicture::Box(int sign) const {
  if (sign < 0 || sign >= kChartSigns) return nullptr;
  return boxes_[static_cast<std::size_t>(sign)];
}

QLabel* ChartPicture::SignNumber(int sign) const {
  if (sign < 0 || sign >= kChartSigns) return nullptr;
  return signNumbers_[static_cast<std::size_t>(sign)];
}

void ChartPicture::SetTitle(const QString& title) {
  title_->setText(title);
  title_->setVisible(!title.isEmpty());
}

QString ChartPicture::Title() const { return title_->text(); }

void ChartPicture::SetBoxAlignment(Qt::Alignment alignment) {
  for (QLabel* box : boxes_) box->setAlignment(alignment);
}

void ChartPicture::SetBoxFont(const QFont& font) {
  for (QLabel* box : boxes_) box->setFont(font);
}

void ChartPicture::SetColours(const ChartColours& colours) {
  colours_ = colours;
  ApplyColours();
  update();
}

void ChartPicture::ApplyColours() {
  QPalette own = palette();
  own.setColor(QPalette::Window, colours_.background);
  setPalette(own);
  auto paint = [](QLabel* label, const QColor& colour) {
    if (!label) return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
  };
  for (QLabel* box : boxes_) paint(box, colours_.boxText);
  for (QLabel* number : signNumbers_) paint(number, colours_.signNumbers);
  paint(title_, colours_.title);
}

QRectF ChartPicture::ChartSquare() const {
  const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const double side = std::max(0.0, std::min(area.width(), area.height()));
  return {area.left() + (area.width() - side) / 2.0, area.top() + (area.height() - side) / 2.0, side, side};
}

QRectF ChartPicture::CentreRect() const { return CentreOf(ChartSquare()); }

QSize ChartPicture::sizeHint() const { return {kDefaultSide, kDefaultSide}; }

QSize ChartPicture::minimumSizeHint() const { return {120, 120}; }

QRectF ChartPicture::NumberRect(int /*sign*/, const QRectF& /*square*/) const { return {}; }

void ChartPicture::PlaceLabels() {
  const QRectF square = ChartSquare();
  for (int i = 0; i < kChartSigns; ++i) {
    boxes_[static_cast<std::size_t>(i)]->setGeometry(Rounded(BoxRect(i, square)));
    if (QLabel* number = signNumbers_[static_cast<std::size_t>(i)]) {
      number->setGeometry(Rounded(NumberRect(i, square)));
    }
  }
  title_->setGeometry(Rounded(CentreOf(square).adjusted(6, 6, -6, -6)));
}

void ChartPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF square = ChartSquare();
  painter.fillRect(square, colours_.background);
  DrawLines(painter, square);
}

void ChartPicture::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PlaceLabels();
}

}  // namespace qra::charts::ui
