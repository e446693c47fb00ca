// A copy of the program's start-up for the single-instance test, set up as
// main() sets up the program: message boxes print their text instead of
// waiting, and a started copy keeps running (holding its lock) until its
// standard input closes.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/MsgBox.h"
#include "platform/ProcessSetUp.h"
#include "platform/Settings.h"
#include "shell/ui/Quit.h"
#include "shell/ui/StartUp.h"

int main(int argc, char** argv) {
  qra::platform::SetUpProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  qra::platform::SetMsgBoxHook([](const qra::platform::MsgRequest& request) {
    std::printf("box: %s\n", request.text.toUtf8().constData());
    std::fflush(stdout);
    return qra::platform::MsgAnswer::No;
  });
  if (const char* folder = std::getenv("QRA_PROBE_SETTINGS")) qra::platform::SetSettingsFolder(QString::fromLocal8Bit(folder));
  qra::shell::SetQuitHandler([] {
    std::printf("quit\n");
    std::fflush(stdout);
  });
  if (!qra::shell::StartUp()) return 0;
  std::printf("running\n");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}
