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
#include "muhurtha/frmMuhurthaMain.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "signstar/SignStarInput.h"
#include "signstar/ui/SignStarResultForm.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;

struct View {
  std::string window;
  std::string what;
  std::function<void(Form&)> show;  // brings the page to the front
};

std::vector<QWidget*> TabStops(Form& form) {
  std::vector<QWidget*> stops;
  for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
    if (!form.isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy()) continue;
    if (w->isEnabled() && w->isVisibleTo(&form)) stops.push_back(w);
  }
  return stops;
}

void MuhurthaPage(Form& form, const char* page) {
  auto* w = qobject_cast<frmMuhurthaMain*>(&form);
  ASSERT_NE(w, nullptr);
  w->BringToFront(w->findChild<QWidget*>(QString::fromLatin1(page)));
  if (std::string_view(page) == "picResultMuhurtha") w->BringToFront(w->picMuhurthaResult);
}

TEST(FocusLook, EveryControlShowsWhenItHasTheKeyboard) {
  using qra::signstar::SignStarKind;
  qra::signstar::BirthInputValues birth{8, 15, 1975, 10, 30, 5, 30, 77, 13, 28, 39, true, false, false};
  for (SignStarKind kind : {SignStarKind::Lagna, SignStarKind::Rashi, SignStarKind::Nakshatra}) {
    qra::signstar::RunSignStarCalculation(kind, birth);
  }
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
  const auto none = [](Form&) {};
  std::vector<View> views;
  for (const char* window : {"MDI", "frmAbout", "frmNagScreen2", "frmMainJanam", "frmDisplayJanam",
                             "frmDivisionalMain", "frmDivisionalDisplay", "frmMainRashi", "frmMainLagna",
                             "frmMainNakshatra", "frmSaveLagna", "frmSaveRashi", "frmSaveNakshatra",
                             "frmMuhurthaTimeZone"}) {
    views.push_back({window, "", none});
  }
  for (const char* page : {"picMainScreen", "picSearchMode", "picBirthDetails", "picResultMuhurtha"}) {
    views.push_back({"frmMuhurthaMain", page, [page](Form& f) { MuhurthaPage(f, page); }});
  }
  for (const auto& [window, pages] : {std::pair{"frmResultLagna", 8}, std::pair{"frmResultRashi", 8},
                                      std::pair{"frmResultNakshatra", 6}}) {
    for (int page = 1; page <= pages; ++page) {
      views.push_back({window, "page " + std::to_string(page), [page](Form& f) {
                         auto* result = qobject_cast<qra::signstar::ui::SignStarResultForm*>(&f);
                         ASSERT_NE(result, nullptr);
                         result->ShowPage(page);
                       }});
    }
  }
  for (const View& view : views) {
    SCOPED_TRACE(view.window + " " + view.what);
    qra::test::UnloadAllForms();
    Form* form = Forms::Load(view.window);
    ASSERT_NE(form, nullptr);
    form->Show();
    if (view.window != "MDI") qra::platform::SetPicMainVisible(false);
    view.show(*form);
    qra::test::ActivateWindowOf(form);
    const std::vector<QWidget*> stops = TabStops(*form);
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
