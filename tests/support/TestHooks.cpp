/*
 * Keeps one shared Logs object, reached through TheLogs, which the hooks that InstallTestHooks
 * sets up fill and the MessageLog, UrlLog and quit-count functions read or clear. Message boxes
 * are recorded, and Yes/No boxes are answered from a queue. InstallTestHooks must run once before
 * any of this; ResetQuitRequests puts the counting quit handler back each time it is called.
 */
#include "TestHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "platform/Form.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "shell/MDI.h"
#include "shell/ui/Quit.h"

namespace qra::test {
namespace {

// Built on first use as a function-local static, so every hook and accessor shares the same
// instance.
struct Logs {
  std::vector<platform::MsgRequest> boxes;
  std::deque<platform::MsgAnswer> answers;
  QStringList urls;
  int quitRequests = 0;
};

Logs& TheLogs() {
  static Logs logs;
  return logs;
}

// Empty until InstallTestHooks runs, so SettingsFolder gives an empty QString before then.
std::unique_ptr<QTemporaryDir>& SettingsDir() {
  static std::unique_ptr<QTemporaryDir> dir;
  return dir;
}

}  // namespace

const std::vector<platform::MsgRequest>& MessageLog::Boxes() { return TheLogs().boxes; }

QStringList MessageLog::Texts() {
  QStringList texts;
  for (const auto& box : TheLogs().boxes) texts << box.text;
  return texts;
}

void MessageLog::QueueAnswer(platform::MsgAnswer answer) { TheLogs().answers.push_back(answer); }

// Unused queued answers are dropped too, so they cannot answer a later test's boxes.
void MessageLog::Clear() {
  TheLogs().boxes.clear();
  TheLogs().answers.clear();
}

const QStringList& UrlLog::Urls() { return TheLogs().urls; }

void UrlLog::Clear() { TheLogs().urls.clear(); }

int QuitRequests() { return TheLogs().quitRequests; }

void ResetQuitRequests() {
  TheLogs().quitRequests = 0;
  shell::SetQuitHandler([] { ++TheLogs().quitRequests; });
}

QString SettingsFolder() { return SettingsDir() ? SettingsDir()->path() : QString(); }

void InstallTestHooks() {
  platform::SetMsgBoxHook([](const platform::MsgRequest& request) {
    Logs& logs = TheLogs();
    logs.boxes.push_back(request);
    // OK boxes take no queued answer, so the queue serves only Yes/No boxes, in order.
    if (request.buttons == platform::MsgButtons::OK) return platform::MsgAnswer::OK;
    if (logs.answers.empty()) return platform::MsgAnswer::No;
    const platform::MsgAnswer answer = logs.answers.front();
    logs.answers.pop_front();
    return answer;
  });
  platform::SetUrlOpenerHook([](const QString& address) { TheLogs().urls << address; });
  SettingsDir() = std::make_unique<QTemporaryDir>();
  platform::SetSettingsFolder(SettingsDir()->path());
  platform::Forms::SetModalNonBlocking(true);
  shell::InstallMainWindow();
  ResetQuitRequests();
}

void UnloadAllForms() {
  // Unload handlers may load other windows; a few passes settle it.
  for (int pass = 0; pass < 5 && !platform::Forms::LoadedForms().empty(); ++pass) {
    for (platform::Form* form : platform::Forms::LoadedForms()) platform::Forms::Unload(*form);
  }
  FlushDeletes();
}

// A null receiver makes Qt run the deleteLater requests pending for every object.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace qra::test
