#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

#include "DialogHooks.h"
#include "TestHooks.h"
#include "platform/ProcessSetUp.h"
#include "shell/ui/StartUp.h"

namespace {

// Empties the message and address logs before each test.
class ClearLogs : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& /*info*/) override {
    qra::test::MessageLog::Clear();
    qra::test::UrlLog::Clear();
    qra::test::DialogLog::Clear();
    qra::test::PrintLog::Clear();
    qra::test::ResetQuitRequests();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // As the program's main() does first: a write past a file-size limit fails
  // with "File too large" instead of ending the process.
  qra::platform::SetUpProcess();
  // Windows under test never reach a real display. The pretended screen is
  // roomy, so that a window's pictures show all of it; tests of how windows
  // fit a smaller screen size the main window themselves. Only the tests
  // that need a real X server (where nothing but the program itself gives a
  // window the keyboard back) run on one: tests/tooling/on_x_display.cpp
  // starts it and asks for it with QRA_TEST_PLATFORM=xcb.
  QTemporaryDir screenFolder;
  if (const char* platform = std::getenv("QRA_TEST_PLATFORM"); platform && std::string_view(platform) == "xcb") {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    const QString screenFile = screenFolder.filePath(QStringLiteral("screen.json"));
    QFile screen(screenFile);
    if (screen.open(QIODevice::WriteOnly)) {
      screen.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1920, "height": 1200,
                                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      screen.close();
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenFile.toStdString()).c_str(), 1);
  }
  QApplication app(argc, argv);
  // As the program's main() does: it quits through the exit screen, Enter
  // presses the focused button, Alt and a letter open the menus of the
  // window in use.
  qra::shell::SetUpApplication();
  ::testing::InitGoogleTest(&argc, argv);
  qra::test::InstallTestHooks();
  qra::test::InstallDialogHooks();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearLogs);
  return RUN_ALL_TESTS();
}
