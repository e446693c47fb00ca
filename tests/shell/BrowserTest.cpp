// The place-search window against a small web site on 127.0.0.1 that stands
// in for the search engine. No page of the tests leaves this machine.
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <ostream>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Processes.h"
#include "TabSteps.h"
#include "TestHooks.h"
#include "TextContrast.h"
#include "WindowSystem.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"
#include "shell/SearchEngine.h"
#include "shell/Sites.h"
#include "shell/browser/WebBrowserLibrary.h"
#include "shell/frmBrowser.h"
#include "shell/ui/PlaceSearch.h"

QT_BEGIN_NAMESPACE
// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace {

using qra::platform::Forms;
using qra::shell::frmBrowser;
using Fields = std::vector<std::pair<QString, QString>>;

constexpr int kPageTimeoutMs = 30000;

// Runs the event loop until `condition` holds (looked at every few
// milliseconds) or the time is up. Unlike QTest::qWaitFor it never sleeps
// in between, so that the browser's steps follow each other as quickly as in
// the program.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kPageTimeoutMs) {
  if (condition()) return true;
  const QDeadlineTimer deadline(timeoutMs);
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (condition() || deadline.hasExpired()) loop.quit();
  });
  look.start(5);
  loop.exec();
  return condition();
}

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The fields of a form sent with "get": "+" is a blank, the bytes are UTF-8.
Fields FormFields(const QString& target) {
  Fields fields;
  const QByteArray query = target.section(QLatin1Char('?'), 1).toLatin1();
  const auto decode = [](QByteArray bytes) {
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
  };
  for (const QByteArray& part : query.split('&')) {
    const int equals = part.indexOf('=');
    fields.emplace_back(decode(part.left(equals)), decode(part.mid(equals + 1)));
  }
  return fields;
}

// The stand-in search engine: the search path answers a query with the title
// "Results: " + q and is the search page without one, "/" is the home page,
// "/page/<x>" has the title "Page <x>", "/links" holds links of other
// schemes (see LinksPage), "/opens" asks for new windows (see OpensPage),
// "/slow" never answers, and anything else is a page "Not found".
//
// The page "/links": one link a row, kLinkHeight pixels high, from the top of
// the page (its heading is hidden). Row 0 leads to "/page/ok"; the others
// are addresses the browser must neither open nor hand to the desktop. A
// press of any mouse button on row n first sets the page's title to
// "Clicked n". "/links?target=_blank" has the same links, each meant for a
// new window; on "/links?script" a click on a link runs a script that asks
// for a new window with its address instead.
constexpr int kLinkHeight = 40;
const char* const kRefusedLinks[] = {
    "mailto:someone@example.com?attach=/etc/passwd",
    "qra-test:open?file=/etc/passwd",
    "file:///etc/hostname",
    "data:text/html,<title>Data</title>",
    "javascript:void(location.href='file:///etc/hostname')",
};

// `items` as an array in a script inside the page.
QString ScriptArray(const QStringList& items) {
  QString array = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(items)).toJson(QJsonDocument::Compact));
  array.replace(QLatin1String("</"), QLatin1String("<\\/"));
  return array;
}

QString LinksPage(const QString& kind) {
  QString page = QStringLiteral("<style>h1 { display: none; }</style>");
  QStringList links{QStringLiteral("/page/ok")};
  for (const char* link : kRefusedLinks) links << QString::fromLatin1(link);
  for (int row = 0; row < links.size(); ++row) {
    QString more;
    if (kind == QLatin1String("target=_blank")) {
      more = QStringLiteral(" target=\"_blank\"");
    } else if (kind == QLatin1String("script")) {
      more = QStringLiteral(" onclick=\"window.open(%1[0]); return false;\"").arg(ScriptArray({links[row]}).toHtmlEscaped());
    }
    page += QStringLiteral("<a href=\"%1\"%3 onmousedown=\"document.title = 'Clicked %2'\">%1</a>")
                .arg(links[row].toHtmlEscaped())
                .arg(row)
                .arg(more);
  }
  return page;
}

// The page "/opens?to=<a>&to=<b>...", titled "Opens": its script asks for a
// new window with each address in turn, twice each ("&n=<count>": that many
// times in all), while the page loads; when the engine made windows for
// these, the title says how many: "Opens (made <m>)". With "&on=click" it
// asks only at the first click on the page instead and then sets the title
// to "Asked (made <m>)".
QString OpensPage(const QStringList& addresses, int count, bool onClick) {
  return QStringLiteral(
             "<script>var to = %1, asked = false;"
             "function ask() {"
             "  if (asked) return;"
             "  asked = true;"
             "  var made = 0;"
             "  for (var i = 0; i < %2; ++i) if (window.open(to[i % to.length])) ++made;"
             "  return made;"
             "}"
             "%3</script>")
      .arg(ScriptArray(addresses), QString::number(count),
           onClick ? QStringLiteral("document.addEventListener('click', function () {"
                                    "  if (!asked) document.title = 'Asked (made ' + ask() + ')';"
                                    "});")
                   : QStringLiteral("var made = ask(); if (made) document.title = 'Opens (made ' + made + ')';"));
}

