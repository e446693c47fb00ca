#include "platform/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "TestHooks.h"
#include "platform/Screen.h"

namespace {

using qra::platform::Form;
using qra::platform::FormKind;
using qra::platform::Forms;

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class frmTestInput : public Form {
 public:
  frmTestInput() {
    SetCaption(QStringLiteral("Test Input"));
    SetClientSizeTwips(6000, 4500);
    auto* layout = new QVBoxLayout(this);
    cmdNext = new QPushButton(QStringLiteral("Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    layout->addWidget(cmdNext);
  }
  QPushButton* cmdNext;
  bool cancelUnload = false;

 protected:
  void Form_Load() override {
    Events().push_back("load input");
    PlaceAtTopCentre();
  }
  void Form_Unload(bool& cancel) override {
    Events().push_back("unload input");
    cancel = cancelUnload;
    qra::platform::SetPicMainVisible(true);
  }
};
QRA_REGISTER_FORM(frmTestInput)

class frmTestResult : public Form {
 protected:
  void Form_Load() override { Events().push_back("load result"); }
  void Form_Unload(bool&) override { Events().push_back("unload result"); }
};
QRA_REGISTER_FORM(frmTestResult)

class frmTestDialog : public Form {
 public:
  frmTestDialog() : Form(FormKind::TopLevel) { SetClientSizeTwips(3000, 1500); }
};

// Not registered: known by its class name only.
class frmUnregistered : public Form {};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qra::test::UnloadAllForms();
    Events().clear();
    qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1024, 768, 96.0, 96.0});
  }
  void TearDown() override {
    qra::test::UnloadAllForms();
    qra::platform::SetScreenOverride(std::nullopt);
  }
};

TEST_F(FormTest, TouchingLoadsOnceAndUnloadDestroys) {
  EXPECT_FALSE(Forms::IsLoaded<frmTestInput>());
  frmTestInput& first = Forms::Get<frmTestInput>();
  Forms::Get<frmTestInput>();
  EXPECT_TRUE(Forms::IsLoaded<frmTestInput>());
  EXPECT_EQ(first.objectName(), QStringLiteral("frmTestInput"));
  EXPECT_EQ(Events(), (std::vector<std::string>{"load input"}));

  QPointer<frmTestInput> watch(&first);
  EXPECT_TRUE(Forms::Unload<frmTestInput>());
  EXPECT_FALSE(Forms::IsLoaded<frmTestInput>());
  qra::test::FlushDeletes();
  EXPECT_TRUE(watch.isNull());

  Forms::Get<frmTestInput>();  // a fresh window, loaded again
  EXPECT_EQ(Events(), (std::vector<std::string>{"load input", "unload input", "load input"}));
}

TEST_F(FormTest, UnloadingAWindowThatIsNotLoadedDoesNothing) {
  EXPECT_TRUE(Forms::Unload<frmTestInput>());
  EXPECT_TRUE(Forms::Unload("frmNoSuchWindow"));
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(Forms::IsLoaded<frmTestInput>());
}

TEST_F(FormTest, UnloadHandlerCanCancel) {
  Forms::Get<frmTestInput>().cancelUnload = true;
  EXPECT_FALSE(Forms::Unload<frmTestInput>());
  EXPECT_TRUE(Forms::IsLoaded<frmTestInput>());
  Forms::Get<frmTestInput>().cancelUnload = false;
  EXPECT_TRUE(Forms::Unload<frmTestInput>());
}

TEST_F(FormTest, UnloadAllGoesInTheGivenOrderAndSkipsUnloaded) {
  Forms::Get<frmTestInput>();
  Forms::Get<frmTestResult>();
  Events().clear();
  Forms::UnloadAll({"frmTestResult", "frmMissing", "frmTestInput"});
  EXPECT_EQ(Events(), (std::vector<std::string>{"unload result", "unload input"}));
  EXPECT_FALSE(Forms::IsLoaded<frmTestInput>());
  EXPECT_FALSE(Forms::IsLoaded<frmTestResult>());
}

