#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "DialogHooks.h"
#include "TestHooks.h"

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
  // Windows under test never reach a real display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  qra::test::InstallTestHooks();
  qra::test::InstallDialogHooks();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearLogs);
  return RUN_ALL_TESTS();
}