class LocalSite {
 public:
  LocalSite() {
    listening_ = server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
      }
    });
  }

  bool Listening() const { return listening_; }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  QString Address(const QString& path) const { return Base() + path; }

  // The request targets (path and query) received so far, oldest first,
  // without the browser's own asks for the site's icon.
  QStringList Requests() const {
    QStringList pages = requests_;
    pages.removeAll(QStringLiteral("/favicon.ico"));
    return pages;
  }
  QStringList RequestsFor(const QString& path) const {
    QStringList found;
    for (const QString& target : requests_) {
      if (target.section(QLatin1Char('?'), 0, 0) == path) found << target;
    }
    return found;
  }

 private:
  void Read(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    pending_.remove(socket);
    if (requestLine.size() < 2) return;
    const QString target = QString::fromLatin1(requestLine[1]);
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    requests_ << target;
    if (path == QLatin1String("/slow")) return;  // keeps the browser waiting

    int status = 200;
    QString title;
    QString content = QStringLiteral("<p>18&deg; 31' N, 73&deg; 52' E</p>");
    if (path == Latin1(qra::shell::kSearchFormPath) && target.contains(QLatin1Char('?'))) {
      QString q;
      for (const auto& [name, value] : FormFields(target)) {
        if (name == Latin1(qra::shell::kSearchFieldName)) q = value;
      }
      title = QStringLiteral("Results: ") + q;
    } else if (path == Latin1(qra::shell::kBrowserSearchPath)) {
      title = QStringLiteral("Engine Search");
    } else if (path == Latin1(qra::shell::kBrowserHomePath)) {
      title = QStringLiteral("Engine Home");
    } else if (path.startsWith(QLatin1String("/page/"))) {
      title = QStringLiteral("Page ") + path.mid(6);
    } else if (path == QLatin1String("/links")) {
      title = QStringLiteral("Links");
      content = LinksPage(target.section(QLatin1Char('?'), 1));
    } else if (path == QLatin1String("/opens")) {
      title = QStringLiteral("Opens");
      QStringList addresses;
      int count = -1;
      bool onClick = false;
      for (const auto& [name, value] : FormFields(target)) {
        if (name == QLatin1String("to")) addresses << value;
        if (name == QLatin1String("n")) count = value.toInt();
        if (name == QLatin1String("on")) onClick = value == QLatin1String("click");
      }
      content = OpensPage(addresses, count < 0 ? 2 * static_cast<int>(addresses.size()) : count, onClick);
    } else {
      status = 404;
      title = QStringLiteral("Not found");
    }
    const QByteArray body = (QStringLiteral("<html><head><title>") + title.toHtmlEscaped() +
                             QStringLiteral("</title><style>body { margin: 0; } a { display: block; height: ") +
                             QString::number(kLinkHeight) + QStringLiteral("px; }</style></head><body><h1>") +
                             title.toHtmlEscaped() + QStringLiteral("</h1>") + content +
                             QStringLiteral("</body></html>"))
                                .toUtf8();
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
                          "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                          "Connection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket->write(response);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  bool listening_ = false;
  QStringList requests_;
  QHash<QTcpSocket*, QByteArray> pending_;
};

class Browser : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Test machines may allow the browser no sandbox, whoever runs the tests.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }

  void SetUp() override {
    site_ = std::make_unique<LocalSite>();
    ASSERT_TRUE(site_->Listening());
    qra::shell::SetSearchEngineSite(site_->Base().toStdString());
  }

  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::test::FlushDeletes();
    qra::shell::SetSearchEngineSite({});
    SetPlace({}, {}, {});
    site_.reset();
  }

  static void SetPlace(const QString& city, const QString& state, const QString& country) {
    qra::shell::strSearchCity = city;
    qra::shell::strSearchState = state;
    qra::shell::strSearchCountry = country;
  }

  // Opens the place search as a calculator's button does and waits for the
  // results page.
  frmBrowser* Search(const QString& city, const QString& state, const QString& country) {
    SetPlace(city, state, country);
    qra::shell::ShowPlaceSearch();
    frmBrowser* window = Forms::Find<frmBrowser>();
    if (!window) return nullptr;
    // Page titles show runs of blanks as one.
    const QString results = (QStringLiteral("Results: Latitude Longitude ") + city + QLatin1Char(' ') + state +
                             QLatin1Char(' ') + country)
                                .simplified();
    EXPECT_TRUE(WaitFor([&] { return window->Caption() == results && !window->Busy(); }))
        << window->Caption().toStdString();
    return window;
  }

  // Types an address into the address box as a user does: Alt+A (the box's
  // label "&Address:") takes the keyboard to the box, Ctrl+A selects what it
  // holds, the address is typed over it and Delete drops what the box offers
  // to complete it with from its history. Every key goes to the widget that
  // has the focus.
  static void Type(frmBrowser& window, const QString& address) {
    qra::test::ActivateWindowOf(&window);
    QTest::keyClick(Focused(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Focused(), window.cboAddress);
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focused(), address);
    QTest::keyClick(Focused(), Qt::Key_Delete);
    EXPECT_EQ(window.cboAddress->currentText(), address);
  }

  // Types an address into the address box and presses Enter.
  static void Go(frmBrowser& window, const QString& address) {
    Type(window, address);
    QTest::keyClick(Focused(), Qt::Key_Return);
  }

  // The widget a user's keys go to.
  static QWidget* Focused() {
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, nullptr);
    return focus;
  }

  // The button of the toolbar's command `key`.
  static QWidget* ToolButton(frmBrowser& window, const char* key) {
    QWidget* button = window.tbToolBar->widgetForAction(window.findChild<QAction*>(QLatin1String(key)));
    EXPECT_NE(button, nullptr) << key;
    return button;
  }

  // Gives the keyboard to the page, as a click on it does.
  static void FocusPage(frmBrowser& window) {
    qra::test::ActivateWindowOf(&window);
    QWidget* page = window.brwWebBrowser->focusProxy();
    ASSERT_NE(page, nullptr);
    page->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == page; }, 5000));
  }

  // A positive sign that the window system has dealt with what the program
  // asked of it so far (which window is active): on an X server a message of
  // the program's own back through it, after every event it sent before,
  // and those events handled; then what is left to do.
  static void SettleWithTheWindowSystem() {
    EXPECT_TRUE(qra::test::CatchUpWithTheWindowSystem()) << "the X server did not answer";
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }

  static bool Shows(frmBrowser& window, const QString& title) {
    return WaitFor([&] { return window.Caption() == title && !window.Busy() && !window.timTimer->isActive(); });
  }

  static QStringList History(const frmBrowser& window) {
    QStringList entries;
    for (int i = 0; i < window.cboAddress->count(); ++i) entries << window.cboAddress->itemText(i);
    return entries;
  }

  QString Page(const QString& name) const { return site_->Address(QStringLiteral("/page/") + name); }
  // The page "/opens" asking for new windows with `targets` (see OpensPage).
  QString Opener(const QStringList& targets, int count = -1, bool onClick = false) const {
    QStringList fields;
    for (const QString& target : targets) {
      fields << QStringLiteral("to=") + QString::fromLatin1(QUrl::toPercentEncoding(target));
    }
    if (count >= 0) fields << QStringLiteral("n=") + QString::number(count);
    if (onClick) fields << QStringLiteral("on=click");
    return site_->Address(QStringLiteral("/opens?")) + fields.join(QLatin1Char('&'));
  }

  // Clicks the page area at `at` until `seen` holds: the page may not take
  // the first clicks yet.
  static bool ClickUntil(frmBrowser& window, Qt::MouseButton button, QPoint at, const std::function<bool()>& seen,
                         Qt::KeyboardModifiers keys = {}) {
    QWidget* page = window.brwWebBrowser->focusProxy();
    for (int attempt = 0; attempt < 20 && page && !seen(); ++attempt) {
      QTest::mouseClick(page, button, keys, at);
      WaitFor(seen, 500);
    }
    return seen();
  }

  // A positive sign that the browser has dealt with what it was given so
  // far: the page in view asks the site for a page of its own ("/mark/<n>",
  // without navigating), and the request arrives. Returns that path, or an
  // empty text when it never arrives.
  QString Mark(frmBrowser& window) {
    const QString path = QStringLiteral("/mark/%1").arg(++marks_);
    window.Browser()->RunScript(QStringLiteral("fetch('%1');").arg(site_->Address(path)));
    return WaitFor([&] { return site_->RequestsFor(path).size() == 1; }) ? path : QString();
  }

  // The paths asked for since the site had received `from` requests.
  QStringList PathsSince(qsizetype from) const {
    QStringList paths;
    for (const QString& target : site_->Requests().mid(from)) paths << target.section(QLatin1Char('?'), 0, 0);
    return paths;
  }

  static QString SearchPath() { return Latin1(qra::shell::kSearchFormPath); }

  std::unique_ptr<LocalSite> site_;
  int marks_ = 0;
};

