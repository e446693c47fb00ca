// The place-search window against a small web site on 127.0.0.1 that stands
// in for the search engine. No page of the tests leaves this machine.
#include <QAbstractItemView>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TestHooks.h"
#include "platform/Form.h"
#include "platform/Screen.h"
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

bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kPageTimeoutMs) {
  return QTest::qWaitFor(condition, timeoutMs);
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
// schemes (see LinksPage), "/opens?to=<a>&to=<b>..." has the title "Opens"
// and, while it loads, asks twice in turn for a new window with each
// address, and "/slow" never answers.
// The page "/links": one link a row, kLinkHeight pixels high, from the top of
// the page (its heading is hidden). Row 0 leads to "/page/ok"; the others
// are addresses the browser must neither open nor hand to the desktop. A
// press of any mouse button on row n first sets the page's title to
// "Clicked n". "/links?target=_blank" has the same links, each meant for a
// new window.
constexpr int kLinkHeight = 40;
const char* const kRefusedLinks[] = {
    "mailto:someone@example.com?attach=/etc/passwd",
    "qra-test:open?file=/etc/passwd",
    "file:///etc/hostname",
    "data:text/html,<title>Data</title>",
    "javascript:void(location.href='file:///etc/hostname')",
};

QString LinksPage(bool newWindow) {
  QString page = QStringLiteral("<style>h1 { display: none; }</style>");
  QStringList links{QStringLiteral("/page/ok")};
  for (const char* link : kRefusedLinks) links << QString::fromLatin1(link);
  const QString target = newWindow ? QStringLiteral(" target=\"_blank\"") : QString();
  for (int row = 0; row < links.size(); ++row) {
    page += QStringLiteral("<a href=\"%1\"%3 onmousedown=\"document.title = 'Clicked %2'\">%1</a>")
                .arg(links[row].toHtmlEscaped())
                .arg(row)
                .arg(target);
  }
  return page;
}

// A script that asks twice in turn for a new window with each address.
QString OpensPage(const QStringList& addresses) {
  QString quoted =
      QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(addresses)).toJson(QJsonDocument::Compact));
  quoted.replace(QLatin1String("</"), QLatin1String("<\\/"));
  return QStringLiteral(
             "<script>for (var i = 0; i < 2; ++i) %1.forEach(function (address) { window.open(address); });</script>")
      .arg(quoted);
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
      content = LinksPage(target.endsWith(QLatin1String("?target=_blank")));
    } else if (path == QLatin1String("/opens")) {
      title = QStringLiteral("Opens");
      QStringList addresses;
      for (const auto& [name, value] : FormFields(target)) {
        if (name == QLatin1String("to")) addresses << value;
      }
      content = OpensPage(addresses);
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

  // Types an address into the address box and presses Enter.
  static void Go(frmBrowser& window, const QString& address) {
    QLineEdit* edit = window.cboAddress->lineEdit();
    edit->setText(address);
    QTest::keyClick(edit, Qt::Key_Return);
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
  static QString SearchPath() { return Latin1(qra::shell::kSearchFormPath); }

  std::unique_ptr<LocalSite> site_;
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

TEST_F(Browser, StopEndsLoadingAndShowsTheCurrentTitle) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const QString results = window->LocationName();
  const QStringList history = History(*window);

  Go(*window, site_->Address(QStringLiteral("/slow")));
  // While the page is on its way the timer shows the busy caption.
  ASSERT_TRUE(WaitFor([&] { return window->Caption() == QLatin1String("Working..."); }));
  ASSERT_TRUE(WaitFor([&] { return site_->RequestsFor(QStringLiteral("/slow")).size() == 1; }));
  EXPECT_TRUE(window->timTimer->isActive());

  window->findChild<QAction*>(QStringLiteral("Stop"))->trigger();
  EXPECT_EQ(window->Caption(), results);
  EXPECT_FALSE(window->timTimer->isActive());
  EXPECT_TRUE(WaitFor([&] { return !window->Busy(); }));
  QTest::qWait(50);
  EXPECT_EQ(window->Caption(), results);
  EXPECT_EQ(History(*window), history);
}

TEST_F(Browser, ToolbarButtonsBrowse) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const QString results = window->LocationName();
  Go(*window, Page("a"));
  ASSERT_TRUE(Shows(*window, "Page a"));

  struct Press {
    const char* key;
    QString title;
    QString requested;  // the path the site must have been asked for, when any
  };
  const Press presses[] = {
      {"Back", results, {}},
      {"Forward", "Page a", {}},
      {"Home", "Engine Home", Latin1(qra::shell::kBrowserHomePath)},
      {"Search", "Engine Search", Latin1(qra::shell::kBrowserSearchPath)},
      {"Refresh", "Engine Search", Latin1(qra::shell::kBrowserSearchPath)},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.key);
    const qsizetype asked = press.requested.isEmpty() ? 0 : site_->RequestsFor(press.requested).size();
    QAction* button = window->findChild<QAction*>(QLatin1String(press.key));
    ASSERT_NE(button, nullptr);
    button->trigger();
    EXPECT_TRUE(window->timTimer->isActive());
    ASSERT_TRUE(Shows(*window, press.title)) << window->Caption().toStdString();
    if (!press.requested.isEmpty()) {
      EXPECT_TRUE(WaitFor([&] { return site_->RequestsFor(press.requested).size() == asked + 1; }));
    }
    EXPECT_EQ(History(*window).value(0), window->LocationURL());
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

TEST_F(Browser, SaysSoWhenThePageProcessEndsAndBrowsesOn) {
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  const auto message = [&] { return window->findChild<QLabel*>(QStringLiteral("lblBrowserMessage")); };

  const qint64 process = window->Browser()->PageProcessId();
  ASSERT_GT(process, 0);
  ASSERT_EQ(::kill(static_cast<pid_t>(process), SIGKILL), 0);  // the page's process ends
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
    Go(*window, c.typed);
    if (c.opens.isEmpty()) {
      ASSERT_EQ(qra::test::MessageLog::Boxes().size(), 1u);
      EXPECT_TRUE(qra::test::MessageLog::Boxes()[0].text.startsWith("Only web pages"));
      EXPECT_TRUE(qra::test::MessageLog::Boxes()[0].text.endsWith(c.typed.trimmed()));
      EXPECT_FALSE(window->Busy());
      EXPECT_FALSE(window->timTimer->isActive());
      QTest::qWait(200);
      EXPECT_EQ(window->LocationURL(), before);
      EXPECT_EQ(site_->Requests().size(), requests);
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
  QWidget* page = window->brwWebBrowser->focusProxy();
  ASSERT_NE(page, nullptr);
  QSignalSpy addresses(window->Browser()->Widget(), SIGNAL(urlChanged(QUrl)));
  ASSERT_TRUE(addresses.isValid());

  // A link followed in this window, a link meant for a new window, and a
  // middle click (a new background tab): web links open in this window.
  struct Way {
    const char* what;
    QString links;
    Qt::MouseButton button;
  };
  const Way ways[] = {
      {"click", site_->Address(QStringLiteral("/links")), Qt::LeftButton},
      {"click, new window", site_->Address(QStringLiteral("/links?target=_blank")), Qt::LeftButton},
      {"middle click", site_->Address(QStringLiteral("/links")), Qt::MiddleButton},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Clicks row `row` until the page has seen the click (or, for the web
    // link, has gone on to the page it leads to).
    const auto click = [&](int row) {
      const auto seen = [&] {
        const QString title = window->LocationName();
        return title == QStringLiteral("Clicked %1").arg(row) || (row == 0 && title == QLatin1String("Page ok"));
      };
      for (int attempt = 0; attempt < 20 && !seen(); ++attempt) {
        QTest::mouseClick(page, way.button, {}, QPoint(20, row * kLinkHeight + kLinkHeight / 2));
        WaitFor(seen, 500);
      }
      return seen();
    };

    Go(*window, way.links);
    ASSERT_TRUE(Shows(*window, "Links")) << window->Caption().toStdString();
    for (int row = 1; row <= static_cast<int>(std::size(kRefusedLinks)); ++row) {
      SCOPED_TRACE(kRefusedLinks[row - 1]);
      ASSERT_TRUE(click(row));
      QTest::qWait(300);  // time for whatever the click would start
      EXPECT_FALSE(window->Busy());
      EXPECT_EQ(window->LocationURL(), way.links);
      EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
    }
    // Web links still open.
    ASSERT_TRUE(click(0));
    EXPECT_TRUE(Shows(*window, "Page ok")) << window->Caption().toStdString();
  }
  EXPECT_TRUE(qra::test::MessageLog::Boxes().empty());  // a page's refusals are silent
  for (const QString& entry : History(*window)) EXPECT_TRUE(entry.startsWith(site_->Base())) << entry.toStdString();
  ExpectOnlyWebAddresses(addresses);
}

// A page that asks for new windows while it loads, again on every reload:
// a web address opens in this window, anything else is refused and nothing
// is handed to the desktop. Back, closing the window with requests on their
// way and the next place search go on as usual.
TEST_F(Browser, NewWindowsAPageAsksForOpenOnlyWebPagesInThisWindow) {
  const DesktopLog desktop;
  frmBrowser* window = Search("Pune", "Maharashtra", "India");
  ASSERT_NE(window, nullptr);
  QSignalSpy addresses(window->Browser()->Widget(), SIGNAL(urlChanged(QUrl)));
  ASSERT_TRUE(addresses.isValid());
  const auto opens = [&](const QStringList& targets) {
    QStringList fields;
    for (const QString& target : targets) {
      fields << QStringLiteral("to=") + QString::fromLatin1(QUrl::toPercentEncoding(target));
    }
    return site_->Address(QStringLiteral("/opens?")) + fields.join(QLatin1Char('&'));
  };
  const QString custom = QStringLiteral("qra-test://popup");
  const QString mail = QStringLiteral("mailto:someone@example.com?attach=/etc/passwd");
  QAction* refresh = window->findChild<QAction*>(QStringLiteral("Refresh"));
  ASSERT_NE(refresh, nullptr);

  struct Case {
    const char* what;
    QStringList targets;
    QString shows;  // the title shown in the end: the page opened, or the asking page
  };
  const Case cases[] = {
      {"other schemes, the blank page, no address",
       {custom, mail, "file:///etc/hostname", "javascript:document.title='Script'",
        "data:text/html,<title>Data</title>", "about:blank", ""},
       "Opens"},
      {"a web page", {Page("popup")}, "Page popup"},
      {"a web page from the asking page's address", {"/page/relative"}, "Page relative"},
      {"a web page after refused ones", {custom, mail, Page("third")}, "Page third"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString opener = opens(c.targets);
    const qsizetype asked = site_->RequestsFor(QStringLiteral("/opens")).size();
    Go(*window, opener);
    ASSERT_TRUE(Shows(*window, c.shows)) << window->Caption().toStdString();
    EXPECT_EQ(site_->RequestsFor(QStringLiteral("/opens")).size(), asked + 1);
    const bool refused = c.shows == QLatin1String("Opens");
    const QString shown = window->LocationURL();
    if (refused) {
      EXPECT_EQ(shown, opener);
    }

    // The same again after a reload.
    refresh->trigger();
    ASSERT_TRUE(Shows(*window, c.shows)) << window->Caption().toStdString();
    if (refused) {
      EXPECT_EQ(site_->RequestsFor(QStringLiteral("/opens")).size(), asked + 2);
    }
    QTest::qWait(300);  // time for whatever the requests would start
    EXPECT_EQ(window->Caption(), c.shows);
    EXPECT_EQ(window->LocationURL(), shown);
    EXPECT_EQ(History(*window).value(0), shown);
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
  }

  QAction* back = window->findChild<QAction*>(QStringLiteral("Back"));
  ASSERT_NE(back, nullptr);
  // Back on the asking page, which asks again.
  back->trigger();
  ASSERT_TRUE(Shows(*window, "Page third")) << window->Caption().toStdString();
  QTest::qWait(300);
  EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
  EXPECT_TRUE(qra::test::MessageLog::Boxes().empty());
  for (const QString& entry : History(*window)) EXPECT_TRUE(entry.startsWith(site_->Base())) << entry.toStdString();
  ExpectOnlyWebAddresses(addresses);

  // The window closes while a page's requests are on their way.
  const qsizetype asked = site_->RequestsFor(QStringLiteral("/opens")).size();
  Go(*window, opens({custom, Page("late")}));
  ASSERT_TRUE(WaitFor([&] { return site_->RequestsFor(QStringLiteral("/opens")).size() > asked && window->Busy(); }));
  qra::test::UnloadAllForms();
  qra::test::FlushDeletes();
  QTest::qWait(500);
  EXPECT_EQ(Forms::Find<frmBrowser>(), nullptr);

  frmBrowser* next = Search("Delhi", "", "India");
  ASSERT_NE(next, nullptr);
  Go(*next, opens({mail, Page("next")}));
  EXPECT_TRUE(Shows(*next, "Page next")) << next->Caption().toStdString();
  EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(u' ').toStdString();
}

}  // namespace

#include "BrowserTest.moc"
