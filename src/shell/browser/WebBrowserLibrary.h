#pragma once
// Loading the place-search window's browser (WebBrowser.h) from its library
// on first use:
//
//   QString problem;
//   qra::shell::WebBrowser* browser = qra::shell::CreateWebBrowser(this, *this, problem);
//   if (!browser) { ... say `problem` in place of the page ... }
//
// The library (kWebBrowserLibraryName) is looked for beside the program, then
// where it is installed, then in the build tree it was built in.
#include <QString>
#include <QStringList>

#include "shell/browser/WebBrowser.h"

namespace qra::shell {

inline constexpr char kWebBrowserLibraryName[] = "libqra-webbrowser.so";

// Why the browser cannot be started here, or an empty text when nothing is
// known against it: its library or its helper program QtWebEngineProcess is
// missing, or this system allows its sandbox no user namespaces. Loads
// nothing.
QString WebBrowserProblem();

// Loads the library when it is not loaded yet and makes a browser in
// `parent`; nullptr, with the reason in `problem`, when that fails.
WebBrowser* CreateWebBrowser(QWidget* parent, WebBrowserClient& client, QString& problem);

// The places looked in, in order, and the library found there (empty when
// none).
QStringList WebBrowserLibraryCandidates();
QString WebBrowserLibraryPath();

// Tests: look only at `path` (empty: the usual places again).
void SetWebBrowserLibraryPath(const QString& path);

}  // namespace qra::shell
