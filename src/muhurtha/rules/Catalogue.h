#pragma once
// The activity catalogue: twelve categories, 34 activities, and for each
// activity text the rule table that judges it. The window fills its activity
// list from this table and the driver dispatches by the same texts.
#include <array>
#include <string_view>
#include <vector>

#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha {

inline constexpr int kCategoryCount = 12;
inline constexpr int kActivityCount = 34;

// Captions of the category labels lblMainOptions 0..11.
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryCaptions = {
    "Child Ceremonies", "Marriage",       "Education", "Moving Into New Home",
    "Start On A New Job", "Start A New Business", "Travel",   "Construction",
    "Financial Transactions", "Legal",   "Medical Treatment", "Buying and Selling"};

struct Activity {
  int category = 0;
  std::string_view text;  // the activity's text, exact
  const MemberRules& (*rules)() = nullptr;  // the activity's rule table
};

// The 34 activities in list order: categories 0 to 11, each top to bottom.
const std::array<Activity, kActivityCount>& ActivityCatalogue();

// The activity texts of one category in list order; none outside 0..11.
std::vector<std::string_view> ActivitiesOfCategory(int category);

// The first activity whose text equals `text` exactly; nullptr when none does.
const Activity* FindActivity(std::string_view text);

// The driver's dispatch: judges context.strSelectedActivity by its rule table.
// A text that is no activity leaves a cleared evaluation (status
// NoEvaluator, empty caption, report cleared).
void EvaluateSelectedActivity(MuhurthaState& state);

}  // namespace qra::muhurtha
