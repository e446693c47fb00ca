#pragma once
// The windows and pages that the program-wide keyboard tests walk through:
// a window loaded and shown, one of its pages brought to the front, and its
// Tab stops in the order of its Tab ring.
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "muhurtha/frmMuhurthaMain.h"
#include "platform/Form.h"
#include "signstar/SignStarInput.h"
#include "signstar/ui/SignStarResultForm.h"

namespace qra::test {

struct WindowView {
  std::string window;
  std::string what;
  std::function<void(platform::Form&)> show;  // brings the page to the front
};

// The result windows of the Lagna, Rashi and Nakshatra calculators need a
// result to show: one birth computed by all three.
inline void ComputeSignStarResults() {
  using signstar::SignStarKind;
  const signstar::BirthInputValues birth{8, 15, 1975, 10, 30, 5, 30, 77, 13, 28, 39, true, false, false};
  for (SignStarKind kind : {SignStarKind::Lagna, SignStarKind::Rashi, SignStarKind::Nakshatra}) {
    signstar::RunSignStarCalculation(kind, birth);
  }
}

// Page `page` (from 1; -1 the last) of a result window.
inline void ShowResultPage(platform::Form& form, int page) {
  auto* result = qobject_cast<signstar::ui::SignStarResultForm*>(&form);
  ASSERT_NE(result, nullptr);
  result->ShowPage(page < 0 ? result->PageCount() : page);
}

// The Muhurtha window's page `page`, by its name; the analysis page with its
// result tab.
inline void ShowMuhurthaPage(platform::Form& form, const char* page) {
  auto* w = qobject_cast<frmMuhurthaMain*>(&form);
  ASSERT_NE(w, nullptr);
  w->BringToFront(w->findChild<QWidget*>(QString::fromLatin1(page)));
  if (std::string_view(page) == "picResultMuhurtha") w->BringToFront(w->picMuhurthaResult);
}

// The window's Tab stops in the order of its Tab ring.
inline std::vector<QWidget*> TabStops(platform::Form& form) {
  std::vector<QWidget*> stops;
  for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
    if (!form.isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy()) continue;
    if (w->isEnabled() && w->isVisibleTo(&form)) stops.push_back(w);
  }
  return stops;
}

}  // namespace qra::test
