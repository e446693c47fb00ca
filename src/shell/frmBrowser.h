#pragma once
// The place-search window: a small web browser that searches the web for the
// coordinates of the place handed over by a calculator's place-search button
// (strSearchCity, strSearchState, strSearchCountry in shell/ui/PlaceSearch.h).
// Every time it loads it writes the search form into a blank page, fills it
// with "Latitude Longitude " and the place and submits it once; after that it
// is a plain browser with an address box, a history of visited addresses and
// a toolbar (Back, Forward, Stop, Refresh, Home, Search).
//
// From the keyboard: Enter in the address box goes to the typed address;
// Alt+Left, Alt+Right, Escape, F5 and Alt+Home press Back, Forward, Stop,
// Refresh and Home wherever the focus is in the window; Search is the Tab
// stop after the address box; the platform's Close key (Ctrl+W) closes the
// window, and the keyboard goes back to the main window.
//
// Callers open it through ShowPlaceSearch(); it is a top-level window that may
// outlive the main window. The engine's addresses are in shell/SearchEngine.h.
//
// The embedded browser (Qt WebEngine) is loaded from a library of its own
// when the first place search opens (shell/browser/WebBrowserLibrary.h), so
// the program does not carry it before. It shows web pages only: http and
// https addresses and the blank page; a typed address of any other kind is
// refused with a message, and any other navigation a page starts (file:,
// mailto: and other programs' addresses) is refused without one. Nothing is
// handed from a page to the desktop. A page's script opens no window of its
// own accord; a web page a click asks to open in a new window opens in this
// one instead.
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
#include "shell/browser/WebBrowser.h"
#include "shell/ui/LinkLabel.h"

namespace qra::shell {

class frmBrowser : public platform::Form, private WebBrowserClient {
  Q_OBJECT

 public:
  frmBrowser();
  ~frmBrowser() override;

  QToolBar* tbToolBar;
  QWidget* Picture1;     // on the toolbar: the advert and the other program's name
  LinkLabel* Label61;    // advert, opens the home page
  QLabel* Label1;        // name of another program of ours
  QWidget* picAddress;   // under the toolbar: "&Address:" and the address box
  QLabel* lblAddress;
  QComboBox* cboAddress;  // address entry and history, most recent first
  QWidget* brwWebBrowser;  // the web view; a label saying why when there is none
  QPlainTextEdit* Text1;   // hidden: the search form page
  QTimer* timTimer;        // 5 ms, shows "Working..." while the browser is busy

  // The browser, nullptr when it could not be started.
  WebBrowser* Browser() const { return browser_; }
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
  // What the browser reports.
  void PageLoadingChanged(PageLoading state, const QUrl& url) override;
  void PageUrlChanged(const QUrl& url) override;
  void PageProcessEnded(bool unexpectedly) override;
  bool AllowNavigation(const QUrl& url) override;

  void BuildToolBar();
  void BuildBrowser();
  void Dock();
  static QUrl AddressOf(const QString& text);
  void Navigate(const QString& address);
  void SubmitSearchForm();
  void ShowBrowserMessage(const QString& text);

  WebBrowser* browser_ = nullptr;  // owned by its widget brwWebBrowser
  QAction* toolSeparator_ = nullptr;
  QLabel* lblBrowserMessage_ = nullptr;  // over the page when its process has ended
  QString searchText_;
  bool formSent_ = false;
  bool historyUpdate_ = false;
  bool navigationPending_ = false;  // asked for, not started yet
  bool loading_ = false;            // started, its notifications not handled yet
};

}  // namespace qra::shell