TEST_F(FormTest, RegisteredWindowsLoadByName) {
  EXPECT_TRUE(Forms::IsRegistered("frmTestInput"));
  Form* byName = Forms::Load("frmTestInput");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName, &Forms::Get<frmTestInput>());
  EXPECT_NE(dynamic_cast<frmTestInput*>(byName), nullptr);

  // Unknown names load only through a fallback.
  EXPECT_EQ(Forms::Load("frmNotThere"), nullptr);
  Form* stand = Forms::Load("frmNotThere", [] { return new Form(); });
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->objectName(), QStringLiteral("frmNotThere"));
  EXPECT_TRUE(Forms::IsLoaded("frmNotThere"));

  EXPECT_EQ(Forms::NameOf<frmUnregistered>(), "frmUnregistered");
}

TEST_F(FormTest, MdiChildIsVisibleInTheMainWindowAsSoonAsLoaded) {
  frmTestInput& input = Forms::Get<frmTestInput>();
  ASSERT_NE(input.SubWindow(), nullptr);
  EXPECT_EQ(input.SubWindow()->mdiArea(), qra::platform::MainWindow().MdiArea());
  EXPECT_TRUE(input.Visible());
  EXPECT_TRUE(qra::platform::MainWindow().MainWidget()->isVisible());
  EXPECT_EQ(input.windowTitle(), QStringLiteral("Test Input"));

  // Placed by its load handler: centred in the MDI area, top = 0.
  const double areaWidth =
      qra::platform::PixelsToTwipsX(qra::platform::MainWindow().MdiArea()->viewport()->width());
  EXPECT_GT(areaWidth, input.Width());
  EXPECT_NEAR(input.Left(), (areaWidth - input.Width()) / 2, 15.0);
  EXPECT_EQ(input.Top(), 0.0);
  EXPECT_GE(input.Width(), 6000.0);

  input.SetVisible(false);
  EXPECT_FALSE(input.Visible());
  EXPECT_TRUE(Forms::IsLoaded<frmTestInput>());
  input.Show();
  EXPECT_TRUE(input.Visible());
}

TEST_F(FormTest, CloseBoxUnloadsLikeUnload) {
  frmTestInput& input = Forms::Get<frmTestInput>();
  Events().clear();
  input.SubWindow()->close();
  EXPECT_EQ(Events(), (std::vector<std::string>{"unload input"}));
  EXPECT_FALSE(Forms::IsLoaded<frmTestInput>());

  frmTestDialog& dialog = Forms::Get<frmTestDialog>();
  dialog.Show();
  dialog.close();
  EXPECT_FALSE(Forms::IsLoaded<frmTestDialog>());
}

TEST_F(FormTest, AWindowCanHandOnAndUnloadItselfInsideItsOwnHandler) {
  frmTestInput& input = Forms::Get<frmTestInput>();
  QObject::connect(input.cmdNext, &QPushButton::clicked, &input, [&input] {
    Forms::Get<frmTestResult>().Show();
    Forms::Unload(input);
    qra::platform::SetPicMainVisible(false);
  });
  qra::platform::SetPicMainVisible(false);
  Events().clear();
  input.cmdNext->click();
  EXPECT_EQ(Events(), (std::vector<std::string>{"load result", "unload input"}));
  EXPECT_FALSE(Forms::IsLoaded<frmTestInput>());
  EXPECT_TRUE(Forms::IsLoaded<frmTestResult>());
  EXPECT_FALSE(qra::platform::PicMainVisible());
  qra::test::FlushDeletes();
}

TEST_F(FormTest, UnloadInsideItsOwnUnloadHandlerDoesNotRecurse) {
  struct frmSelfUnload : Form {
    int unloads = 0;
    void Form_Unload(bool&) override {
      ++unloads;
      Forms::Unload(*this);
    }
  };
  auto& form = Forms::Get<frmSelfUnload>();
  QPointer<Form> watch(&form);
  EXPECT_TRUE(Forms::Unload(form));
  EXPECT_EQ(form.unloads, 1);
  qra::test::FlushDeletes();
  EXPECT_TRUE(watch.isNull());
}

TEST_F(FormTest, ModalWindowsShowWithoutBlockingUnderTest) {
  frmTestDialog& dialog = Forms::Get<frmTestDialog>();
  dialog.ShowModal();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(dialog.SubWindow(), nullptr);
  dialog.CentreOnScreen();
  EXPECT_NEAR(dialog.Left(), (15360.0 - dialog.Width()) / 2, 15.0);
}

}  // namespace
