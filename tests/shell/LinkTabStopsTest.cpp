// Every link label of every window is a stop of the Tab order where it
// stands on its page, also on the pages a window brings to the front later:
// each window's ring of Tab stops reads in order (every stop stands below the
// one before it, in a column to its right, or in the tab strip before it)
// and goes back once, where the ring closes.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "TabSteps.h"
#include "TestHooks.h"
#include "WindowViews.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "shell/MDI.h"
#include "shell/ui/LinkLabel.h"

namespace {

using qra::platform::Form;
using qra::platform::Forms;
using qra::shell::LinkLabel;

QRect Place(Form& form, QWidget* w) { return {w->mapTo(&form, QPoint(0, 0)), w->size()}; }

// `a` comes before `b` in reading order: above it, in a column to its left,
// or holding it (a tab strip before the fields of its pages).
bool ReadsBefore(const QRect& a, const QRect& b) {
  constexpr int kSlack = 2;
  return a.bottom() <= b.top() + kSlack || a.right() <= b.left() + kSlack || a.contains(b);
}

std::string Name(QWidget* w) { return w ? w->objectName().toStdString() : std::string("(nothing)"); }

using qra::test::WindowView;
using qra::test::ShowMuhurthaPage;
using qra::test::ShowResultPage;
using qra::test::TabStops;

TEST(LinkTabStops, EveryLinkLabelIsATabStopWhereItStands) {
  qra::test::ComputeSignStarResults();
  qra::platform::SetScreenOverride(qra::platform::ScreenMetrics{1366, 768, 96.0, 96.0});
  const auto none = [](Form&) {};
  const WindowView views[] = {
      {"MDI", "", none},
      {"frmAbout", "", none},
      {"frmNagScreen2", "", none},
      {"frmMainJanam", "", none},
      {"frmDivisionalMain", "", none},
      {"frmMainRashi", "", none},
      {"frmMainLagna", "", none},
      {"frmMainNakshatra", "", none},
      {"frmResultLagna", "first page", [](Form& f) { ShowResultPage(f, 1); }},
      {"frmResultLagna", "About page", [](Form& f) { ShowResultPage(f, -1); }},
      {"frmResultRashi", "first page", [](Form& f) { ShowResultPage(f, 1); }},
      {"frmResultRashi", "About page", [](Form& f) { ShowResultPage(f, -1); }},
      {"frmResultNakshatra", "first page", [](Form& f) { ShowResultPage(f, 1); }},
      {"frmResultNakshatra", "About page", [](Form& f) { ShowResultPage(f, -1); }},
      {"frmSaveLagna", "", none},
      {"frmSaveRashi", "", none},
      {"frmSaveNakshatra", "", none},
      {"frmMuhurthaMain", "activity page", [](Form& f) { ShowMuhurthaPage(f, "picMainScreen"); }},
      {"frmMuhurthaMain", "chosen-moment page", [](Form& f) { ShowMuhurthaPage(f, "picSearchMode"); }},
      {"frmMuhurthaMain", "birth page", [](Form& f) { ShowMuhurthaPage(f, "picBirthDetails"); }},
      {"frmMuhurthaMain", "analysis page", [](Form& f) { ShowMuhurthaPage(f, "picResultMuhurtha"); }},
  };
  for (const WindowView& view : views) {
    SCOPED_TRACE(std::string(view.window) + " " + view.what);
    qra::test::UnloadAllForms();
    Form* form = Forms::Load(view.window);
    ASSERT_NE(form, nullptr);
    form->Show();
    view.show(*form);
    qra::test::ActivateWindowOf(form);
    const std::vector<QWidget*> stops = TabStops(*form);
    ASSERT_FALSE(stops.empty());
    // The ring reads in order and goes back once, where it closes.
    std::vector<std::string> backward;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      QWidget* a = stops[i];
      QWidget* b = stops[(i + 1) % stops.size()];
      if (!ReadsBefore(Place(*form, a), Place(*form, b))) backward.push_back(Name(a) + " -> " + Name(b));
    }
    EXPECT_EQ(backward.size(), 1u) << ::testing::PrintToString(backward);

    int links = 0;
    for (LinkLabel* link : form->findChildren<LinkLabel*>()) {
      if (!link->isVisibleTo(form)) continue;
      SCOPED_TRACE(Name(link));
      if (link->focusPolicy() == Qt::NoFocus) {
        // Only the launcher's captions that are no links are left out.
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
        continue;
      }
      ++links;
      const auto at = std::find(stops.begin(), stops.end(), link);
      ASSERT_NE(at, stops.end());
      // Tab and Shift+Tab from the link reach its neighbours in the ring.
      const std::size_t index = static_cast<std::size_t>(at - stops.begin());
      link->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), link);
      if (index + 1 < stops.size()) {
        EXPECT_EQ(qra::test::PressTab(), stops[index + 1]);
      }
      link->setFocus(Qt::TabFocusReason);
      if (index > 0) {
        EXPECT_EQ(qra::test::PressTab(Qt::ShiftModifier), stops[index - 1]);
      }
    }
    EXPECT_GT(links, 0);
  }
  qra::test::UnloadAllForms();
  qra::platform::SetScreenOverride(std::nullopt);
}

}  // namespace
