/*
 * Lays out, draws and drives a tab strip whose tabs wrap onto several rows above one stack of
 * pages. Relayout does all the geometry: it splits the tabs into rows, moves the selected tab's
 * row next to the page, stretches rows, stores each tab's rect and the pane, and places the page
 * stack inside the pane's frame. addTab, setTabText, setCurrentIndex, resizes and font or style
 * changes all call it, so paintEvent only reads the stored rects. Mouse clicks and the Left and
 * Right keys select a tab through setCurrentIndex and then emit tabClicked.
 */
#include "signstar/ui/TabStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <algorithm>

namespace qra::signstar::ui {
namespace {

constexpr int kTextPadding = 12;  // each side of a tab's text
constexpr int kPagePadding = 1;   // between the pane's frame and its page

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), pages_(new QStackedWidget(this)) {
  // Strong focus lets the strip take keyboard focus, so the Left and Right keys reach
  // keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  pages_->setObjectName(QStringLiteral("Pages"));
}

int TabStrip::addTab(QWidget* page, const QString& text) {
  tabs_.push_back(Tab{text, page, {}});
  pages_->addWidget(page);
  // Only the first tab added selects itself; later tabs leave the selection alone. No
  // currentChanged is emitted for this first selection.
  if (current_ < 0) {
    current_ = 0;
    pages_->setCurrentWidget(page);
  }
  Relayout();
  return count() - 1;
}

QString TabStrip::tabText(int index) const {
  return index >= 0 && index < count() ? tabs_[static_cast<std::size_t>(index)].text : QString();
}

void TabStrip::setTabText(int index, const QString& text) {
  if (index < 0 || index >= count()) return;
  tabs_[static_cast<std::size_t>(index)].text = text;
  Relayout();
}

QWidget* TabStrip::widget(int index) const {
  return index >= 0 && index < count() ? tabs_[static_cast<std::size_t>(index)].page : nullptr;
}

QWidget* TabStrip::currentWidget() const { return widget(current_); }

QRect TabStrip::tabRect(int index) const {
  return index >= 0 && index < count() ? tabs_[static_cast<std::size_t>(index)].rect : QRect();
}

void TabStrip::setCurrentIndex(int index) {
  // Selecting the tab that is already selected returns here, so currentChanged is emitted only on
  // a real change.
  if (index < 0 || index >= count() || index == current_) return;
  current_ = index;
  pages_->setCurrentWidget(tabs_[static_cast<std::size_t>(index)].page);
  // A new selection can move a different row next to the page, so every rect must be recomputed.
  Relayout();
  emit currentChanged(index);
}

int TabStrip::TabWidth(int index) const {
  // A tab is its text's width plus padding on both sides, e.g. a text 50 px wide gives a 74 px
  // tab.
  return fontMetrics().horizontalAdvance(tabs_[static_cast<std::size_t>(index)].text) + 2 * kTextPadding;
}

int TabStrip::RowHeight() const { return fontMetrics().height() + 12; }

void TabStrip::Relayout() {
  // Clamped to 1 so a widget not yet sized still gets rows; at that width every tab lands on a row
  // of its own.
  const int width = std::max(1, this->width());
  // Fill rows from the first tab on, as many tabs to a row as fit.
  rows_.clear();
  int used = 0;
  for (int i = 0; i < count(); ++i) {
    const int tabWidth = TabWidth(i);
    // A tab too wide for the space left starts a new row, but never leaves a row empty. E.g. width
    // 200 and tabs of 74, 90 and 60 px: 74 + 90 = 164 fits, 164 + 60 = 224 does not, so the rows
    // are {0, 1} and {2}.
    if (rows_.empty() || (used + tabWidth > width && !rows_.back().empty())) {
      rows_.emplace_back();
      used = 0;
    }
    rows_.back().push_back(i);
    used += tabWidth;
  }
  // The row of the selected tab goes next to the page.
  const auto selected = std::find_if(rows_.begin(), rows_.end(), [this](const std::vector<int>& row) {
    return std::find(row.begin(), row.end(), current_) != row.end();
  });
  // Moves the selected tab's row to the end, the bottom row beside the pane; rows after it move up
  // one. Rows A, B, C with B selected become A, C, B.
  if (selected != rows_.end()) std::rotate(selected, selected + 1, rows_.end());

  // Stretch each row to the full width, sharing the room left over.
  const int rowHeight = RowHeight();
  int top = 0;
  for (const std::vector<int>& row : rows_) {
    int natural = 0;
    for (int i : row) natural += TabWidth(i);
    // A single row keeps its tabs at their natural widths; only wrapped rows are stretched to the
    // full width.
    const int extra = rows_.size() > 1 ? std::max(0, width - natural) : 0;
    int left = 0;
    for (std::size_t k = 0; k < row.size(); ++k) {
      // Taking differences of rounded-down running totals makes the shares add up to exactly
      // extra. E.g. extra 10 over 3 tabs: 3 - 0 = 3, 6 - 3 = 3, 10 - 6 = 4.
      const int share = extra * static_cast<int>(k + 1) / static_cast<int>(row.size()) -
                        extra * static_cast<int>(k) / static_cast<int>(row.size());
      const int tabWidth = TabWidth(row[k]) + share;
      tabs_[static_cast<std::size_t>(row[k])].rect = QRect(left, top, tabWidth, rowHeight);
      left += tabWidth;
    }
    top += rowHeight;
  }
  // The pane starts one pixel above the last row's bottom so its frame meets the tabs' lower edge;
  // its height never goes below 0.
  pane_ = QRect(0, top - 1, width, std::max(0, height() - top + 1));
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = pane_;
  // Pages are inset by the style's frame width plus one pixel on every side.
  const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this) + kPagePadding;
  pages_->setGeometry(pane_.adjusted(border, border, -border, -border));
  update();
}