TEST_F(Browser, EverySearchLoadsAFreshWindowAndSendsTheFormOnceWithThePlace) {
  struct Case {
    QString city, state, country, q;
  };
  const Case cases[] = {
      {"Pune", "Maharashtra", "India", "Latitude Longitude Pune Maharashtra India"},
      {"", "", "", "Latitude Longitude   "},
      {QStringLiteral("Z\u00fcrich"), "", "Switzerland", QStringLiteral("Latitude Longitude Z\u00fcrich  Switzerland")},
      {"O'Hare \"North\"", "a\\b", "</script>&amp;", "Latitude Longitude O'Hare \"North\" a\\b </script>&amp;"},
  };
  QPointer<frmBrowser> previous;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q.toStdString());
    const qsizetype before = site_->RequestsFor(SearchPath()).size();
    frmBrowser* window = Search(c.city, c.state, c.country);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window, previous.data());  // the earlier place's window is gone
    previous = window;
    EXPECT_EQ(window->SearchText(), c.q);

    const QStringList sent = site_->RequestsFor(SearchPath()).mid(before);
    ASSERT_EQ(sent.size(), 1);
    const Fields expected = {{"q", c.q}, {"sa", "Search"}};
    EXPECT_EQ(FormFields(sent[0]), expected);
    EXPECT_EQ(History(*window), QStringList{window->LocationURL()});
    EXPECT_TRUE(window->LocationURL().startsWith(site_->Address(SearchPath() + QStringLiteral("?q="))));
  }
}

TEST_F(Browser, FormIsSentOnlyOncePerLoading) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const QString results = window->LocationURL();

  // A blank page later in the same loading gets no form; it sets the caption
  // (download complete) but never enters the history.
  Go(*window, QStringLiteral("about:blank"));
  ASSERT_TRUE(WaitFor([&] { return window->LocationURL() == QLatin1String("about:blank") && !window->Busy(); }));
  EXPECT_TRUE(Shows(*window, window->LocationName()));
  Go(*window, Page("x"));
  ASSERT_TRUE(Shows(*window, "Page x"));
  EXPECT_EQ(History(*window), (QStringList{Page("x"), results}));
  EXPECT_EQ(site_->RequestsFor(SearchPath()).size(), 1);
}

TEST_F(Browser, HistoryListsEachAddressOnceMostRecentFirst) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const QString results = window->LocationURL();

  struct Step {
    const char* page;
    QStringList history;
  };
  const Step steps[] = {
      {"a", {Page("a"), results}},
      {"b", {Page("b"), Page("a"), results}},
      {"a", {Page("a"), Page("b"), results}},              // moved to the top, not added twice
      {"A", {Page("A"), Page("a"), Page("b"), results}},  // differs in case: an entry of its own
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.page);
    Go(*window, Page(step.page));  // Enter navigates
    ASSERT_TRUE(Shows(*window, QStringLiteral("Page ") + QLatin1String(step.page))) << window->Caption().toStdString();
    EXPECT_EQ(History(*window), step.history);
    EXPECT_EQ(window->cboAddress->currentText(), Page(step.page));
  }

  // Choosing an entry of the list navigates to it.
  QComboBox* box = window->cboAddress;
  box->showPopup();
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(WaitFor([&] { return list->isVisible(); }, 5000));
  const QModelIndex b = list->model()->index(2, 0);  // the entries are A, a, b, results
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(b).center());
  ASSERT_TRUE(Shows(*window, "Page b")) << window->Caption().toStdString();
  EXPECT_EQ(History(*window), (QStringList{Page("b"), Page("A"), Page("a"), results}));
}

// Enter in the address box goes to the typed address, once: Enter or the
// keypad's Enter on the focused box, and Enter that reaches its line edit
// itself.
TEST_F(Browser, EnterInTheAddressBoxGoesToTheTypedAddress) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const struct {
    const char* what;
    std::function<QWidget*()> receiver;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } enters[] = {
      {"Return", Focused, Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Focused, Qt::Key_Enter, Qt::KeypadModifier},
      {"Return to the line edit", [&] { return window->cboAddress->lineEdit(); }, Qt::Key_Return, Qt::NoModifier},
  };
  int n = 0;
  for (const auto& enter : enters) {
    SCOPED_TRACE(enter.what);
    const QString name = QString::number(++n);
    Type(*window, Page(name));
    QTest::keyClick(enter.receiver(), enter.key, enter.modifiers);
    ASSERT_TRUE(Shows(*window, "Page " + name)) << window->Caption().toStdString();
    EXPECT_EQ(History(*window).value(0), Page(name));
    EXPECT_EQ(site_->RequestsFor("/page/" + name).size(), 1);
  }
}

