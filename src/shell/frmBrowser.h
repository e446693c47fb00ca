#pragma once
// The place-search window: a small web browser that searches the web for the
// coordinates of the place handed over by a calculator's place-search button
// (strSearchCity, strSearchState, strSearchCountry in shell/ui/PlaceSearch.h).
// Every time it loads it writes the search form into a blank page, fills it
// with "Latitude Longitude " and the place and submits it once; after that it
// is a plain browser with an address box, a history of visited addresses and
// a toolbar (Back, Forward, Stop, Refresh, Home, Search).
//
// Callers open it through ShowPlaceSearch(); it is a top-level window that may
// outlive the main window. The engine's addresses are in shell/SearchEngine.h.
//
// The embedded browser is Qt WebEngine. PrepareWebBrowser() sets what it needs
// before the QApplication exists; it runs by itself when the program starts
// (this file's library is linked whole into the program) and may be called
// again from main() at no cost:
//
//   int main(int argc, char** argv) {
//     qra::shell::PrepareWebBrowser();
//     QApplication app(argc, argv);
//
// When the browser cannot be started the window still opens and says why in
// place of the page.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include "platform/Form.h"

class QWebEngineView;
class QWebEngineLoadingInfo;

namespace qra::shell {

// Before QApplication: shares OpenGL contexts (the browser draws through
// them), runs the browser without its sandbox when the program runs as root
// (the sandbox refuses root; ordinary users keep it), and keeps the browser's
// start-up report and log lines off the console. Settings the user has made
// in QTWEBENGINE_CHROMIUM_FLAGS, QTWEBENGINE_DISABLE_SANDBOX and
// QT_LOGGING_RULES are kept. Runs once; later calls do nothing.
void PrepareWebBrowser();

// Why the embedded browser cannot be started here, or an empty text when it
// can: its helper program is missing, or this system allows the sandbox no
// user namespaces.
QString WebBrowserProblem();

class frmBrowser : public platform::Form {
  Q_OBJECT

 public:
  frmBrowser();
  ~frmBrowser() override;

  QToolBar* tbToolBar;
  QWidget* Picture1;     // on the toolbar: the advert and the other program's name
  QLabel* Label61;       // advert, opens the home page
  QLabel* Label1;        // name of another program of ours
  QWidget* picAddress;   // under the toolbar: "&Address:" and the address box
  QLabel* lblAddress;
  QComboBox* cboAddress;  // address entry and history, most recent first
  QWidget* brwWebBrowser;  // the web view; a label saying why when there is none
  QPlainTextEdit* Text1;   // hidden: the search form page
  QTimer* timTimer;        // 5 ms, shows "Working..." while the browser is busy

  // The web view, nullptr when the browser could not be started.
  QWebEngineView* WebView() const { return view_; }
  // "Latitude Longitude " + city + " " + state + " " + country, set when loaded.
  QString SearchText() const { return searchText_; }
  // Page title and address as the caption and the history show them.
  QString LocationName() const;
  QString LocationURL() const;
  // True from a navigation's request until its page has finished or stopped.
  bool Busy() const;

  void brwWebBrowser_DocumentComplete(const QString& address);
  void brwWebBrowser_DownloadComplete();
  void cboAddress_Click();
  void cboAddress_KeyPress(int& KeyAscii);
  void tbToolBar_ButtonClick(const QString& key);
  void timTimer_Timer();
  void Label61_Click();
  void Form_Resize();

 protected:
  void Form_Load() override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar();
  void BuildBrowser();
  void Dock();
  void Navigate(const QString& address);
  void SubmitSearchForm();
  void OnLoadingChanged(const QWebEngineLoadingInfo& info);
  void ShowBrowserMessage(const QString& text);

  QWebEngineView* view_ = nullptr;
  QAction* toolSeparator_ = nullptr;
  QLabel* lblBrowserMessage_ = nullptr;  // over the page when its process has ended
  QString searchText_;
  bool formSent_ = false;
  bool historyUpdate_ = false;
  bool navigationPending_ = false;  // asked for, not started yet
  bool loading_ = false;            // started, its notifications not handled yet
};

}  // namespace qra::shell
