#include "shell/ui/OptionPair.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>

namespace qra::shell {
namespace {

// Qt gives the tab stop of an exclusive group to the option that last had
// the focus, not to the checked one, so a choice made otherwise (a click
// released elsewhere, a value set by the window) would leave Tab on the
// option that is not chosen. This moves the stop to the checked option
// whenever the choice changes and whenever the focus leaves the pair.
class TabStopAtCheckedOption : public QObject {
 public:
  TabStopAtCheckedOption(QAbstractButton* first, QAbstractButton* second)
      : QObject(first), first_(first), second_(second) {
    for (QAbstractButton* option : {first, second}) {
      option->installEventFilter(this);
      connect(option, &QAbstractButton::toggled, this, [this] { Update(); });
    }
    Update();
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) Update();
    return false;
  }

 private:
  void Update() {
    if (!first_ || !second_) return;
    QAbstractButton* stop = second_->isChecked() ? second_.data() : first_.data();
    for (QAbstractButton* option : {first_.data(), second_.data()}) {
      const int policy = option->focusPolicy();
      option->setFocusPolicy(static_cast<Qt::FocusPolicy>(option == stop ? policy | Qt::TabFocus
                                                                         : policy & ~Qt::TabFocus));
    }
  }

  QPointer<QAbstractButton> first_;
  QPointer<QAbstractButton> second_;
};

}  // namespace

void OneTabStopForOptions(QAbstractButton* first, QAbstractButton* second) {
  new TabStopAtCheckedOption(first, second);
}

}  // namespace qra::shell