// Stop, by its button or by Escape wherever the focus is in the window.
TEST_F(Browser, StopEndsLoadingAndShowsTheCurrentTitle) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const QString results = window->LocationName();
  const QStringList history = History(*window);

  const struct {
    const char* what;
    std::function<void()> stop;
  } ways[] = {
      {"button", [&] { QTest::mouseClick(ToolButton(*window, "Stop"), Qt::LeftButton); }},
      {"Escape in the address box", [&] { QTest::keyClick(Focused(), Qt::Key_Escape); }},
      {"Escape in the page",
       [&] {
         FocusPage(*window);
         QTest::keyClick(Focused(), Qt::Key_Escape);
       }},
  };
  int slow = 0;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    Go(*window, site_->Address(QStringLiteral("/slow")));
    // While the page is on its way the timer shows the busy caption.
    ASSERT_TRUE(WaitFor([&] { return window->Caption() == QLatin1String("Working..."); }));
    ASSERT_TRUE(WaitFor([&] { return site_->RequestsFor(QStringLiteral("/slow")).size() == slow + 1; }));
    ++slow;
    EXPECT_TRUE(window->timTimer->isActive());

    way.stop();
    EXPECT_EQ(window->Caption(), results);
    EXPECT_FALSE(window->timTimer->isActive());
    EXPECT_TRUE(WaitFor([&] { return !window->Busy(); }));
    // Nothing the stopped loading still reports changes the window.
    const qsizetype requests = site_->Requests().size();
    const QString mark = Mark(*window);
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_EQ(PathsSince(requests), QStringList{mark});
    EXPECT_FALSE(window->Browser()->IsLoading());
    EXPECT_EQ(window->Caption(), results);
    EXPECT_FALSE(window->Busy());
    EXPECT_FALSE(window->timTimer->isActive());
    EXPECT_EQ(History(*window), history);
  }
}

// The platform's Close key (Ctrl+W) closes the window wherever the focus is
// in it, and the keyboard goes back to the main window, to the control it
// was on when the search opened. Without a window manager nothing else would
// make the main window active again.
TEST_F(Browser, TheCloseKeyClosesTheWindowAndTheKeyboardGoesBack) {
  auto& main = Forms::Get<qra::shell::MDI>();
  main.Show();
  QWidget* opener = main.cmdCallMainForm[2];
  for (const bool inPage : {false, true}) {
    SCOPED_TRACE(inPage ? "key in the page" : "key in the address box");
    qra::test::ActivateWindowOf(&main);
    opener->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), opener);
    QPointer<frmBrowser> window = Search("Pune", "Maharashtra", "India");
    ASSERT_FALSE(window.isNull());
    if (inPage) {
      FocusPage(*window);
    } else {
      qra::test::ActivateWindowOf(window);
      QTest::keyClick(Focused(), Qt::Key_A, Qt::AltModifier);
      ASSERT_EQ(Focused(), window->cboAddress);
    }
    QTest::keyClick(Focused(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(Forms::IsLoaded("frmBrowser"));
    EXPECT_TRUE(WaitFor(
        [&] { return QApplication::activeWindow() == &main && QApplication::focusWidget() == opener; }, 5000))
        << "the keyboard is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    qra::test::FlushDeletes();
  }
}

// A window that closes while another one has the keyboard leaves the
// keyboard where it is: the place search closing (by its close box) while
// the launcher or a calculator window has it, and a calculator window
// closing by its close box while the place search has it, in the address
// box or in the page. The chart window closing so gave the keyboard to the
// main window's program button, taking it from the place search.
TEST_F(Browser, AWindowClosingWithoutTheKeyboardLeavesItWhereItIs) {
  const struct {
    const char* calculator;  // the calculator window open in the main window, or nullptr
    const char* window;      // the window that has the keyboard
    const char* control;     // its control that has it; nullptr: the page
    const char* closes;      // the window that closes meanwhile
  } cases[] = {
      {nullptr, "MDI", "cmdCallMainForm_2", "frmBrowser"},
      {"frmMainJanam", "frmMainJanam", "txtName", "frmBrowser"},
      {"frmDisplayJanam", "frmDisplayJanam", "cmdNorth", "frmBrowser"},
      {"frmMainJanam", "frmBrowser", "cboAddress", "frmMainJanam"},
      {"frmDisplayJanam", "frmBrowser", "cboAddress", "frmDisplayJanam"},
      {"frmDisplayJanam", "frmBrowser", nullptr, "frmDisplayJanam"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.closes) + " closes while " + c.window + " has the keyboard");
    auto& main = Forms::Get<qra::shell::MDI>();
    main.Show();
    qra::test::ActivateWindowOf(&main);
    if (c.calculator) {
      Forms::Load(c.calculator)->Show();
      main.SetPicMainVisible(false);
    }
    QPointer<frmBrowser> browser = Search("Pune", "Maharashtra", "India");
    ASSERT_FALSE(browser.isNull());
    qra::platform::Form* owner = Forms::Find(c.window);
    ASSERT_NE(owner, nullptr);
    QWidget* control = nullptr;
    if (c.control) {
      control = owner->findChild<QWidget*>(QLatin1String(c.control));
      ASSERT_NE(control, nullptr);
      qra::test::ActivateWindowOf(control);
      control->setFocus(Qt::OtherFocusReason);
    } else {
      FocusPage(*browser);
      control = QApplication::focusWidget();
    }
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), control);

    qra::platform::Form* closing = Forms::Find(c.closes);
    ASSERT_NE(closing, nullptr);
    closing->Frame()->close();  // as its close box does (a calculator's: its frame's)
    EXPECT_FALSE(Forms::IsLoaded(c.closes));
    qra::test::FlushDeletes();
    SettleWithTheWindowSystem();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(QApplication::activeWindow(), control->window());
    EXPECT_EQ(focus, control) << "the keyboard is on " << (focus ? focus->objectName().toStdString() : "nothing");
    qra::test::UnloadAllForms();
    qra::test::FlushDeletes();
  }
}

