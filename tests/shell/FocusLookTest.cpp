// Every control of every window that can take the keyboard shows when it has
// it: drawn with the focus, it looks otherwise than while another control of
// its window has it. The focus is put by code, as a window or a page that
// opens puts it, before any key is pressed: the style's focus look of
// buttons shows from the start, and the controls whose look would not change
// (boxes of several lines, text panels, rich-text boxes, a default button)
// have a focus frame.
#include <QApplication>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "TabSteps.h"
#include "TestHooks.h"
#include "WindowViews.h"
#include "platform/Form.h"
#include "platform/Screen.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;

using qra::test::WindowView;

TEST(FocusLook, EveryControlShowsWhenItHasTheKeyboard) {
  qra::test::ComputeSignStarResults();
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
  const auto none = [](Form&) {};
  std::vector<WindowView> views;
  for (const char* window : {"MDI", "frmAbout", "frmNagScreen2", "frmMainJanam", "frmDisplayJanam",
                             "frmDivisionalMain", "frmDivisionalDisplay", "frmMainRashi", "frmMainLagna",
                             "frmMainNakshatra", "frmSaveLagna", "frmSaveRashi", "frmSaveNakshatra",
                             "frmMuhurthaTimeZone"}) {
    views.push_back({window, "", none});
  }
  for (const char* page : {"picMainScreen", "picSearchMode", "picBirthDetails", "picResultMuhurtha"}) {
    views.push_back({"frmMuhurthaMain", page, [page](Form& f) { qra::test::ShowMuhurthaPage(f, page); }});
  }
  for (const auto& [window, pages] : {std::pair{"frmResultLagna", 8}, std::pair{"frmResultRashi", 8},
                                      std::pair{"frmResultNakshatra", 6}}) {
    for (int page = 1; page <= pages; ++page) {
      views.push_back({window, "page " + std::to_string(page), [page](Form& f) { qra::test::ShowResultPage(f, page); }});
    }
  }
  for (const WindowView& view : views) {
    SCOPED_TRACE(view.window + " " + view.what);
    qra::test::UnloadAllForms();
    Form* form = Forms::Load(view.window);
    ASSERT_NE(form, nullptr);
    form->Show();
    if (view.window != "MDI") qra::platform::SetPicMainVisible(false);
    view.show(*form);
    qra::test::ActivateWindowOf(form);
    const std::vector<QWidget*> stops = qra::test::TabStops(*form);
    ASSERT_GE(stops.size(), 2u);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      QWidget* control = stops[i];
      QWidget* other = stops[(i + 1) % stops.size()];
      control->setFocus(Qt::OtherFocusReason);
      EXPECT_TRUE(qra::test::ShowsItsFocus(control, other))
          << control->objectName().toStdString() << " (" << control->metaObject()->className() << ")";
    }
  }
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(std::nullopt);
}

}  // namespace
