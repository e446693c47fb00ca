#include "charts/ui/ChartPicture.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace qra::charts::ui {
namespace {

constexpr int kDefaultSide = 360;
constexpr int kMargin = 2;

// A box label: keeps the box's whole text, and draws the names where the
// chart laid them out.
class ChartBoxLabel : public QLabel {
 public:
  explicit ChartBoxLabel(QWidget* parent) : QLabel(parent) {}

  // Items in this label's coordinates.
  void SetItems(std::vector<BoxTextLayout::Item> items) {
    items_ = std::move(items);
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const double ascent = QFontMetricsF(font(), this).ascent();
    for (const BoxTextLayout::Item& item : items_) {
      painter.drawText(QPointF(item.rect.left(), item.rect.top() + ascent), item.text);
    }
  }

 private:
  std::vector<BoxTextLayout::Item> items_;
};

QLabel* SetUpLabel(QLabel* label, const QString& name) {
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAutoFillBackground(false);
  label->setFrameShape(QFrame::NoFrame);
  label->setContentsMargins(0, 0, 0, 0);
  return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name) { return SetUpLabel(new QLabel(parent), name); }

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
    QLabel* box = SetUpLabel(new ChartBoxLabel(this), QStringLiteral("%1_%2").arg(names.box).arg(index));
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
  boxFont_ = boxFont;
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
  if (QLabel* box = Box(sign)) {
    box->setText(NormaliseLineBreaks(text));
    LayoutBox(sign);
  }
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
  for (int i = 0; i < kChartSigns; ++i) SetBoxText(i, QString());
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
  boxAlignment_ = alignment;
  for (QLabel* box : boxes_) box->setAlignment(alignment);
  PlaceLabels();
}

void ChartPicture::SetBoxFont(const QFont& font) {
  boxFont_ = font;
  PlaceLabels();
}

const BoxTextLayout& ChartPicture::BoxLayout(int sign) const {
  static const BoxTextLayout none;
  if (sign < 0 || sign >= kChartSigns) return none;
  return layouts_[static_cast<std::size_t>(sign)];
}

BoxTextPlace ChartPicture::BoxPlace(int sign) const {
  const QRectF square = ChartSquare();
  BoxTextPlace place;
  place.shape = BoxShape(sign, square);
  place.anchor = BoxRect(sign, square).center();
  if (HasSignNumbers()) place.keepClear.push_back(NumberRect(sign, square));
  return place;
}

QPolygonF ChartPicture::BoxShape(int sign, const QRectF& square) const { return QPolygonF(BoxRect(sign, square)); }

void ChartPicture::LayoutBox(int sign) {
  auto* box = static_cast<ChartBoxLabel*>(boxes_[static_cast<std::size_t>(sign)]);
  BoxTextLayout& layout = layouts_[static_cast<std::size_t>(sign)];
  layout = LayoutBoxText(box->text(), BoxPlace(sign), boxFont_, boxAlignment_, this);
  box->setFont(layout.font);
  if (layout.items.empty()) {
    box->setGeometry(Rounded(BoxRect(sign, ChartSquare())));
    box->SetItems({});
    return;
  }
  // The label covers the names; they are drawn in its coordinates.
  const QRect area = layout.Bounds().toAlignedRect().adjusted(-1, -1, 1, 1);
  box->setGeometry(area);
  std::vector<BoxTextLayout::Item> items = layout.items;
  for (BoxTextLayout::Item& item : items) item.rect.translate(-area.topLeft());
  box->SetItems(std::move(items));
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
    LayoutBox(i);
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