// Each toolbar button, clicked, and the key that presses it (Search: the Tab
// stop after the address box), sent to the widget that has the focus, in
// the address box and in the page.
TEST_F(Browser, ToolbarButtonsAndTheirKeysBrowse) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);

  struct Press {
    const char* button;
    QKeyCombination key;  // none: Search, reached by Tab from the address box
    QString title;
    QString requested;  // the path the site must have been asked for, when any
  };
  enum class Way { Click, KeyInAddressBox, KeyInPage };
  const std::pair<Way, const char*> ways[] = {
      {Way::Click, "clicked"}, {Way::KeyInAddressBox, "key in the address box"}, {Way::KeyInPage, "key in the page"}};
  for (const auto& [way, what] : ways) {
    SCOPED_TRACE(what);
    // Two pages of this round's own, to go back and forth between.
    const QString first = QStringLiteral("a") + QString::number(static_cast<int>(way));
    const QString second = QStringLiteral("b") + QString::number(static_cast<int>(way));
    Go(*window, Page(first));
    ASSERT_TRUE(Shows(*window, "Page " + first));
    Go(*window, Page(second));
    ASSERT_TRUE(Shows(*window, "Page " + second));

    const Press presses[] = {
        {"Back", Qt::ALT | Qt::Key_Left, "Page " + first, {}},
        {"Forward", Qt::ALT | Qt::Key_Right, "Page " + second, {}},
        {"Home", Qt::ALT | Qt::Key_Home, "Engine Home", Latin1(qra::shell::kBrowserHomePath)},
        {"Search", QKeyCombination(), "Engine Search", Latin1(qra::shell::kBrowserSearchPath)},
        {"Refresh", QKeyCombination(Qt::Key_F5), "Engine Search", Latin1(qra::shell::kBrowserSearchPath)},
    };
    for (const Press& press : presses) {
      SCOPED_TRACE(press.button);
      const qsizetype asked = press.requested.isEmpty() ? 0 : site_->RequestsFor(press.requested).size();
      if (way == Way::Click) {
        QTest::mouseClick(ToolButton(*window, press.button), Qt::LeftButton);
      } else if (press.key.key() == Qt::Key_unknown) {
        // Alt+A to the address box, Tab to the button, and Enter or Space.
        QTest::keyClick(Focused(), Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        ASSERT_EQ(Focused(), ToolButton(*window, press.button));
        QTest::keyClick(Focused(), way == Way::KeyInAddressBox ? Qt::Key_Return : Qt::Key_Space);
      } else {
        if (way == Way::KeyInPage) {
          FocusPage(*window);
        } else {
          QTest::keyClick(Focused(), Qt::Key_A, Qt::AltModifier);
          ASSERT_EQ(Focused(), window->cboAddress);
        }
        QTest::keyClick(Focused(), press.key.key(), press.key.keyboardModifiers());
      }
      EXPECT_TRUE(window->timTimer->isActive());
      ASSERT_TRUE(Shows(*window, press.title)) << window->Caption().toStdString();
      if (!press.requested.isEmpty()) {
        EXPECT_TRUE(WaitFor([&] { return site_->RequestsFor(press.requested).size() == asked + 1; }));
      }
      EXPECT_EQ(History(*window).value(0), window->LocationURL());
    }
  }
}

