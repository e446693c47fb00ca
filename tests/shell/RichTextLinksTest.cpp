#include <QCoreApplication>
#include <QMouseEvent>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "TestHooks.h"
#include "shell/ui/RichTextLinks.h"

namespace {

using qra::test::UrlLog;

// Presses the left button in the middle of the character at `position`.
void PressAt(QTextBrowser& view, int position) {
  QTextCursor cursor(view.document());
  cursor.setPosition(position);
  const QRect before = view.cursorRect(cursor);
  cursor.setPosition(position + 1);
  const QRect after = view.cursorRect(cursor);
  const QPointF point((before.x() + after.x()) / 2.0, before.center().y());
  QMouseEvent press(QEvent::MouseButtonPress, point, view.viewport()->mapToGlobal(point), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, point, view.viewport()->mapToGlobal(point), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view.viewport(), &release);
}

TEST(RichTextLinks, DetectedAddressesOpenOnPressOthersNever) {
  QWidget form;
  QTextBrowser view(&form);
  view.resize(700, 200);
  form.resize(700, 200);
  form.show();
  qra::shell::EnableRichTextLinks(&view, &form);
  qra::shell::EnableRichTextLinks(&view, &form);  // a second call changes nothing

  // Text arriving after the call is detected too.
  const QString text = QStringLiteral("Visit www.quarvel-revoz.example today. Mail mailto:help@b.example or see "
                                      "file:///etc/passwd and javascript:alert(1).");
  view.setPlainText(text);
  qra::shell::DetectRichTextLinks(&view);
  EXPECT_EQ(view.extraSelections().size(), 2);

  struct Case {
    QString at;
    QString opens;  // empty: nothing
  };
  const Case cases[] = {
      {"quarvel-revoz", "http://www.quarvel-revoz.example"},
      {"help@", "mailto:help@b.example"},
      {"Visit", ""},
      {"etc/passwd", ""},
      {"alert", ""},
  };
  for (const Case& c : cases) {
    UrlLog::Clear();
    PressAt(view, static_cast<int>(text.indexOf(c.at)) + 1);
    EXPECT_EQ(UrlLog::Urls(), c.opens.isEmpty() ? QStringList() : QStringList{c.opens}) << c.at.toStdString();
  }
}

TEST(RichTextLinks, AnchorsInRichTextAreFilteredToo) {
  QWidget form;
  QTextBrowser view(&form);
  view.resize(700, 200);
  form.resize(700, 200);
  form.show();
  qra::shell::EnableRichTextLinks(&view, &form);
  view.setHtml(QStringLiteral("<p><a href=\"javascript:alert(1)\">bad</a> and <a href=\"https://ok.example/\">good</a></p>"));
  qra::shell::DetectRichTextLinks(&view);
  const QString text = view.toPlainText();
  UrlLog::Clear();
  PressAt(view, static_cast<int>(text.indexOf(QStringLiteral("bad"))) + 1);
  EXPECT_TRUE(UrlLog::Urls().empty());
  PressAt(view, static_cast<int>(text.indexOf(QStringLiteral("good"))) + 1);
  EXPECT_EQ(UrlLog::Urls(), QStringList{"https://ok.example/"});
  EXPECT_EQ(view.source(), QUrl());  // the view itself never follows a link
}

// The pointer turns into a hand over an address only; a view that goes while
// a change is still to be looked at goes quietly (the sanitizer run checks
// that nothing of it is touched once it is no longer a text edit).
TEST(RichTextLinks, PointerShowsLinksAndAViewGoesQuietly) {
  QWidget form;
  auto* view = new QTextBrowser(&form);
  view->resize(700, 200);
  form.resize(700, 200);
  form.show();
  qra::shell::EnableRichTextLinks(view, &form);
  const QString text = QStringLiteral("Plain words, then https://hover.example/ and \u0177\u0177\u0177.example");
  view->setPlainText(text);
  qra::shell::DetectRichTextLinks(view);
  EXPECT_EQ(view->extraSelections().size(), 1);

  const auto moveTo = [view](int position) {
    QTextCursor cursor(view->document());
    cursor.setPosition(position);
    const QRect before = view->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QPointF point((before.x() + view->cursorRect(cursor).x()) / 2.0, before.center().y());
    QMouseEvent move(QEvent::MouseMove, point, view->viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    return view->viewport()->cursor().shape();
  };
  EXPECT_EQ(moveTo(static_cast<int>(text.indexOf(QStringLiteral("hover")))), Qt::PointingHandCursor);
  EXPECT_EQ(moveTo(static_cast<int>(text.indexOf(QStringLiteral("words")))), Qt::IBeamCursor);
  EXPECT_EQ(moveTo(static_cast<int>(text.lastIndexOf(QStringLiteral(".example")) - 1)), Qt::IBeamCursor);

  UrlLog::Clear();
  view->append(QStringLiteral("www.later.example"));  // looked at when the event loop next runs
  delete view;
  QCoreApplication::processEvents();
  EXPECT_TRUE(UrlLog::Urls().empty());
}

}  // namespace
