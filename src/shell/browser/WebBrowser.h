#pragma once
// The embedded web browser of the place-search window, seen through a small
// interface. The browser itself (Qt WebEngine) lives in a library of its own,
// loaded when the first place search opens (WebBrowserLibrary.h), so that the
// program does not carry the web engine and its OpenGL stack from the start.
//
// The library and the program meet only here: plain interfaces and Qt types,
// no state of the program's own libraries. The library exports one function,
// kCreateWebBrowserSymbol, of type CreateWebBrowserFunction.
#include <QString>
#include <QUrl>
#include <QtGlobal>

class QWidget;

namespace qra::shell {

enum class PageLoading { Started, Succeeded, Failed, Stopped };

// What the browser tells the window that holds it (on the UI thread).
class WebBrowserClient {
 public:
  // A navigation started, or ended (loaded, failed and showing an error
  // page, or stopped).
  virtual void PageLoadingChanged(PageLoading state, const QUrl& url) = 0;
  virtual void PageUrlChanged(const QUrl& url) = 0;
  // The page's process has ended; `unexpectedly` unless it was asked to.
  virtual void PageProcessEnded(bool unexpectedly) = 0;
  // Asked before every navigation, typed or from a page (links, forms,
  // scripts, redirects, frames, new windows): false refuses it, and nothing
  // is handed to the desktop either.
  virtual bool AllowNavigation(const QUrl& url) = 0;

 protected:
  ~WebBrowserClient() = default;
};

// The browser: a page area (a widget of the parent given when it was made,
// deleted with it) and the operations the window needs.
class WebBrowser {
 public:
  virtual ~WebBrowser() = default;

  virtual QWidget* Widget() = 0;
  virtual void Load(const QUrl& url) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Reload() = 0;
  virtual void Stop() = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual bool IsLoading() const = 0;
  virtual QString Title() const = 0;
  virtual QUrl Url() const = 0;
  // Runs a script in the page; its result is not awaited.
  virtual void RunScript(const QString& script) = 0;
  // The page's process (0 while there is none).
  virtual qint64 PageProcessId() const = 0;
};

// Changes whenever the interface above changes, so that a library built
// against another version is refused instead of called.
inline constexpr int kWebBrowserInterfaceVersion = 1;

// The library's one exported function: makes a browser in `parent` that
// reports to `client` (which outlives it), or returns nullptr when
// `interfaceVersion` is not the library's.
using CreateWebBrowserFunction = WebBrowser* (*)(QWidget* parent, WebBrowserClient* client, int interfaceVersion);
inline constexpr char kCreateWebBrowserSymbol[] = "qra_create_web_browser";

}  // namespace qra::shell