TEST_F(Browser, WindowLayoutToolbarAndAdvert) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isMaximized());
  EXPECT_TRUE(window->isWindow());

  QStringList keys;
  for (QAction* action : window->tbToolBar->actions()) {
    if (!action->objectName().isEmpty()) keys << action->objectName();
  }
  EXPECT_EQ(keys, (QStringList{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
  EXPECT_EQ(window->Label61->text(),
            "The Most Popular Online Velmora Forum. Best Resource For Everything Velmora. Visit Velmora Now");
  EXPECT_TRUE(window->Label61->isVisible());
  EXPECT_TRUE(window->Label1->isVisible());
  EXPECT_FALSE(window->Text1->isVisible());

  QTest::mouseClick(window->Label61, Qt::LeftButton);
  EXPECT_EQ(qra::test::UrlLog::Urls(),
            QStringList{QString::fromStdString(qra::shell::PageAddress(qra::shell::Page::Home))});

  // The address box reaches the right edge of its bar; the page leaves 100
  // twips to the right and at the bottom.
  const auto checkLayout = [&] {
    const int margin = qra::platform::TwipsToPixelsX(100);
    EXPECT_NEAR(window->cboAddress->geometry().right() + 1, window->picAddress->width(), 1);
    EXPECT_NEAR(window->brwWebBrowser->width(), window->width() - margin, 1);
    EXPECT_NEAR(window->brwWebBrowser->geometry().bottom() + 1, window->height() - margin, 1);
    EXPECT_EQ(window->brwWebBrowser->y(), window->picAddress->geometry().bottom() + 1);
  };
  checkLayout();
  window->showNormal();
  window->resize(640, 420);
  ASSERT_TRUE(WaitFor([&] { return window->width() == 640; }, 5000));
  checkLayout();
  // Too low for the page: its height would come out negative and stays as it was.
  const int pageHeight = window->brwWebBrowser->height();
  window->resize(60, 30);
  ASSERT_TRUE(WaitFor([&] { return window->width() == 60; }, 5000));
  EXPECT_EQ(window->brwWebBrowser->width(), 60 - qra::platform::TwipsToPixelsX(100));
  EXPECT_EQ(window->brwWebBrowser->height(), pageHeight);
}

// On a desktop with a dark theme every text of the window reads on what it
// is drawn on: the advert link and the program's name on the toolbar too.
TEST_F(Browser, EveryTextReadsOnADarkDesktop) {
  const qra::test::DesktopPalette dark(qra::test::DarkDesktopPalette());
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const std::vector<qra::test::ShownText> texts = qra::test::ShownTexts(*window);
  QStringList names;
  for (const qra::test::ShownText& text : texts) {
    names << text.where;
    EXPECT_GE(text.Ratio(), 4.5) << text.Describe();
  }
  EXPECT_TRUE(names.contains(QStringLiteral("Label61")) && names.contains(QStringLiteral("Label1")))
      << names.join(u' ').toStdString();
}

// The web engine's process numbered `number`, held by its descriptor: found
// among the processes descended from this one (each taken while its parent
// ran), so that a signal through it reaches that process, never one that
// took its number after it ended. Empty where there is none.
qra::test::HeldProcess PageProcess(qint64 number) {
  const pid_t self = getpid();
  const int descriptor = qra::test::PidfdOpen(self);
  if (number <= 0 || descriptor < 0) return {};
  qra::test::ProcessTree tree(qra::test::HeldProcess(self, descriptor));
  tree.Gather(false);
  for (const qra::test::HeldProcess& process : tree.Members()) {
    if (process.Number() == number && process.Number() != self) return process.Copy();
  }
  return {};
}

TEST_F(Browser, SaysSoWhenThePageProcessEndsAndBrowsesOn) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const auto message = [&] { return window->findChild<QLabel*>(QStringLiteral("lblBrowserMessage")); };

  const qra::test::HeldProcess page = PageProcess(window->Browser()->PageProcessId());
  ASSERT_TRUE(page) << "the page's process " << window->Browser()->PageProcessId() << " among this test's";
  ASSERT_TRUE(page.Signal(SIGKILL));  // the page's process ends
  ASSERT_TRUE(WaitFor([&] { return message() && message()->isVisible(); }));
  EXPECT_TRUE(message()->text().contains("ended unexpectedly"));
  EXPECT_EQ(message()->geometry(), window->brwWebBrowser->geometry());

  Go(*window, Page("a"));
  EXPECT_TRUE(Shows(*window, "Page a"));
  EXPECT_FALSE(message()->isVisible());
}

TEST_F(Browser, OpensAndSaysSoWhenTheBrowserCannotStart) {
  struct Case {
    const char* what;
    std::function<void()> breakIt, mendIt;
    const char* named;  // the missing part, named in the message
  };
  const QByteArray helper = qgetenv("QTWEBENGINEPROCESS_PATH");
  const Case cases[] = {
      {"no helper program", [] { qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess"); },
       [&] { helper.isEmpty() ? qunsetenv("QTWEBENGINEPROCESS_PATH") : qputenv("QTWEBENGINEPROCESS_PATH", helper); },
       "QtWebEngineProcess"},
      {"no library", [] { qra::shell::SetWebBrowserLibraryPath("/nonexistent/libqra-webbrowser.so"); },
       [] { qra::shell::SetWebBrowserLibraryPath({}); }, "libqra-webbrowser.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.breakIt();
    SetPlace("Pune", "Maharashtra", "India");
    qra::shell::ShowPlaceSearch();
    c.mendIt();

    frmBrowser* window = Forms::Find<frmBrowser>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser(), nullptr);
    auto* message = qobject_cast<QLabel*>(window->brwWebBrowser);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains("could not be started"));
    EXPECT_TRUE(message->text().contains(QLatin1String(c.named))) << message->text().toStdString();

    // The address box and the toolbar do nothing, and nothing fails.
    Go(*window, Page("a"));
    for (QAction* action : window->tbToolBar->actions()) action->trigger();
    EXPECT_TRUE(WaitFor([&] { return !window->timTimer->isActive(); }, 5000));
    EXPECT_EQ(window->Caption(), "Quarvel Revoz Astrology v1.95");
    EXPECT_TRUE(History(*window).isEmpty());
    EXPECT_TRUE(site_->Requests().isEmpty());
    qra::test::UnloadAllForms();
  }
}

TEST_F(Browser, TypedAddressesOtherThanWebPagesAreRefused) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const QString results = window->LocationURL();
  const QString hostAndPort = site_->Base().mid(QStringLiteral("http://").size());

  struct Case {
    QString typed;
    QString opens;  // the page title shown, empty when refused
  };
  const Case cases[] = {
      {"file:///etc/hostname", {}},
      {"/etc/hostname", {}},  // a path is a local file
      {"FILE:///etc/passwd", {}},
      {"mailto:someone@example.com?attach=/etc/passwd", {}},
      {"qra-test:open", {}},
      {"javascript:document.title='x'", {}},
      {"data:text/html,<title>Data</title>", {}},
      {"chrome://version", {}},
      {"view-source:" + Page("a"), {}},
      {hostAndPort + "/page/b", "Page b"},  // a web address without its scheme
      {"  " + Page("c") + "  ", "Page c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    qra::test::MessageLog::Clear();
    const QString before = window->LocationURL();
    const qsizetype requests = site_->Requests().size();
    QSignalSpy addresses(window->Browser()->Widget(), SIGNAL(urlChanged(QUrl)));
    Go(*window, c.typed);
    if (c.opens.isEmpty()) {
      ASSERT_EQ(qra::test::MessageLog::Boxes().size(), 1u);
      EXPECT_TRUE(qra::test::MessageLog::Boxes()[0].text.startsWith("Only web pages"));
      EXPECT_TRUE(qra::test::MessageLog::Boxes()[0].text.endsWith(c.typed.trimmed()));
      EXPECT_FALSE(window->Busy());
      EXPECT_FALSE(window->timTimer->isActive());
      const QString mark = Mark(*window);
      ASSERT_FALSE(mark.isEmpty());
      EXPECT_EQ(PathsSince(requests), QStringList{mark});  // nothing was asked for before it
      EXPECT_EQ(addresses.size(), 0);
      EXPECT_EQ(window->LocationURL(), before);
      EXPECT_FALSE(window->Busy());
    } else {
      EXPECT_TRUE(qra::test::MessageLog::Boxes().empty());
      EXPECT_TRUE(Shows(*window, c.opens)) << window->Caption().toStdString();
    }
  }
  EXPECT_FALSE(History(*window).join(u' ').contains(QLatin1String("file:")));
  EXPECT_TRUE(History(*window).contains(results));
}

// Records what is handed to the desktop for the schemes of the refused links.
class DesktopLog : public QObject {
  Q_OBJECT

 public:
  DesktopLog() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
  }
  ~DesktopLog() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  }
  QStringList opened;

 public slots:
  void Open(const QUrl& url) { opened << url.toString(); }

 private:
  static constexpr const char* kSchemes[] = {"mailto", "qra-test", "file", "data", "javascript"};
};

// Every address the page area has shown is a web page or the blank page.
void ExpectOnlyWebAddresses(const QSignalSpy& addresses) {
  for (const QList<QVariant>& arguments : addresses) {
    const QUrl url = arguments.value(0).toUrl();
    EXPECT_TRUE(QStringList({"http", "https", "about"}).contains(url.scheme())) << url.toString().toStdString();
  }
}

