#pragma once
// A tab strip whose tabs wrap onto several rows when they do not fit in one,
// each row stretched to the full width, with the row of the selected tab
// next to the page (as multi-row tab strips on the desktop behave). Each tab
// owns one page; the pages are stacked in one place under the tabs and the
// selected tab's page is in front.
#include <QString>
#include <QWidget>
#include <vector>

class QStackedWidget;

namespace qra::signstar::ui {

class TabStrip : public QWidget {
  Q_OBJECT

 public:
  explicit TabStrip(QWidget* parent = nullptr);

  // Adds a tab with its page; returns its index (from 0).
  int addTab(QWidget* page, const QString& text);
  int count() const { return static_cast<int>(tabs_.size()); }
  QString tabText(int index) const;
  void setTabText(int index, const QString& text);
  QWidget* widget(int index) const;
  // The selected tab (from 0), -1 without tabs.
  int currentIndex() const { return current_; }
  // Selects the tab and brings its page to the front; an index out of range
  // does nothing.
  void setCurrentIndex(int index);
  QWidget* currentWidget() const;
  // Where a tab is drawn, in this widget's coordinates.
  QRect tabRect(int index) const;
  // Number of rows the tabs take at the current width.
  int rowCount() const { return static_cast<int>(rows_.size()); }

 signals:
  void currentChanged(int index);
  // A tab was clicked by the user (also when it was already selected).
  void tabClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Tab {
    QString text;
    QWidget* page = nullptr;
    QRect rect;
  };

  int TabWidth(int index) const;
  int RowHeight() const;
  // Splits the tabs into rows and places tabs and pages.
  void Relayout();

  std::vector<Tab> tabs_;
  std::vector<std::vector<int>> rows_;  // tab indexes of each row, top row first
  QStackedWidget* pages_;
  QRect pane_;
  int current_ = -1;
};

}  // namespace qra::signstar::ui
