#include "shell/ui/RichTextLinks.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <vector>

#include "platform/UrlOpener.h"
#include "shell/LinkFilter.h"

namespace qra::shell {
namespace {

struct FoundLink {
  int start;
  int end;
  QString text;
};

// Lives as a child of the view; finds its addresses and opens clicked ones.
// While the view is being destroyed it is no longer a text edit, and its
// viewport goes first: so the watcher keeps the viewport, reaches the view
// only through a checked cast, and stops at the viewport's end.
class LinkWatcher : public QObject {
 public:
  LinkWatcher(QTextEdit* view, QWidget* form) : QObject(view), viewport_(view->viewport()), form_(form) {
    setObjectName(QStringLiteral("RichTextLinkWatcher"));
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Detect(); });
    connect(view->document(), &QTextDocument::contentsChanged, this, [this] { timer_.start(); });
    connect(viewport_, &QObject::destroyed, this, [this] { Stop(); });
    viewport_->installEventFilter(this);
    viewport_->setMouseTracking(true);
    Detect();
  }

  void Detect() {
    QTextEdit* view = View();
    if (!view) return;
    const QString text = view->document()->toPlainText();
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    links_.clear();
    QList<QTextEdit::ExtraSelection> selections;
    for (const LinkSpan& span : FindLinks(units)) {
      const int start = static_cast<int>(span.start);
      const int end = static_cast<int>(span.start + span.length);
      links_.push_back({start, end, text.mid(start, end - start)});
      QTextEdit::ExtraSelection selection;
      selection.cursor = QTextCursor(view->document());
      selection.cursor.setPosition(start);
      selection.cursor.setPosition(end, QTextCursor::KeepAnchor);
      selection.format.setForeground(QColor(0, 0, 204));
      selection.format.setFontUnderline(true);
      selections << selection;
    }
    view->setExtraSelections(selections);
  }

  // The link under a point of the viewport: a detected address or an anchor.
  QString LinkAt(QTextEdit& view, const QPoint& pos) const {
    const QString anchor = view.anchorAt(pos);
    if (!anchor.isEmpty()) return anchor;
    const QTextCursor cursor = view.cursorForPosition(pos);
    const QRect caret = view.cursorRect(cursor);
    if (pos.y() < caret.top() || pos.y() > caret.bottom()) return {};
    const int at = cursor.position();
    for (const FoundLink& link : links_) {
      if (at >= link.start && at < link.end) return link.text;
      // The caret lands after the last character when the right half of it is hit.
      if (at == link.end && pos.x() <= caret.x()) return link.text;
    }
    return {};
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched != viewport_ || (!press && event->type() != QEvent::MouseMove)) return false;
    QTextEdit* view = View();
    if (!view) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (press) {
      if (mouse->button() == Qt::LeftButton) {
        if (timer_.isActive()) Detect();
        const QString link = LinkAt(*view, mouse->position().toPoint());
        if (!link.isEmpty()) {
          if (const auto address = LinkToOpen(link.toStdString())) platform::OpenUrl(QString::fromStdString(*address));
        }
      }
    } else {
      viewport_->setCursor(LinkAt(*view, mouse->position().toPoint()).isEmpty() ? Qt::IBeamCursor
                                                                                  : Qt::PointingHandCursor);
    }
    return false;  // the view still gets every event
  }

 private:
  // The view, while it is one: null once its destruction has begun.
  QTextEdit* View() const {
    if (stopped_ || !viewport_) return nullptr;
    return qobject_cast<QTextEdit*>(parent());
  }

  void Stop() {
    stopped_ = true;
    timer_.stop();
    links_.clear();
  }

  QPointer<QWidget> viewport_;
  QPointer<QWidget> form_;
  QTimer timer_;
  std::vector<FoundLink> links_;
  bool stopped_ = false;
};

LinkWatcher* WatcherOf(QTextEdit* view) {
  for (QObject* child : view->children()) {
    if (auto* watcher = dynamic_cast<LinkWatcher*>(child)) return watcher;
  }
  return nullptr;
}

}  // namespace

void EnableRichTextLinks(QTextEdit* RTB, QWidget* form) {
  if (!RTB || WatcherOf(RTB)) return;
  if (auto* browser = qobject_cast<QTextBrowser*>(RTB)) {
    // Links open in the default browser only, never inside the view.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
  }
  new LinkWatcher(RTB, form);
}

void DetectRichTextLinks(QTextEdit* RTB) {
  if (LinkWatcher* watcher = RTB ? WatcherOf(RTB) : nullptr) watcher->Detect();
}

}  // namespace qra::shell