TEST_F(Browser, PagesOpenOnlyWebPagesAndHandNothingToTheDesktop) {
  const DesktopLog desktop;
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  QSignalSpy addresses(window->Browser()->Widget(), SIGNAL(urlChanged(QUrl)));
  ASSERT_TRUE(addresses.isValid());

  // A link followed in this window, a link meant for a new window, a middle
  // click and a Ctrl click (a new background tab), a Shift click (a new
  // window), and a click whose script asks for a new window: web links open
  // in this window.
  struct Way {
    const char* what;
    QString links;
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
  };
  const QString links = site_->Address(QStringLiteral("/links"));
  const Way ways[] = {
      {"click", links, Qt::LeftButton, {}},
      {"click, new window", site_->Address(QStringLiteral("/links?target=_blank")), Qt::LeftButton, {}},
      {"middle click", links, Qt::MiddleButton, {}},
      {"Ctrl click", links, Qt::LeftButton, Qt::ControlModifier},
      {"Shift click", links, Qt::LeftButton, Qt::ShiftModifier},
      {"click, new window from a script", site_->Address(QStringLiteral("/links?script")), Qt::LeftButton, {}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Clicks row `row` until the page has seen the click (or, for the web
    // link, has gone on to the page it leads to).
    const auto click = [&](int row) {
      return ClickUntil(
          *window, way.button, QPoint(20, row * kLinkHeight + kLinkHeight / 2),
          [&] {
            const QString title = window->LocationName();
            return title == QStringLiteral("Clicked %1").arg(row) || (row == 0 && title == QLatin1String("Page ok"));
          },
          way.keys);
    };

    Go(*window, way.links);
    ASSERT_TRUE(Shows(*window, "Links")) << window->Caption().toStdString();
    for (int row = 1; row <= static_cast<int>(std::size(kRefusedLinks)); ++row) {
      SCOPED_TRACE(kRefusedLinks[row - 1]);
      const qsizetype requests = site_->Requests().size();
      const qsizetype shown = addresses.size();
      ASSERT_TRUE(click(row));
      const QString mark = Mark(*window);
      ASSERT_FALSE(mark.isEmpty());
      EXPECT_EQ(PathsSince(requests), QStringList{mark});  // the click asked for nothing before it
      EXPECT_EQ(addresses.size(), shown);
      // The engine may report the refused link's loading as begun and ended
      // a moment after the page saw the click: the window does not stay busy.
      EXPECT_TRUE(WaitFor([&] { return !window->Busy(); }));
      EXPECT_EQ(window->LocationURL(), way.links);
      EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
    }
    // Web links still open, once.
    const qsizetype requests = site_->Requests().size();
    ASSERT_TRUE(click(0));
    ASSERT_TRUE(Shows(*window, "Page ok")) << window->Caption().toStdString();
    const QString mark = Mark(*window);
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_EQ(PathsSince(requests), (QStringList{"/page/ok", mark}));
  }
  EXPECT_TRUE(qra::test::MessageLog::Boxes().empty());  // a page's refusals are silent
  for (const QString& entry : History(*window)) EXPECT_TRUE(entry.startsWith(site_->Base())) << entry.toStdString();
  ExpectOnlyWebAddresses(addresses);
}

// A page asks for new windows, by its script alone while it loads or by a
// click, again after a reload or Back: a script alone opens nothing,
// whatever the address; a click opens a web page in this window and refuses
// anything else; a click asks for one window at most. Nothing is handed to
// the desktop. Closing the window while such a page loads and the next
// place search go on as usual.
TEST_F(Browser, NewWindowsOpenOnlyWhenClickedAndOnlyWebPagesInThisWindow) {
  const DesktopLog desktop;
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  QSignalSpy addresses(window->Browser()->Widget(), SIGNAL(urlChanged(QUrl)));
  ASSERT_TRUE(addresses.isValid());
  const QString custom = QStringLiteral("qra-test://popup");
  const QString mail = QStringLiteral("mailto:someone@example.com?attach=/etc/passwd");
  const QStringList refused = {custom, mail, "file:///etc/hostname", "javascript:document.title='Script'",
                               "data:text/html,<title>Data</title>", "about:blank", ""};
  QAction* refresh = window->findChild<QAction*>(QStringLiteral("Refresh"));
  QAction* back = window->findChild<QAction*>(QStringLiteral("Back"));
  ASSERT_NE(refresh, nullptr);
  ASSERT_NE(back, nullptr);

  struct Case {
    const char* what;
    QStringList targets;
    bool click;
    QString opens;  // the path of the page opened in this window, empty when none
  };
  const Case cases[] = {
      {"script: other schemes, the blank page, no address", refused, false, {}},
      {"script: a web page", {Page("popup")}, false, {}},
      {"script: a web page from the asking page's address", {"/page/relative"}, false, {}},
      {"click: other schemes, the blank page, no address", refused, true, {}},
      {"click: a web page", {Page("popup")}, true, "/page/popup"},
      {"click: a web page from the asking page's address", {"/page/relative"}, true, "/page/relative"},
      {"click: a refused address, then a web page", {custom, Page("second")}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString opener = Opener(c.targets, -1, c.click);
    Go(*window, opener);
    ASSERT_TRUE(Shows(*window, "Opens")) << window->Caption().toStdString();  // no window made for the script
    // The page, then again after a reload (or Back to it).
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      const qsizetype requests = site_->Requests().size();
      QStringList asked;  // the paths the site must have been asked for, in order
      if (pass == 1) {
        (window->LocationURL() == opener ? refresh : back)->trigger();
        asked << "/opens";
        ASSERT_TRUE(WaitFor([&] { return PathsSince(requests) == asked; }));
        ASSERT_TRUE(Shows(*window, "Opens")) << window->Caption().toStdString();
      }
      if (c.click) {
        ASSERT_TRUE(ClickUntil(*window, Qt::LeftButton, QPoint(20, 20), [&] {
          return window->LocationName().startsWith(QLatin1String("Asked")) || window->LocationURL() != opener;
        }));
      }
      if (!c.opens.isEmpty()) {
        asked << c.opens;
        ASSERT_TRUE(Shows(*window, QStringLiteral("Page ") + c.opens.mid(6))) << window->Caption().toStdString();
      } else if (c.click) {
        EXPECT_EQ(window->LocationName(), "Asked (made 1)");  // the engine made one window, for the first ask
      }
      const QString mark = Mark(*window);
      ASSERT_FALSE(mark.isEmpty());
      asked << mark;
      EXPECT_EQ(PathsSince(requests), asked);
      EXPECT_EQ(window->LocationURL(), c.opens.isEmpty() ? opener : site_->Address(c.opens));
      EXPECT_EQ(History(*window).value(0), window->LocationURL());
      // A refused link's loading may be reported as ended a moment later.
      EXPECT_TRUE(WaitFor([&] { return !window->Busy(); }));
      EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
    }
  }
  EXPECT_TRUE(qra::test::MessageLog::Boxes().empty());
  for (const QString& entry : History(*window)) EXPECT_TRUE(entry.startsWith(site_->Base())) << entry.toStdString();
  ExpectOnlyWebAddresses(addresses);

  // The window closes while a page's script asks for windows.
  const qsizetype asked = site_->RequestsFor(QStringLiteral("/opens")).size();
  Go(*window, Opener({custom, Page("late")}));
  ASSERT_TRUE(WaitFor([&] { return site_->RequestsFor(QStringLiteral("/opens")).size() > asked && window->Busy(); }));
  qra::test::UnloadAllForms();
  qra::test::FlushDeletes();
  EXPECT_EQ(Forms::Find<frmBrowser>(), nullptr);

  frmBrowser* next = Search("Delhi", "", "India");
  ASSERT_NE(next, nullptr);
  const QString opener = Opener({mail, Page("next")}, -1, true);
  Go(*next, opener);
  ASSERT_TRUE(Shows(*next, "Opens")) << next->Caption().toStdString();
  ASSERT_TRUE(ClickUntil(*next, Qt::LeftButton, QPoint(20, 20),
                         [&] { return next->LocationName().startsWith(QLatin1String("Asked")); }));
  EXPECT_EQ(next->LocationName(), "Asked (made 1)");
  const QString mark = Mark(*next);
  ASSERT_FALSE(mark.isEmpty());
  EXPECT_TRUE(site_->RequestsFor(QStringLiteral("/page/late")).isEmpty());
  EXPECT_TRUE(site_->RequestsFor(QStringLiteral("/page/next")).isEmpty());  // the click's one window was refused
  EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
}

// Bursts of new-window requests: a page whose script asks for 200 new
// windows each time it loads, reloaded round after round, for web pages,
// refused addresses and both; a page that asks 200 times at a click; and a
// window closed while such a page loads. The program goes on, a script
// alone opens nothing, a click at most the one web page it asks for first,
// and nothing is handed to the desktop.
TEST_F(Browser, BurstsOfNewWindowRequestsWithReloadsAndClosingLeaveTheProgramRunning) {
  constexpr int kBurst = 200;
  constexpr int kRounds = 5;
  const DesktopLog desktop;
  const QString custom = QStringLiteral("qra-test://popup");
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  QSignalSpy addresses(window->Browser()->Widget(), SIGNAL(urlChanged(QUrl)));
  ASSERT_TRUE(addresses.isValid());
  QAction* refresh = window->findChild<QAction*>(QStringLiteral("Refresh"));
  ASSERT_NE(refresh, nullptr);

  struct Case {
    const char* what;
    QStringList targets;
    QString clickOpens;  // the path a click opens in this window, empty when none
  };
  const Case cases[] = {
      {"refused addresses", {custom}, {}},
      {"both", {custom, Page("burst")}, {}},
      {"web pages", {Page("burst")}, "/page/burst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Asked while loading, in every round.
    const QString opener = Opener(c.targets, kBurst);
    const qsizetype requests = site_->Requests().size();
    Go(*window, opener);
    ASSERT_TRUE(Shows(*window, "Opens")) << window->Caption().toStdString();  // no window made for the script
    for (int round = 1; round <= kRounds; ++round) {
      SCOPED_TRACE(round);
      refresh->trigger();
      ASSERT_TRUE(WaitFor([&] { return PathsSince(requests).size() == 1 + round; }));
      ASSERT_TRUE(Shows(*window, "Opens")) << window->Caption().toStdString();
    }
    const QString mark = Mark(*window);
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_EQ(PathsSince(requests), QStringList(1 + kRounds, QStringLiteral("/opens")) << mark);
    EXPECT_EQ(window->LocationURL(), opener);

    // Asked at a click.
    const QString clicked = Opener(c.targets, kBurst, true);
    const qsizetype before = site_->Requests().size();
    Go(*window, clicked);
    ASSERT_TRUE(Shows(*window, "Opens")) << window->Caption().toStdString();
    ASSERT_TRUE(ClickUntil(*window, Qt::LeftButton, QPoint(20, 20), [&] {
      return window->LocationName().startsWith(QLatin1String("Asked")) || window->LocationURL() != clicked;
    }));
    QStringList asked{"/opens"};
    if (!c.clickOpens.isEmpty()) {
      asked << c.clickOpens;
      ASSERT_TRUE(Shows(*window, "Page burst")) << window->Caption().toStdString();
    } else {
      EXPECT_EQ(window->LocationName(), "Asked (made 1)");
    }
    refresh->trigger();
    asked << (c.clickOpens.isEmpty() ? QStringLiteral("/opens") : c.clickOpens);
    ASSERT_TRUE(WaitFor([&] { return PathsSince(before).size() == asked.size(); }));
    ASSERT_TRUE(Shows(*window, c.clickOpens.isEmpty() ? "Opens" : "Page burst")) << window->Caption().toStdString();
    const QString clickMark = Mark(*window);
    ASSERT_FALSE(clickMark.isEmpty());
    EXPECT_EQ(PathsSince(before), asked << clickMark);
  }
  ExpectOnlyWebAddresses(addresses);

  // The window closes while such a page loads, and again once it has loaded.
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "loading");
    const qsizetype asked = site_->RequestsFor(QStringLiteral("/opens")).size();
    Go(*window, Opener({custom, Page("burst")}, kBurst));
    ASSERT_TRUE(WaitFor([&] { return site_->RequestsFor(QStringLiteral("/opens")).size() > asked; }));
    if (loaded) {
      ASSERT_TRUE(Shows(*window, "Opens")) << window->Caption().toStdString();
    }
    qra::test::UnloadAllForms();
    qra::test::FlushDeletes();
    EXPECT_EQ(Forms::Find<frmBrowser>(), nullptr);
    window = Search("Delhi", "", "India");
    ASSERT_NE(window, nullptr);
  }
  Go(*window, Page("next"));
  EXPECT_TRUE(Shows(*window, "Page next")) << window->Caption().toStdString();
  EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
  EXPECT_TRUE(qra::test::MessageLog::Boxes().empty());
}

}  // namespace

#include "BrowserTest.moc"
