// The place-search window's browser on Qt WebEngine, built as a library of
// its own (see WebBrowser.h) and loaded when the first place search opens.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>

#include "shell/browser/WebBrowser.h"

namespace QtWebEngineCore {
// Qt WebEngine's own set-up of the OpenGL context it shares with the window
// system. Qt runs it before the application object exists when the engine is
// linked into a program from the start; loaded later, the engine needs it
// run before its first page. Exported by Qt WebEngine Core and declared the
// same way by Qt's own web engine modules.
Q_DECL_IMPORT void initialize();
}  // namespace QtWebEngineCore

namespace qra::shell {
namespace {

void AppendChromiumFlag(const QByteArray& flag, const QByteArray& unlessPresent) {
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (flags.contains(unlessPresent)) return;
  if (!flags.isEmpty()) flags += ' ';
  flags += flag;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

// Before the first page: the engine's start-up report and log lines stay off
// the console; the sandbox, which refuses to run as root, is left off for
// root only; without a real display the engine draws in software. Settings
// the user has made in QTWEBENGINE_CHROMIUM_FLAGS, QTWEBENGINE_DISABLE_SANDBOX
// and QT_LOGGING_RULES are kept.
void PrepareEngine() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  AppendChromiumFlag("--log-level=3", "--log-level");
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
    AppendChromiumFlag("--disable-gpu", "--disable-gpu");
  }
  QtWebEngineCore::initialize();
}

// What every page of the browser keeps off: addresses of other programs
// (mailto: and the like) are never handed to the desktop, a local page could
// read no local file, and a script opens no window of its own accord (the
// engine refuses such a pop-up before any window is made for it; a click
// still may ask for one).
void Restrict(QWebEngineSettings* settings) {
  settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
}

// Asks the window before every navigation and keeps the pages' script
// messages off the console.
class BrowserPage : public QWebEnginePage {
 public:
  BrowserPage(QWebEngineProfile* profile, QObject* parent, WebBrowserClient* client)
      : QWebEnginePage(profile, parent), client_(client) {
    Restrict(settings());
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool /*isMainFrame*/) override {
    return client_->AllowNavigation(url);
  }
  // No page is made here for a new window: the engine then hands the
  // request to newWindowRequested (see EngineBrowser), which decides it.
  QWebEnginePage* createWindow(WebWindowType /*type*/) override { return nullptr; }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/, const QString& /*message*/,
                                int /*lineNumber*/, const QString& /*sourceID*/) override {}

 private:
  WebBrowserClient* client_;
};

// Takes up the new window the engine made for a page's request, so that the
// engine is done with it, and loads nothing in it: every navigation is
// refused, and it runs no script. Shown nowhere, and deleted as soon as the
// engine has handed the window over.
class DiscardedWindow : public QWebEnginePage {
 public:
  DiscardedWindow(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    Restrict(settings());
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  }

 protected:
  bool acceptNavigationRequest(const QUrl& /*url*/, NavigationType /*type*/, bool /*isMainFrame*/) override {
    return false;
  }
  QWebEnginePage* createWindow(WebWindowType /*type*/) override { return nullptr; }
};

class EngineBrowser : public QWebEngineView, public WebBrowser {
 public:
  EngineBrowser(QWidget* parent, WebBrowserClient* client) : QWebEngineView(parent) {
    auto* page = new BrowserPage(QWebEngineProfile::defaultProfile(), this, client);
    setPage(page);
    connect(page, &QWebEnginePage::loadingChanged, this, [client](const QWebEngineLoadingInfo& info) {
      client->PageLoadingChanged(State(info.status()), info.url());
    });
    connect(page, &QWebEnginePage::urlChanged, this, [client](const QUrl& url) { client->PageUrlChanged(url); });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [client](QWebEnginePage::RenderProcessTerminationStatus status, int) {
              client->PageProcessEnded(status != QWebEnginePage::NormalTerminationStatus);
            });
    // A page asks for a new window (a click on a link meant for a new
    // window, a middle click, a script run by a click; a script on its own
    // gets none, see Restrict): a web page the window allows opens in this
    // view instead, anything else is refused. Either way the request is taken
    // up by a window that loads nothing and is then deleted, so that no new
    // window is left to the engine.
    connect(page, &QWebEnginePage::newWindowRequested, this, [this, client](QWebEngineNewWindowRequest& request) {
      auto* discarded = new DiscardedWindow(this->page()->profile(), this);
      request.openIn(discarded);
      discarded->deleteLater();
      const QUrl url = request.requestedUrl();
      if (!IsWebAddress(url) || !client->AllowNavigation(url)) return;
      // Loaded once the engine is done with the request, and not at all
      // when this view is gone by then.
      QMetaObject::invokeMethod(this, [this, url] { load(url); }, Qt::QueuedConnection);
    });
  }

  QWidget* Widget() override { return this; }
  void Load(const QUrl& url) override { load(url); }
  void Back() override { back(); }
  void Forward() override { forward(); }
  void Reload() override { reload(); }
  void Stop() override { stop(); }
  bool CanGoBack() const override { return history()->canGoBack(); }
  bool CanGoForward() const override { return history()->canGoForward(); }
  bool IsLoading() const override { return page()->isLoading(); }
  QString Title() const override { return title(); }
  QUrl Url() const override { return url(); }
  void RunScript(const QString& script) override { page()->runJavaScript(script); }
  qint64 PageProcessId() const override { return page()->renderProcessPid(); }

 private:
  // Only a web page is worth a new window: the blank page or no address at
  // all leaves nothing to show in this one.
  static bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
  }

  static PageLoading State(QWebEngineLoadingInfo::LoadStatus status) {
    switch (status) {
      case QWebEngineLoadingInfo::LoadStartedStatus: return PageLoading::Started;
      case QWebEngineLoadingInfo::LoadSucceededStatus: return PageLoading::Succeeded;
      case QWebEngineLoadingInfo::LoadFailedStatus: return PageLoading::Failed;
      case QWebEngineLoadingInfo::LoadStoppedStatus: break;
    }
    return PageLoading::Stopped;
  }
};

}  // namespace
}  // namespace qra::shell

extern "C" Q_DECL_EXPORT qra::shell::WebBrowser* qra_create_web_browser(QWidget* parent,
                                                                         qra::shell::WebBrowserClient* client,
                                                                         int interfaceVersion) {
  if (interfaceVersion != qra::shell::kWebBrowserInterfaceVersion || !client) return nullptr;
  qra::shell::PrepareEngine();
  return new qra::shell::EngineBrowser(parent, client);
}
