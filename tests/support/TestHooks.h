#pragma once
// What the shared offscreen test main installs for every Qt test:
//  - every message box is recorded and answered at once (MessageLog);
//  - every web address opened is recorded, no browser starts (UrlLog);
//  - the settings store lives in a temporary folder (SettingsFolder);
//  - modal windows (About, report windows) show and return at once;
//  - the main window is the program's MDI (qra::shell::InstallMainWindow);
//  - QuitApplication unloads the windows but only counts the end of the
//    process (QuitRequests) instead of ending the test program.
// Both logs are emptied before each test.
//
//   qra::test::MessageLog::QueueAnswer(qra::platform::MsgAnswer::Yes);
//   ... code that asks a Yes/No question ...
//   ASSERT_EQ(qra::test::MessageLog::Texts(), QStringList{"..."});
//   EXPECT_EQ(qra::test::MessageLog::Boxes()[0].icon, qra::platform::MsgIcon::Critical);
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/MsgBox.h"

namespace qra::test {

class MessageLog {
 public:
  // The boxes shown since the log was last cleared, oldest first.
  static const std::vector<platform::MsgRequest>& Boxes();
  static QStringList Texts();
  // Answers for the next Yes/No boxes, in order. When none is queued a
  // Yes/No box is answered No; an OK box always answers OK.
  static void QueueAnswer(platform::MsgAnswer answer);
  static void Clear();
};

class UrlLog {
 public:
  static const QStringList& Urls();
  static void Clear();
};

// How often QuitApplication asked to end the process since the last reset.
int QuitRequests();
void ResetQuitRequests();

// The temporary folder holding the settings store during the tests.
QString SettingsFolder();

// Installs the hooks above (the shared test main calls it once).
void InstallTestHooks();

// Unloads every loaded window (their unload handlers run) and deletes them.
void UnloadAllForms();

// Runs pending deletions, so that unloaded windows are really gone.
void FlushDeletes();

}  // namespace qra::test
