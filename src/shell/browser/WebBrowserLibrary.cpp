#include "shell/browser/WebBrowserLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <cerrno>
#include <map>
#include <memory>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qra::shell {
namespace {

QString& PathOverride() {
  static QString path;
  return path;
}

// Where the browser looks for its helper program, in its own order.
QString HelperProgram() {
  const QString name = QStringLiteral("QtWebEngineProcess");
  const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
  if (!fromEnvironment.isEmpty()) return QFileInfo::exists(fromEnvironment) ? fromEnvironment : QString();
  const QString folders[] = {QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath),
                             QCoreApplication::applicationDirPath()};
  for (const QString& folder : folders) {
    const QString candidate = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(candidate)) return candidate;
  }
  return {};
}

bool SandboxWanted() {
  return !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") &&
         !qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox") &&
         !qEnvironmentVariableIsSet("CHROME_DEVEL_SANDBOX") && geteuid() != 0;
}

// The browser's sandbox needs new user, process and network namespaces;
// without them the browser would end the whole program. Tried once, in a
// child process that does nothing else.
bool NamespacesAllowed() {
  static const bool allowed = [] {
    const pid_t child = fork();
    if (child < 0) return true;  // cannot tell: let the browser try
    if (child == 0) _exit(unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0 ? 0 : 1);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
      if (errno != EINTR) return true;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return allowed;
}

// While the engine is loaded into a running program it warns that it should
// have been set up before the application object; it is set up at once
// (QtWebEngineCore::initialize in the library), so those two lines are not
// shown. Every other message passes.
class QuietEngineStart {
 public:
  QuietEngineStart() { previous_ = qInstallMessageHandler(&Filter); }
  ~QuietEngineStart() { qInstallMessageHandler(previous_); }
  QuietEngineStart(const QuietEngineStart&) = delete;
  QuietEngineStart& operator=(const QuietEngineStart&) = delete;

 private:
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
         message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before")))) {
      return;
    }
    if (previous_) previous_(type, context, message);
  }
  static inline QtMessageHandler previous_ = nullptr;
};

// The loaded library's entry point by the file it came from; a library once
// loaded stays for the life of the process.
CreateWebBrowserFunction LoadEntryPoint(const QString& path, QString& problem) {
  static std::map<QString, CreateWebBrowserFunction> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  auto library = std::make_unique<QLibrary>(path);
  library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!library->load()) {
    problem = QStringLiteral("Its library %1 could not be loaded: %2").arg(path, library->errorString());
    return nullptr;
  }
  auto create = reinterpret_cast<CreateWebBrowserFunction>(library->resolve(kCreateWebBrowserSymbol));
  if (!create) {
    problem = QStringLiteral("Its library %1 is not the place-search browser.").arg(path);
    return nullptr;
  }
  library.release();  // kept loaded
  loaded.emplace(path, create);
  return create;
}

}  // namespace

QStringList WebBrowserLibraryCandidates() {
  if (!PathOverride().isEmpty()) return {PathOverride()};
  const QString name = QString::fromLatin1(kWebBrowserLibraryName);
  const QDir programFolder(QCoreApplication::applicationDirPath());
  QStringList candidates{programFolder.filePath(name),
                         QDir::cleanPath(programFolder.filePath(QStringLiteral(QRA_WEB_BROWSER_INSTALL_DIR)) +
                                         QLatin1Char('/') + name),
                         QStringLiteral(QRA_WEB_BROWSER_BUILD_DIR) + QLatin1Char('/') + name};
  candidates.removeDuplicates();
  return candidates;
}

QString WebBrowserLibraryPath() {
  for (const QString& candidate : WebBrowserLibraryCandidates()) {
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return {};
}

void SetWebBrowserLibraryPath(const QString& path) { PathOverride() = path; }

QString WebBrowserProblem() {
  if (WebBrowserLibraryPath().isEmpty()) {
    return QStringLiteral("Its library %1 was not found.").arg(QString::fromLatin1(kWebBrowserLibraryName));
  }
  if (HelperProgram().isEmpty()) {
    return QStringLiteral("Its helper program QtWebEngineProcess was not found.");
  }
  if (SandboxWanted() && !NamespacesAllowed()) {
    return QStringLiteral("This system does not allow the browser's sandbox (user namespaces are switched off).");
  }
  return {};
}

WebBrowser* CreateWebBrowser(QWidget* parent, WebBrowserClient& client, QString& problem) {
  problem = WebBrowserProblem();
  if (!problem.isEmpty()) return nullptr;
  const QuietEngineStart quiet;
  const CreateWebBrowserFunction create = LoadEntryPoint(WebBrowserLibraryPath(), problem);
  if (!create) return nullptr;
  WebBrowser* browser = create(parent, &client, kWebBrowserInterfaceVersion);
  if (!browser) problem = QStringLiteral("Its library belongs to another version of this program.");
  return browser;
}

}  // namespace qra::shell