void TabStrip::resizeEvent(QResizeEvent* /*event*/) { Relayout(); }

bool TabStrip::event(QEvent* event) {
  // A font change alters tab widths and row height, and a style change alters the frame width, so
  // both need a new layout.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
  return QWidget::event(event);
}

void TabStrip::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = pane_;
  frame.shape = QTabBar::RoundedNorth;
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);

  for (const std::vector<int>& row : rows_) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      const int index = row[k];
      QStyleOptionTab option;
      option.initFrom(this);
      option.shape = QTabBar::RoundedNorth;
      option.rect = tabs_[static_cast<std::size_t>(index)].rect;
      option.text = tabs_[static_cast<std::size_t>(index)].text;
      option.row = 0;
      option.position = row.size() == 1          ? QStyleOptionTab::OnlyOneTab
                        : k == 0                 ? QStyleOptionTab::Beginning
                        : k + 1 == row.size()    ? QStyleOptionTab::End
                                                 : QStyleOptionTab::Middle;
      // initFrom copies the strip's focus to every tab; it is cleared here so that only the
      // selected tab shows focus.
      option.state &= ~QStyle::State_HasFocus;
      if (index == current_) {
        option.state |= QStyle::State_Selected;
        if (hasFocus()) option.state |= QStyle::State_HasFocus;
      } else {
        option.state &= ~QStyle::State_Selected;
      }
      if (index != current_) {
        // Only unselected tabs are told whether the selected tab sits next to them, and only
        // within their own row.
        const bool previousSelected = k > 0 && row[k - 1] == current_;
        const bool nextSelected = k + 1 < row.size() && row[k + 1] == current_;
        option.selectedPosition = previousSelected ? QStyleOptionTab::PreviousIsSelected
                                  : nextSelected   ? QStyleOptionTab::NextIsSelected
                                                   : QStyleOptionTab::NotAdjacent;
      }
      // Some styles fill below the selected tab as far as a tab bar's own
      // height would allow; keep each tab to its rect and the pane's edge.
      painter.save();
      // The clip reaches two pixels past the tab's rect so that its edges are still drawn.
      painter.setClipRect(option.rect.adjusted(-2, -2, 2, 2));
      style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
      painter.restore();
    }
  }
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  for (int i = 0; i < count(); ++i) {
    // The first tab whose rect holds the click is selected; a click outside every tab goes to
    // QWidget.
    if (tabs_[static_cast<std::size_t>(i)].rect.contains(event->position().toPoint())) {
      setCurrentIndex(i);
      // Emitted even when the tab was already selected and setCurrentIndex did nothing.
      emit tabClicked(i);
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
  // The keys do not wrap: at the first or last tab they pass on to QWidget instead.
  if (event->key() == Qt::Key_Left && current_ > 0) {
    setCurrentIndex(current_ - 1);
    emit tabClicked(current_);
  } else if (event->key() == Qt::Key_Right && current_ + 1 < count()) {
    setCurrentIndex(current_ + 1);
    emit tabClicked(current_);
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace qra::signstar::ui
